package tav.host;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.List;

/** Hands links to the desktop's browser or mail program. */
public final class Opener {
  private static final StandIn SERVICE = new StandIn("Opener");

  /** Links may come from a server, which must not get to open local files or pass options to the opener. */
  private static final List<String> SCHEMES = List.of("http://", "https://", "mailto:");

  private static final String STORE_APP = "market://";
  private static final String STORE_PAGE = "https://play.google.com/store/apps/";

  private Opener() {}

  /** False when the link is of a kind that the desktop does not open, or the opener cannot be run. */
  public static boolean open(String link) {
    String url = link.startsWith(STORE_APP) ? STORE_PAGE + link.substring(STORE_APP.length()) : link;
    if (!hasAllowedScheme(url) || !SERVICE.record("open", url)) return false;
    try {
      new ProcessBuilder(SERVICE.reply("program", "xdg-open"), url)
          .redirectInput(new File("/dev/null"))
          .redirectOutput(Redirect.DISCARD)
          .redirectError(Redirect.DISCARD)
          .start();
      return true;
    } catch (IOException failure) {
      SERVICE.log(failure.getMessage());
      return false;
    }
  }

  private static boolean hasAllowedScheme(String url) {
    for (String scheme : SCHEMES) {
      if (url.regionMatches(true, 0, scheme, 0, scheme.length())) return true;
    }
    return false;
  }
}
