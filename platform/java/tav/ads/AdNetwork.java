package tav.ads;

import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.IntConsumer;
import tav.host.StandIn;

/** What the stand-ins of the ad networks share: an ad loads at once, and showing it is a line in the log. */
public final class AdNetwork {
  /** The reward that a finished video reports; the game grants its own. */
  public static final int REWARD = 1;

  private static final int LOADED = 0;
  private static final int NO_FILL = 3;

  private final StandIn service;
  private final Set<String> loaded = ConcurrentHashMap.newKeySet();

  public AdNetwork(StandIn service) { this.service = service; }

  /** Answers with an error code, which is 0 when the ad is there. */
  public void load(boolean filled, String kind, int location, IntConsumer result) {
    service.answer(() -> {
      if (filled) loaded.add(describe(kind, location));
      result.accept(filled ? LOADED : NO_FILL);
    });
  }

  public boolean has(String kind, int location) { return loaded.contains(describe(kind, location)); }

  /** Uses up the loaded ad. Returns whether there was one and it played to its end. */
  public boolean show(boolean plays, String kind, int location) {
    if (!loaded.remove(describe(kind, location)) || !plays) return false;
    service.log("showed a sample " + describe(kind, location));
    return true;
  }

  private static String describe(String kind, int location) { return kind + " at location " + location; }
}
