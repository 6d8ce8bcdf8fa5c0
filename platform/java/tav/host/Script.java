package tav.host;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/** A test's hold on the stand-ins: the calls they took, those that must fail, and what they reply. */
final class Script {
  private static final List<String> CALLS = new ArrayList<>();
  private static final Set<String> FAILING = new HashSet<>();
  private static final Map<String, String> REPLIES = new HashMap<>();
  private static boolean recording;

  private Script() {}

  /** Forgets everything and records from now on. The game never calls this, so it keeps no calls. */
  static synchronized void begin() {
    recording = true;
    FAILING.clear();
    REPLIES.clear();
    clearCalls();
  }

  static synchronized boolean record(String name, Object[] arguments) {
    if (recording) {
      String list = Arrays.deepToString(arguments);
      CALLS.add(name + "(" + list.substring(1, list.length() - 1) + ")");
    }
    return !FAILING.contains(name);
  }

  static synchronized String[] calls() { return CALLS.toArray(new String[0]); }

  static synchronized void clearCalls() { CALLS.clear(); }

  static synchronized void setFailing(String name, boolean failing) {
    if (failing) {
      FAILING.add(name);
    } else {
      FAILING.remove(name);
    }
  }

  static synchronized String reply(String name, String usual) { return REPLIES.getOrDefault(name, usual); }

  static synchronized void setReply(String name, String reply) { REPLIES.put(name, reply); }
}
