package tav.fortumo;

import tav.host.StandIn;
import tav.pay.Sandbox;

/** Fortumo payments as a sandbox. The real service sets the credits by the payer's country; here they are fixed. */
public final class FortumoPay {
  private static final StandIn SERVICE = new StandIn("FortumoPay");
  private static final int PAID = 0;
  private static final int FAILED = 1;
  private static final int CREDITS = 1000;

  private FortumoPay() {}

  public static void init(String serviceId, String inAppSecret, boolean debugLogging) {
    SERVICE.record("init", serviceId, inAppSecret, debugLogging);
  }

  public static void pay(int productType, String displayName, String productId, String price, String currency,
      double creditFactor, int iconId) {
    boolean available =
        SERVICE.record("pay", productType, displayName, productId, price, currency, creditFactor, iconId);
    Sandbox.checkout(SERVICE, available, displayName + ", " + price, paid -> {
      if (paid) {
        long messageId = Long.parseLong(SERVICE.reply("messageId", Long.toString(System.currentTimeMillis())));
        String credits = Long.toString(Math.round(CREDITS * creditFactor));
        onFinishPay(PAID, Sandbox.newOrderId(SERVICE), messageId, productId, price, currency, credits, "coins");
      } else {
        onFinishPay(FAILED, null, 0, productId, null, null, null, null);
      }
    });
  }

  private static native void onFinishPay(int status, String paymentCode, long messageId, String productName,
      String price, String currency, String creditAmount, String creditName);
}
