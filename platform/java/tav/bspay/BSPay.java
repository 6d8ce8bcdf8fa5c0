package tav.bspay;

import java.util.ArrayList;
import tav.host.StandIn;
import tav.pay.Sandbox;

/** BShark's SMS payments as a sandbox, which sends no message. */
public final class BSPay {
  private static final StandIn SERVICE = new StandIn("BSPay");
  private static final String OK = "00";
  private static final String FAILED = "01";

  private BSPay() {}

  public static void init(String appId, String appKey) { SERVICE.record("init", appId, appKey); }

  public static void getPayInfo() {
    boolean available = SERVICE.record("getPayInfo");
    ArrayList<PsmsInfo> offers = new ArrayList<>();
    if (available) offers.add(new PsmsInfo("100", "coins", "USD", "0.99", "SANDBOX", "1", "0000"));
    SERVICE.answer(() -> onGetPayInfo(new PayInfo(available ? OK : FAILED, Sandbox.newOrderId(SERVICE), offers)));
  }

  public static void pay(String requestPrice) {
    Sandbox.checkout(SERVICE, SERVICE.record("pay", requestPrice), "SMS payment of " + requestPrice, paid -> {
      if (paid) {
        onFinishPay(OK, Sandbox.newOrderId(SERVICE), "paid");
      } else {
        onFinishPay(FAILED, "", "not paid");
      }
    });
  }

  private static native void onFinishPay(String resultCode, String orderId, String message);

  private static native void onGetPayInfo(PayInfo payInfo);
}
