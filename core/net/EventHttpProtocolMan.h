#pragma once

#include "core/event/WEventDispatcher.h"
#include "core/net/HttpProtocolMan.h"

namespace tav {

inline constexpr char kEventTypeHttpNewProtocol[] = "kEventTypeHttpNewProtocol";
inline constexpr char kEventTypeHttpProtocolError[] = "kEventTypeHttpProtocolError";

/// A request has ended. Both pointers are valid only during the delivery.
struct HttpProtocolEvent : WEvent {
  HttpProtocolEvent(const HttpReq* request, Protocol* protocol)
      : WEvent(kEventTypeHttpNewProtocol), request(request), protocol(protocol) {}

  const HttpReq* request;
  /// Null when the request failed.
  Protocol* protocol;
};

/// A request has failed, or its answer has no processor.
struct HttpProtocolErrorEvent : WEvent {
  explicit HttpProtocolErrorEvent(const HttpReq& request)
      : WEvent(kEventTypeHttpProtocolError), url(request.url), body(request.body) {}

  std::string url;
  /// The framed bytes that were posted.
  std::string body;
};

/// The process's message transport: brings each answer to the main thread, and there to its Processor.
/// Listeners of kEventTypeHttpNewProtocol above priority 0 see an answer before the processor does.
class EventHttpProtocolMan : public HttpProtocolMan, public WEventDispatcher {
 public:
  EventHttpProtocolMan();

  static EventHttpProtocolMan* getInstance();

  using HttpProtocolMan::onResponseSuccess;
  void onResponseSuccess(const HttpReq& request, std::unique_ptr<Protocol> protocol) override;
  void onResponseFailed(const HttpReq& request) override;

 private:
  void onNewProtocol(WEvent* event);
};

}  // namespace tav
