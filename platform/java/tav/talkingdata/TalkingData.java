package tav.talkingdata;

import java.util.Map;
import tav.analytics.Journal;

/** Stands in for TalkingData, whose native kit sends its events and reports here. */
public final class TalkingData {
  private static final Journal JOURNAL = new Journal("TalkingData");

  private TalkingData() {}

  public static void startSession(String appId, String channel) {
    JOURNAL.confidential("startSession", appId, channel);
  }

  public static void onEvent(String name, Map<String, String> params) { JOURNAL.event("onEvent", name, params); }

  public static void report(String operation, Map<String, String> params) {
    JOURNAL.event("report", operation, params);
  }
}
