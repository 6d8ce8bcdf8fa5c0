#pragma once

#include <string>

#include "core/net/HttpCurl.h"

namespace tav {

/// A request as its handler sees it; valid only during the call.
struct HttpReq {
  bool isPost = false;
  std::string url;
  std::string body;
};

/// Hears of a request on the worker thread that performs it: first its start, then its success or its failure.
/// A handler lives until that last call, and may end itself in it.
class HttpHandler {
 public:
  virtual ~HttpHandler() = default;
  virtual void onRequestStart(const HttpReq& /*request*/) {}
  virtual void onResponseSuccess(const HttpReq& request, const std::string& body) = 0;
  virtual void onResponseFailed(const HttpReq& request) = 0;
  /// A longer answer fails the request.
  virtual size_t maxAnswerSize() const { return HttpCurl::kMaxAnswerSize; }
};

}  // namespace tav
