package tav.pay;

import java.util.UUID;
import java.util.function.Consumer;
import tav.host.Dialog;
import tav.host.StandIn;

/** The till behind every payment stand-in. It asks the player to confirm, and moves no money. */
public final class Sandbox {
  private static final int BUY = 1;

  private Sandbox() {}

  /**
   * Takes a payment for the goods, and tells on the Java thread whether it was made.
   *
   * @param available false fails the payment without asking
   */
  public static void checkout(StandIn service, boolean available, String goods, Consumer<Boolean> paid) {
    if (!available) {
      service.answer(() -> paid.accept(false));
      return;
    }
    String message = goods + "\nThis is a test purchase: no money is charged.";
    Dialog.ask("Sandbox payment", message, button -> {
      if (button == BUY) service.log("sandbox payment, no money moved: " + goods);
      paid.accept(button == BUY);
    }, "Cancel", "Buy");
  }

  /** Unique across runs, and plainly not that of a real payment. */
  public static String newOrderId(StandIn service) { return service.reply("orderId", "SANDBOX-" + UUID.randomUUID()); }
}
