package tav.chartboost;

import tav.ads.AdNetwork;
import tav.host.StandIn;

/** Stands in for Chartboost. */
public final class ChartboostAd {
  private static final StandIn SERVICE = new StandIn("Chartboost");
  private static final AdNetwork ADS = new AdNetwork(SERVICE);

  private static final String INTERSTITIAL = "interstitial";
  private static final String VIDEO = "video";
  private static final String APP_LIST = "app list";

  private ChartboostAd() {}

  public static void init(String appId, String appSignature) { SERVICE.record("init", appId, appSignature); }

  public static void cacheInterstitial(int location, String cbLocation) {
    boolean filled = SERVICE.record("cacheInterstitial", location, cbLocation);
    ADS.load(filled, INTERSTITIAL, location, code -> onFinishCacheInterstitial(code, location, cbLocation));
  }

  public static void cacheRewardedVideo(int location, String cbLocation) {
    boolean filled = SERVICE.record("cacheRewardedVideo", location, cbLocation);
    ADS.load(filled, VIDEO, location, code -> onFinishCacheRewardedVideo(code, location, cbLocation));
  }

  public static void cacheMoreApps(int location, String cbLocation) {
    boolean filled = SERVICE.record("cacheMoreApps", location, cbLocation);
    ADS.load(filled, APP_LIST, location, code -> onFinishCacheMoreApps(code, location, cbLocation));
  }

  public static void showInterstitial(int location, String cbLocation) {
    ADS.show(SERVICE.record("showInterstitial", location, cbLocation), INTERSTITIAL, location);
  }

  public static void showMoreApps(int location, String cbLocation) {
    ADS.show(SERVICE.record("showMoreApps", location, cbLocation), APP_LIST, location);
  }

  public static boolean hasRewardedVideo(int location, String cbLocation) {
    return SERVICE.record("hasRewardedVideo", location, cbLocation) && ADS.has(VIDEO, location);
  }

  public static void showRewardedVideo(int location, String cbLocation) {
    if (ADS.show(SERVICE.record("showRewardedVideo", location, cbLocation), VIDEO, location)) {
      SERVICE.answer(() -> onCompleteRewardedVideo(location, cbLocation, AdNetwork.REWARD));
    }
  }

  private static native void onFinishCacheInterstitial(int errorCode, int location, String cbLocation);

  private static native void onFinishCacheRewardedVideo(int errorCode, int location, String cbLocation);

  private static native void onFinishCacheMoreApps(int errorCode, int location, String cbLocation);

  private static native void onCompleteRewardedVideo(int location, String cbLocation, int reward);
}
