package tav.applovin;

import tav.host.StandIn;

/** Stands in for AppLovin. */
public final class AppLovin {
  private static final StandIn SERVICE = new StandIn("AppLovin");

  private AppLovin() {}

  public static void init() { SERVICE.record("init"); }
}
