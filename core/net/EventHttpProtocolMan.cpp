/*
 * Turns the end of a request, reported on a worker thread, into an event that this object raises
 * on itself and also listens to. The listener added in the constructor runs on the main thread and
 * hands the record to the processor for its type. A null record or a type without a processor
 * leads to an error event instead, raised from within the first delivery.
 */
#include "core/net/EventHttpProtocolMan.h"

#include "core/stream/Processor.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/base/Log.h"

namespace tav {

EventHttpProtocolMan::EventHttpProtocolMan() {
  addEventListener(kEventTypeHttpNewProtocol, this, [this](WEvent* event) { onNewProtocol(event); });
}

EventHttpProtocolMan* EventHttpProtocolMan::getInstance() {
  static engine::Immortal<EventHttpProtocolMan> instance;
  return instance.get();
}

void EventHttpProtocolMan::onResponseSuccess(const HttpReq& request, std::unique_ptr<Protocol> protocol) {
  // The event only borrows the record: dispatchEvent() returns after the last callback, so
  // `protocol` outlives every use.
  HttpProtocolEvent event(&request, protocol.get());
  dispatchEvent(&event);
}

void EventHttpProtocolMan::onResponseFailed(const HttpReq& request) {
  engine::log("error:EventHttpProtocolMan, onResponseFailed");
  HttpProtocolEvent event(&request, nullptr);
  dispatchEvent(&event);
}

void EventHttpProtocolMan::onNewProtocol(WEvent* event) {
  const auto& answer = static_cast<const HttpProtocolEvent&>(*event);
  if (answer.protocol != nullptr) {
    if (const Processor* processor = Processor::getProcessor(answer.protocol->type)) {
      processor->process(answer.protocol);
      return;
    }
    engine::log("error:EventHttpProtocolMan fail to find processor for protocol ", answer.protocol->type);
  }
  HttpProtocolErrorEvent error(*answer.request);
  dispatchEvent(&error);
}

}  // namespace tav
