package tav.tapjoy;

import tav.host.StandIn;

/** Stands in for the Tapjoy offer wall. */
public final class TapjoyHelper {
  private static final StandIn SERVICE = new StandIn("Tapjoy");

  private TapjoyHelper() {}

  public static void connect(String sdkKey) {
    SERVICE.answer(SERVICE.record("connect", sdkKey) ? TapjoyHelper::onConnectSuccess : TapjoyHelper::onConnectFailed);
  }

  private static native void onConnectSuccess();

  private static native void onConnectFailed();
}
