package tav.mol;

import tav.host.StandIn;
import tav.pay.Sandbox;

/** MOL's payment page as a sandbox, which loads no page. */
public final class MOLPay {
  private static final StandIn SERVICE = new StandIn("MOLPay");

  private MOLPay() {}

  public static void openWebView(int width, int height, String paymentUrl, String returnUrl, String paymentId) {
    boolean available = SERVICE.record("openWebView", width, height, paymentUrl, returnUrl, paymentId);
    Sandbox.checkout(SERVICE, available, "MOL points", paid -> onFinishPay(!paid, paymentId));
  }

  private static native void onFinishPay(boolean failed, String paymentId);
}
