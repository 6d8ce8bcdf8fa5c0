package tav.mycard;

import tav.host.StandIn;
import tav.pay.Sandbox;

/** MyCard payments as a sandbox. */
public final class MyCardPay {
  private static final StandIn SERVICE = new StandIn("MyCardPay");

  private MyCardPay() {}

  public static void init(String gameId, String companySecurityKey, boolean isTestServer) {
    SERVICE.record("init", gameId, companySecurityKey, isTestServer);
  }

  public static void changeRealm(String realmId, String realmName) {
    SERVICE.record("changeRealm", realmId, realmName);
  }

  public static void changeCharacter(String characterId, String characterName) {
    SERVICE.record("changeCharacter", characterId, characterName);
  }

  /** The end of a payment carries no result: only the game server learns whether it was made. */
  public static void pay(String description, String price, String cpTxId, String count) {
    boolean available = SERVICE.record("pay", description, price, cpTxId, count);
    Sandbox.checkout(SERVICE, available, description + ", " + price, paid -> onFinishPay());
  }

  private static native void onFinishPay();
}
