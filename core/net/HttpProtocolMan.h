#pragma once

#include <memory>
#include <string>

#include "core/net/Framing.h"
#include "core/net/HttpHandler.h"

namespace tav {

/// Sends message records as HTTP bodies and decodes the answers, on the workers of the message priority.
class HttpProtocolMan : public HttpHandler, public MessageFraming {
 public:
  /// A record that cannot be framed is only logged: nothing is sent, and nothing answers.
  void post(const std::string& url, const Protocol* protocol, int timeoutSeconds);
  void get(const std::string& url, int timeoutSeconds);

  /// An answer that does not decode counts as a failed request.
  void onResponseSuccess(const HttpReq& request, const std::string& body) override;
  void onResponseFailed(const HttpReq& /*request*/) override {}
  /// A framed message is hardly longer than the text that it inflates to.
  size_t maxAnswerSize() const override { return maxInflatedSize; }
  virtual void onResponseSuccess(const HttpReq& /*request*/, std::unique_ptr<Protocol> /*protocol*/) {}
};

}  // namespace tav
