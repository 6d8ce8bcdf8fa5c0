package tav.utils;

import tav.host.Dialog;
import tav.host.Host;
import tav.host.StandIn;

/** Asks the player whether to quit, and lets the game save before it does. */
public final class QuitDialog {
  private static final StandIn SERVICE = new StandIn("QuitDialog");
  private static final int CONFIRM = 1;

  private static String title = "Quit";
  private static String content = "Do you want to quit?";
  private static String confirm = "Quit";
  private static String cancel = "Cancel";
  private static boolean enabled = true;
  private static volatile boolean showing;

  private QuitDialog() {}

  /** A dialog that is not enabled never shows. */
  public static synchronized void init(String title, String content, String confirm, String cancel, boolean enabled) {
    SERVICE.record("init", title, content, confirm, cancel, enabled);
    QuitDialog.title = title;
    QuitDialog.content = content;
    QuitDialog.confirm = confirm;
    QuitDialog.cancel = cancel;
    QuitDialog.enabled = enabled;
  }

  public static synchronized void show() {
    if (!SERVICE.record("show") || !enabled || showing) return;
    showing = true;
    Dialog.ask(title, content, QuitDialog::onAnswer, cancel, confirm);
  }

  private static void onAnswer(int button) {
    showing = false;
    if (button != CONFIRM) return;
    applicationWillQuit();
    Host.finish();
  }

  /** Returns when the game has saved. */
  private static native void applicationWillQuit();
}
