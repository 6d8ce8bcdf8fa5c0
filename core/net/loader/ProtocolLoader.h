#pragma once

#include <memory>

#include "core/net/HttpProtocolMan.h"
#include "core/net/loader/SelfDeletingDispatcher.h"

namespace tav {

inline constexpr char kEventTypeProtocolLoaderComplete[] = "kEventTypeProtocolLoaderComplete";

/// A protocol loader's request has ended.
struct ProtocolLoaderCompleteEvent : WEvent {
  explicit ProtocolLoaderCompleteEvent(Protocol* protocol)
      : WEvent(kEventTypeProtocolLoaderComplete), protocol(protocol) {}

  /// Null when the request failed; otherwise valid only during the delivery.
  Protocol* protocol;
};

/// Sends a message record and reports the answer as an event on itself, not to a Processor.
/// Its owner sets the coder and the framing before the first request.
class ProtocolLoader : public HttpProtocolMan, public SelfDeletingDispatcher {
 public:
  static std::unique_ptr<ProtocolLoader> newInstance() { return std::make_unique<ProtocolLoader>(); }

  using HttpProtocolMan::onResponseSuccess;
  void onResponseSuccess(const HttpReq& /*request*/, std::unique_ptr<Protocol> protocol) override {
    complete(protocol.get());
  }
  void onResponseFailed(const HttpReq& /*request*/) override { complete(nullptr); }

 private:
  void complete(Protocol* protocol) {
    ProtocolLoaderCompleteEvent event(protocol);
    dispatchLastEvent(&event);
  }
};

}  // namespace tav
