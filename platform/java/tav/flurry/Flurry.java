package tav.flurry;

import java.util.Map;
import tav.analytics.Journal;

/** Stands in for Flurry. */
public final class Flurry {
  private static final Journal JOURNAL = new Journal("Flurry");

  private Flurry() {}

  public static void startSession(String appKey) { JOURNAL.confidential("startSession", appKey); }

  public static void logEvent(String name) { JOURNAL.report("logEvent", name); }

  public static void logEvent(String name, Map<String, String> params) { JOURNAL.event("logEvent", name, params); }
}
