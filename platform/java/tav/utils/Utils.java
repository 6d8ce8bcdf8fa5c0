package tav.utils;

import java.util.Locale;
import java.util.UUID;
import tav.host.Host;
import tav.host.Opener;
import tav.host.StandIn;

/** Facts about the device and the app. A desktop has no SIM card, no mobile network and no icon resource. */
public final class Utils {
  private static final StandIn SERVICE = new StandIn("Utils");

  private Utils() {}

  /** Tells this user's installation from others, and nothing about the hardware. */
  public static String getUDID() {
    return new UUID(System.getProperty("user.name").hashCode(), IO.getInternalFilesDir().hashCode()).toString();
  }

  public static String createUUID() { return UUID.randomUUID().toString(); }

  public static String getCurrentLanguage() {
    return SERVICE.reply("getCurrentLanguage", Locale.getDefault().toString());
  }

  public static String getMobileISOCountryCode() { return SERVICE.reply("getMobileISOCountryCode", ""); }

  public static String getSimCardISOCountryCode() { return SERVICE.reply("getSimCardISOCountryCode", ""); }

  public static String getLocaleISOCountryCode() {
    return SERVICE.reply("getLocaleISOCountryCode", Locale.getDefault().getCountry());
  }

  public static String getLocalizedAppName() { return Host.APP_NAME; }

  public static int getIconId() { return 0; }

  public static long sysUpTimeMillis() { return Host.millisSinceBoot(); }

  public static boolean openURL(String url) { return SERVICE.record("openURL", url) && Opener.open(url); }
}
