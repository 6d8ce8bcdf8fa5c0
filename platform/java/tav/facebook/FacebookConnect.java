package tav.facebook;

import java.util.Arrays;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import tav.host.StandIn;

/** Stands in for Facebook with a made-up player who grants every permission. Nothing leaves the machine. */
public final class FacebookConnect {
  /** One picture of a share, given by a file or by an address. */
  public static final class ShareImage {
    private String source = "";
    private boolean userGenerated;

    public void setImagePath(String path) { source = "file " + path; }

    public void setImageUrl(String url) { source = "url " + url; }

    public void setUserGenerated(boolean userGenerated) { this.userGenerated = userGenerated; }

    @Override
    public String toString() {
      return userGenerated ? source + " by the player" : source;
    }
  }

  private static final StandIn SERVICE = new StandIn("Facebook");
  private static final Set<String> GRANTED = ConcurrentHashMap.newKeySet();

  private static final String SELF_ID = "1000";
  private static final String PROFILE = "{\"id\":\"" + SELF_ID + "\",\"name\":\"Sandbox Player\"}";
  private static final String FRIENDS = "{\"data\":[{\"id\":\"1001\",\"name\":\"Sandbox Friend\"}]}";
  private static final String NOTHING = "{}";

  private FacebookConnect() {}

  public static void init() { SERVICE.record("init"); }

  public static boolean hasLoggedIn() { return !GRANTED.isEmpty(); }

  public static String getSelfId() { return hasLoggedIn() ? SELF_ID : ""; }

  public static boolean checkPermission(String[] permissions) {
    return GRANTED.containsAll(Arrays.asList(permissions));
  }

  public static void login(String[] permissions, boolean read) {
    if (!SERVICE.record("login", permissions, read)) {
      // Whatever waits behind a login would only ask for it again.
      refuse(true);
      return;
    }
    SERVICE.answer(() -> {
      GRANTED.addAll(Arrays.asList(permissions));
      onReqSuccess(NOTHING);
    });
  }

  public static void logout() {
    if (SERVICE.record("logout")) GRANTED.clear();
  }

  public static void getSelfInfo() { request("getSelfInfo", PROFILE); }

  public static void getInvitableFriends(String[] excludedIds, int limit) {
    request("getInvitableFriends", FRIENDS, excludedIds, limit);
  }

  public static void gameRequest(String[] recipients, String title, String message, String data, int actionType) {
    // Like Facebook's own, this answer has the ids without quotes.
    String sent = "{\"requestId\":\"1\",\"recipients\":" + Arrays.toString(recipients) + "}";
    request("gameRequest", sent, recipients, title, message, data, actionType);
  }

  public static void shareLinkByDialog(String title, String description, String imageUrl, String contentUrl) {
    request("shareLinkByDialog", NOTHING, title, description, imageUrl, contentUrl);
  }

  public static void shareImageByDialog(String contentUrl, ShareImage[] images) {
    request("shareImageByDialog", NOTHING, contentUrl, images);
  }

  public static void shareContentByGraph(String message, String link, String picture, String name, String caption,
      String description, String place, String tags) {
    request("shareContentByGraph", NOTHING, message, link, picture, name, caption, description, place, tags);
  }

  private static void request(String method, String usualAnswer, Object... arguments) {
    if (!SERVICE.record(method, arguments)) {
      refuse(false);
      return;
    }
    SERVICE.log(method + " in the sandbox");
    String answer = SERVICE.reply(method, usualAnswer);
    SERVICE.answer(() -> onReqSuccess(answer));
  }

  private static void refuse(boolean all) {
    boolean cancelled = SERVICE.reply("refusal", "failed").equals("cancelled");
    SERVICE.answer(cancelled ? () -> onReqCancel(all) : () -> onReqFailed(all));
  }

  private static native void onReqSuccess(String answer);

  private static native void onReqCancel(boolean all);

  private static native void onReqFailed(boolean all);
}
