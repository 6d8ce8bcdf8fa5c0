package tav.analytics;

import java.util.Arrays;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import tav.host.StandIn;

/** What the stand-ins of the analytics services share: reports go to the log, and nothing leaves the machine. */
public final class Journal {
  /** With these a reader of the log could pass for the player, or claim a purchase. */
  private static final Set<String> WITHHELD = Set.of("accountIdentity", "orderId");

  private final StandIn service;

  public Journal(String name) { service = new StandIn(name); }

  /** For a call whose arguments are keys or identities. */
  public void confidential(String method, Object... arguments) {
    if (service.record(method, arguments)) service.log(method);
  }

  public void report(String method, Object... arguments) {
    if (service.record(method, arguments)) service.log(method + " " + Arrays.toString(arguments));
  }

  public void event(String method, String name, Map<String, String> params) {
    if (!service.record(method, name, new TreeMap<>(params))) return;
    Map<String, String> shown = new TreeMap<>(params);
    shown.keySet().removeAll(WITHHELD);
    service.log(name + " " + shown);
  }
}
