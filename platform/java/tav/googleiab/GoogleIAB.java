package tav.googleiab;

import com.google.iab.Purchase;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import tav.host.Host;
import tav.host.StandIn;
import tav.pay.Sandbox;

/** Google Play billing as a sandbox. A purchase stays with the store, across runs too, until it is consumed. */
public final class GoogleIAB {
  private static final StandIn SERVICE = new StandIn("GoogleIAB");
  private static final String CONSUMABLE = "inapp";
  private static final String SUBSCRIPTION = "subs";

  private static final int OK = 0;
  private static final int CANCELLED = 1;
  private static final int UNAVAILABLE = 3;
  private static final int ERROR = 6;
  private static final int NOT_OWNED = 8;

  private GoogleIAB() {}

  public static void init(boolean debugLogging) {
    int result = SERVICE.record("init", debugLogging) ? OK : UNAVAILABLE;
    SERVICE.answer(() -> finishInit(result));
  }

  /** Either list may be null. */
  public static void queryInventory(boolean withDetails, List<String> consumables, List<String> subscriptions) {
    boolean available = SERVICE.record("queryInventory", withDetails, consumables, subscriptions);
    SERVICE.answer(() -> {
      List<SkuDetails> details = new ArrayList<>();
      describe(CONSUMABLE, consumables, details);
      describe(SUBSCRIPTION, subscriptions, details);
      List<Purchase> owned = OwnedOrders.list().stream().map(GoogleIAB::purchaseOf).toList();
      finishQueryInventory(available ? OK : ERROR, available ? new Inventory(details, owned) : null);
    });
  }

  public static void launchPurchaseFlow(String sku, String itemType, String developerPayload) {
    boolean available = SERVICE.record("launchPurchaseFlow", sku, itemType, developerPayload);
    Sandbox.checkout(SERVICE, available, sku, paid -> {
      if (paid) {
        sell(new Order(Sandbox.newOrderId(SERVICE), sku, itemType, System.currentTimeMillis(), developerPayload));
      } else {
        finishPurchase(CANCELLED, null);
      }
    });
  }

  public static void consume(Purchase purchase) {
    boolean available = SERVICE.record("consume", purchase.getSku(), purchase.getOrderId());
    SERVICE.answer(() -> {
      if (available) {
        finishConsume(OwnedOrders.remove(purchase.getToken()) ? OK : NOT_OWNED, purchase);
      } else {
        finishConsume(ERROR, purchase);
      }
    });
  }

  private static void sell(Order order) {
    try {
      OwnedOrders.add(order);
      finishPurchase(OK, purchaseOf(order));
    } catch (IOException failure) {
      SERVICE.log("cannot keep the order: " + failure.getMessage());
      finishPurchase(ERROR, null);
    }
  }

  /** The sandbox has no price list, so the catalogue's prices stand unless a test sets one. */
  private static void describe(String itemType, List<String> skus, List<SkuDetails> details) {
    if (skus == null) return;
    for (String sku : skus) {
      String price = SERVICE.reply("price." + sku, "");
      if (!price.isEmpty()) details.add(new SkuDetails(itemType, sku, price, "0", "XXX", sku, "Sandbox product"));
    }
  }

  private static Purchase purchaseOf(Order order) {
    Purchase purchase = new Purchase();
    purchase.setItemType(order.itemType());
    purchase.setOrderId(order.id());
    purchase.setPackageName(Host.PACKAGE_NAME);
    purchase.setSku(order.sku());
    purchase.setPurchaseTime(order.time());
    purchase.setDeveloperPayload(order.developerPayload());
    purchase.setToken(order.token());
    purchase.setOriginalJson(order.toJson());
    purchase.setSignature("sandbox");
    return purchase;
  }

  private static native void finishInit(int result);

  private static native void finishQueryInventory(int result, Inventory inventory);

  private static native void finishPurchase(int result, Purchase purchase);

  private static native void finishConsume(int result, Purchase purchase);
}
