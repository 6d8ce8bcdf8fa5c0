/*
 * Carries message records over HttpMan, with this object as the handler. post() encodes, frames
 * and queues a record; a worker later brings the raw answer, which is unframed and decoded for the
 * overload that takes a record. Both directions use `coder`, so it must be set beforehand.
 */
#include "core/net/HttpProtocolMan.h"

#include "core/net/HttpMan.h"
#include "platform/engine/base/Log.h"

namespace tav {

void HttpProtocolMan::post(const std::string& url, const Protocol* protocol, int timeoutSeconds) {
  if (const auto body = frameMessage(encodeMessage(*protocol), "HttpProtocolMan::post")) {
    HttpMan::getInstance()->post(url, *body, this, timeoutSeconds, HttpMan::kMessagePriority);
  }
}

void HttpProtocolMan::get(const std::string& url, int timeoutSeconds) {
  HttpMan::getInstance()->get(url, this, timeoutSeconds, HttpMan::kMessagePriority);
}

void HttpProtocolMan::onResponseSuccess(const HttpReq& request, const std::string& body) {
  // unframe() reports a failure as an empty string, which goes to the decoder like any other text.
  if (std::unique_ptr<Protocol> protocol = coder->decode(unframe(body))) {
    onResponseSuccess(request, std::move(protocol));
  } else {
    engine::log("error:HttpProtocolMan, received invalid protocol");
    onResponseFailed(request);
  }
}

}  // namespace tav
