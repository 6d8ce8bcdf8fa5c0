package tav.facebook;

import tav.host.StandIn;

/** Stands in for Facebook's SDK. */
public final class FacebookSDK {
  private static final StandIn SERVICE = new StandIn("FacebookSDK");

  private FacebookSDK() {}

  public static void init(String appId) { SERVICE.record("init", appId); }

  public static boolean isFBAppInstalled() {
    return SERVICE.record("isFBAppInstalled") && Boolean.parseBoolean(SERVICE.reply("appInstalled", "false"));
  }
}
