package tav.localnotif;

import tav.host.StandIn;

/** Stands in for the system's notifications. Of each series only the first is logged, since one has over a hundred. */
public final class LocalNotification {
  private static final StandIn SERVICE = new StandIn("LocalNotification");
  private static final int FIRST_ID = 1;

  private LocalNotification() {}

  public static void scheduleNotification(
      int id, int iconId, String title, String ticker, String message, long seconds) {
    boolean posted = SERVICE.record("scheduleNotification", id, iconId, title, ticker, message, seconds);
    if (posted && id == FIRST_ID) SERVICE.log("in " + seconds + " s: " + message);
  }

  public static void cancelAllNotifications() { SERVICE.record("cancelAllNotifications"); }
}
