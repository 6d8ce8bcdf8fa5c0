package tav.utils;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import tav.host.Opener;
import tav.host.StandIn;

/** Opens the desktop's mail program on a prepared message. */
public final class Mail {
  private static final StandIn SERVICE = new StandIn("Mail");

  private Mail() {}

  public static void send(String address, String subject, String body) {
    if (!SERVICE.record("send", address, subject, body)) return;
    Opener.open(
        "mailto:" + escape(address).replace("%40", "@") + "?subject=" + escape(subject) + "&body=" + escape(body));
  }

  private static String escape(String text) {
    // The encoder is made for forms; in a mail link a plus is a plus.
    return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
  }
}
