package tav.amazonads;

import tav.ads.AdNetwork;
import tav.host.StandIn;

/** Stands in for Amazon Ads. */
public final class AmazonAdsInterstitial {
  private static final StandIn SERVICE = new StandIn("AmazonAds");
  private static final AdNetwork ADS = new AdNetwork(SERVICE);

  private static final String INTERSTITIAL = "interstitial";

  private AmazonAdsInterstitial() {}

  public static void init(String appKey) { SERVICE.record("init", appKey); }

  public static void enableDebug(boolean enable) { SERVICE.record("enableDebug", enable); }

  public static void enableGeoLocation(boolean enable) { SERVICE.record("enableGeoLocation", enable); }

  public static void setFloorPrice(float price) { SERVICE.record("setFloorPrice", price); }

  public static void setAdvancedOption(String key, String value) { SERVICE.record("setAdvancedOption", key, value); }

  public static void loadAd(int location) {
    boolean filled = SERVICE.record("loadAd", location);
    ADS.load(filled, INTERSTITIAL, location, code -> onFinishLoadAd(code, location));
  }

  public static void showAd(int location) { ADS.show(SERVICE.record("showAd", location), INTERSTITIAL, location); }

  private static native void onFinishLoadAd(int errorCode, int location);
}
