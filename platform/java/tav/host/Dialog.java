package tav.host;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.IntConsumer;

/** A question to the player, shown over the game in its own window. */
public final class Dialog {
  /** The answer when the player closes the dialog with the back key. */
  public static final int DISMISSED = -1;

  private static final StandIn SERVICE = new StandIn("Dialog");
  private static final Map<Integer, IntConsumer> OPEN = new ConcurrentHashMap<>();
  private static final AtomicInteger LAST_ID = new AtomicInteger();

  private Dialog() {}

  /** Returns at once. The answer is the index of the chosen button, and arrives on the Java thread. */
  public static void ask(String title, String message, IntConsumer answer, String... buttons) {
    SERVICE.record("ask", title, message, buttons);
    int id = LAST_ID.incrementAndGet();
    OPEN.put(id, answer);

    String scripted = SERVICE.reply("button", "");
    if (scripted.isEmpty()) {
      show(id, title, message, buttons);
    } else {
      onClosed(id, Integer.parseInt(scripted));
    }
  }

  /** Called by the library. */
  static void onClosed(int id, int button) {
    IntConsumer answer = OPEN.remove(id);
    if (answer != null) SERVICE.answer(() -> answer.accept(button));
  }

  private static native void show(int id, String title, String message, String[] buttons);
}
