package tav.appsflyer;

import java.util.Map;
import tav.analytics.Journal;

/** Stands in for AppsFlyer. */
public final class AppsFlyer {
  private static final Journal JOURNAL = new Journal("AppsFlyer");

  private AppsFlyer() {}

  public static void init(String devKey, String currencyCode) { JOURNAL.confidential("init", devKey, currencyCode); }

  public static void signUp(int accountType, String accountIdentity) {
    JOURNAL.confidential("signUp", accountType, accountIdentity);
  }

  public static void signIn(int accountType, String accountIdentity) {
    JOURNAL.confidential("signIn", accountType, accountIdentity);
  }

  public static void share(String text) { JOURNAL.report("share", text); }

  public static void invite(String text) { JOURNAL.report("invite", text); }

  public static void reengage(String text) { JOURNAL.report("reengage", text); }

  public static void update(String text) { JOURNAL.report("update", text); }

  public static void openedFromPushNotification() { JOURNAL.report("openedFromPushNotification"); }

  public static void achievedLevel(int level, int score) { JOURNAL.report("achievedLevel", level, score); }

  public static void rated(String contentType, String contentId, int value) {
    JOURNAL.report("rated", contentType, contentId, value);
  }

  public static void completeTutorial(String tutorialId) { JOURNAL.report("completeTutorial", tutorialId); }

  public static void unlockedAchievement(String achievementId) { JOURNAL.report("unlockedAchievement", achievementId); }

  public static void purchaseStart(float price, String currency, String productType, String productId, int numItems) {
    JOURNAL.report("purchaseStart", price, currency, productType, productId, numItems);
  }

  public static void purchaseCompleted(
      float price, String currency, String productType, String productId, int numItems) {
    JOURNAL.report("purchaseCompleted", price, currency, productType, productId, numItems);
  }

  public static void spendCredits(float credits, String itemOrService, int itemOrServiceNum) {
    JOURNAL.report("spendCredits", credits, itemOrService, itemOrServiceNum);
  }

  public static void logEvent(String name) { JOURNAL.report("logEvent", name); }

  public static void logEvent(String name, Map<String, String> params) { JOURNAL.event("logEvent", name, params); }
}
