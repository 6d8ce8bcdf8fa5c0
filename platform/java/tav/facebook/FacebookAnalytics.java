package tav.facebook;

import java.util.Map;
import tav.analytics.Journal;

/** Stands in for Facebook Analytics. */
public final class FacebookAnalytics {
  private static final Journal JOURNAL = new Journal("FacebookAnalytics");

  private FacebookAnalytics() {}

  public static void init() { JOURNAL.report("init"); }

  public static void signUp(int accountType, String accountIdentity) {
    JOURNAL.confidential("signUp", accountType, accountIdentity);
  }

  public static void achievedLevel(int level) { JOURNAL.report("achievedLevel", level); }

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
