package tav.utils;

import java.io.BufferedReader;
import java.io.FileReader;
import java.io.IOException;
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

  public static String createUUID() {
    // The first launch waits for this, and the kernel answers some 40 ms sooner than Java's generator starts.
    try (BufferedReader kernel = new BufferedReader(new FileReader("/proc/sys/kernel/random/uuid"))) {
      return kernel.readLine();
    } catch (IOException unavailable) {
      return UUID.randomUUID().toString();
    }
  }

  public static String getCurrentLanguage() { return SERVICE.reply("getCurrentLanguage", localeName()); }

  public static String getMobileISOCountryCode() { return SERVICE.reply("getMobileISOCountryCode", ""); }

  public static String getSimCardISOCountryCode() { return SERVICE.reply("getSimCardISOCountryCode", ""); }

  public static String getLocaleISOCountryCode() {
    String name = localeName();
    int separator = name.indexOf('_');
    boolean hasCountry = separator > 0 && name.length() > separator + 2;
    return SERVICE.reply("getLocaleISOCountryCode", hasCountry ? name.substring(separator + 1, separator + 3) : "");
  }

  public static String getLocalizedAppName() { return Host.APP_NAME; }

  public static int getIconId() { return Integer.parseInt(SERVICE.reply("getIconId", "0")); }

  public static long sysUpTimeMillis() { return Host.millisSinceBoot(); }

  public static boolean openURL(String url) { return SERVICE.record("openURL", url) && Opener.open(url); }

  /** Such as "zh_TW.UTF-8". The environment is asked, since the game has its own texts and needs no system locale. */
  private static String localeName() {
    for (String variable : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      String name = System.getenv(variable);
      if (name != null && !name.isEmpty()) return name;
    }
    return "en_US";
  }
}
