package tav.umengshare;

import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import tav.host.StandIn;

/** Stands in for the UMeng share sheet: what is shared goes to the log. */
public final class UMengShare {
  private static final StandIn SERVICE = new StandIn("UMengShare");

  private UMengShare() {}

  public static boolean init(String appKey, List<Integer> platforms, Map<Integer, String> platformKeys) {
    return SERVICE.record("init", appKey, platforms, new TreeMap<>(platformKeys));
  }

  public static void share(String title, String text, String url, String imagePath) {
    if (!SERVICE.record("share", title, text, url, imagePath)) return;
    SERVICE.log("shared \"" + title + "\"");
    SERVICE.answer(UMengShare::onShareSuccess);
  }

  private static native void onShareSuccess();
}
