package tav.admob;

import tav.ads.AdNetwork;
import tav.host.StandIn;

/** Stands in for AdMob. */
public final class AdMobInterstitial {
  private static final StandIn SERVICE = new StandIn("AdMob");
  private static final AdNetwork ADS = new AdNetwork(SERVICE);

  private static final String INTERSTITIAL = "interstitial";

  private AdMobInterstitial() {}

  public static void init() { SERVICE.record("init"); }

  public static void addTestDeviceId(String deviceId) { SERVICE.record("addTestDeviceId", deviceId); }

  public static void loadAd(int location, String adUnitId) {
    boolean filled = SERVICE.record("loadAd", location, adUnitId);
    ADS.load(filled, INTERSTITIAL, location, code -> onFinishLoadAd(code, location, adUnitId));
  }

  public static void showAd(int location, String adUnitId) {
    ADS.show(SERVICE.record("showAd", location, adUnitId), INTERSTITIAL, location);
  }

  private static native void onFinishLoadAd(int errorCode, int location, String adUnitId);
}
