package tav.host;

/**
 * What the desktop stand-ins of a phone's services share. A test knows each call as "Service.method", and steers it
 * through {@link Script}.
 */
public final class StandIn {
  private final String service;

  public StandIn(String service) { this.service = service; }

  /** Notes a call for a watching test, never for the log. Returns false when the test wants the call to fail. */
  public boolean record(String method, Object... arguments) { return Script.record(service + "." + method, arguments); }

  /** The text that a test has set under this name, or else the usual one. */
  public String reply(String name, String usual) { return Script.reply(service + "." + name, usual); }

  /** Answers later and from another thread, as the real service would. */
  public void answer(Runnable answer) { JavaThread.post(answer); }

  public void log(String message) { Host.log(service, message); }
}
