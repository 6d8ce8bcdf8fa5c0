package tav.apprater;

import tav.host.Dialog;
import tav.host.Host;
import tav.host.Opener;
import tav.host.StandIn;

/**
 * Asks for a rating once the game has been started often enough, has had enough good moments and is some days old. A
 * player who has rated or declined is not asked again.
 */
public final class AppRater {
  private static final StandIn SERVICE = new StandIn("AppRater");
  private static final RatingHistory HISTORY = new RatingHistory();

  private static final String USES = "uses";
  private static final String EVENTS = "events";
  private static final String NOT_BEFORE = "notBefore";
  private static final String ANSWERED = "answered";

  private static final int AGREE = 0;
  private static final int REFUSE = 2;
  private static final double MILLIS_PER_DAY = 86_400_000;

  private static int usesUntilPrompt;
  private static int eventsUntilPrompt;
  private static float daysUntilRemind;
  private static boolean preview;
  private static boolean asking;
  private static String title = "";
  private static String message = "";
  private static String[] buttons = {};
  private static String rateUrl = "market://details?id=" + Host.PACKAGE_NAME;
  private static boolean launchPromptOwed;

  private AppRater() {}

  public static synchronized void init(int uses, int events, float days, float remindDays, boolean promptAtLaunch) {
    SERVICE.record("init", uses, events, days, remindDays, promptAtLaunch);
    usesUntilPrompt = uses;
    eventsUntilPrompt = events;
    daysUntilRemind = remindDays;
    launchPromptOwed = promptAtLaunch;
    if (HISTORY.get(USES) == 0) postpone(days);
    HISTORY.count(USES);
  }

  /** Every check prompts from now on, whatever has been counted or answered. */
  public static synchronized void enablePreviewMode() { preview = SERVICE.record("enablePreviewMode"); }

  public static synchronized void setRateTitle(String text) {
    if (SERVICE.record("setRateTitle", text)) title = text;
  }

  public static synchronized void setRateMsg(String text) {
    if (SERVICE.record("setRateMsg", text)) message = text;
    // The message is the last of the texts to arrive, so the prompt at launch waits for it.
    if (launchPromptOwed) promptIfDue();
    launchPromptOwed = false;
  }

  public static synchronized void setButtonLabel(String agree, String remind, String refuse) {
    if (SERVICE.record("setButtonLabel", agree, remind, refuse)) buttons = new String[] {agree, remind, refuse};
  }

  public static synchronized void setRateUrl(String url) {
    if (SERVICE.record("setRateUrl", url)) rateUrl = url;
  }

  /** The desktop tests no network: the browser shows for itself whether it reaches the store. */
  public static void setTestNetworkUrl(String url) { SERVICE.record("setTestNetworkUrl", url); }

  public static synchronized void logEvent(boolean deferPrompt) {
    if (!SERVICE.record("logEvent", deferPrompt)) return;
    HISTORY.count(EVENTS);
    if (!deferPrompt) promptIfDue();
  }

  public static synchronized void checkPrompt() {
    if (SERVICE.record("checkPrompt")) promptIfDue();
  }

  private static boolean isDue() {
    boolean seenEnough = HISTORY.get(USES) >= usesUntilPrompt && HISTORY.get(EVENTS) >= eventsUntilPrompt;
    return seenEnough && HISTORY.get(ANSWERED) == 0 && System.currentTimeMillis() >= HISTORY.get(NOT_BEFORE);
  }

  private static void promptIfDue() {
    if (asking || !(preview || isDue())) return;
    asking = true;
    // The report waits for the game's thread, so it runs without the lock, which that thread takes too.
    Dialog.ask(title, message, button -> takeAnswer(button).run(), buttons);
  }

  /** Returns the report that is owed to the game. */
  private static synchronized Runnable takeAnswer(int button) {
    asking = false;
    if (button == REFUSE || (button == AGREE && Opener.open(rateUrl))) {
      HISTORY.set(ANSWERED, 1);
      return button == AGREE ? AppRater::onAttemptToRate : AppRater::onDeclineToRate;
    }
    postpone(daysUntilRemind);
    return button == AGREE ? AppRater::onConnectNetworkFailed : AppRater::onRemindToRate;
  }

  private static void postpone(float days) {
    HISTORY.set(NOT_BEFORE, System.currentTimeMillis() + Math.round(days * MILLIS_PER_DAY));
  }

  private static native void onConnectNetworkFailed();

  private static native void onAttemptToRate();

  private static native void onRemindToRate();

  private static native void onDeclineToRate();
}
