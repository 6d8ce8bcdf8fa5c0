package tav.mopub;

import tav.ads.AdNetwork;
import tav.host.StandIn;

/** Stands in for MoPub. */
public final class MoPubHelper {
  private static final StandIn SERVICE = new StandIn("MoPub");
  private static final AdNetwork ADS = new AdNetwork(SERVICE);

  private static final String INTERSTITIAL = "interstitial";
  private static final String VIDEO = "video";

  private MoPubHelper() {}

  public static void init() { SERVICE.record("init"); }

  public static void loadInterstitial(int location, String adUnitId) {
    boolean filled = SERVICE.record("loadInterstitial", location, adUnitId);
    ADS.load(filled, INTERSTITIAL, location, code -> onFinishLoadInterstitial(code, location, adUnitId));
  }

  public static void loadRewardedVideo(int location, String adUnitId) {
    boolean filled = SERVICE.record("loadRewardedVideo", location, adUnitId);
    ADS.load(filled, VIDEO, location, code -> onFinishLoadRewardedVideo(code, location, adUnitId));
  }

  public static void showInterstitial(int location, String adUnitId) {
    ADS.show(SERVICE.record("showInterstitial", location, adUnitId), INTERSTITIAL, location);
  }

  public static boolean hasRewardedVideo(int location, String adUnitId) {
    return SERVICE.record("hasRewardedVideo", location, adUnitId) && ADS.has(VIDEO, location);
  }

  public static void showRewardedVideo(int location, String adUnitId) {
    if (ADS.show(SERVICE.record("showRewardedVideo", location, adUnitId), VIDEO, location)) {
      SERVICE.answer(() -> onCompleteRewardedVideo(location, adUnitId, AdNetwork.REWARD));
    }
  }

  private static native void onFinishLoadInterstitial(int errorCode, int location, String adUnitId);

  private static native void onFinishLoadRewardedVideo(int errorCode, int location, String adUnitId);

  private static native void onCompleteRewardedVideo(int location, String adUnitId, int reward);
}
