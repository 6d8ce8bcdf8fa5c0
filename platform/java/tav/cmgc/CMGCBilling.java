package tav.cmgc;

import tav.host.StandIn;
import tav.pay.Sandbox;

/** Carrier billing as a sandbox. */
public final class CMGCBilling {
  private static final StandIn SERVICE = new StandIn("CMGCBilling");
  private static final int BILLED = 0;
  private static final int FAILED = 1;

  private CMGCBilling() {}

  public static void init() { SERVICE.record("init"); }

  public static void doBilling(boolean useSms, boolean isRepeated, String billingIndex) {
    boolean available = SERVICE.record("doBilling", useSms, isRepeated, billingIndex);
    Sandbox.checkout(SERVICE, available, "Billing point " + billingIndex,
        paid -> onBillingResult(paid ? BILLED : FAILED, billingIndex));
  }

  public static boolean isMusicEnabled() { return SERVICE.record("isMusicEnabled"); }

  private static native void onBillingResult(int result, String billingIndex);
}
