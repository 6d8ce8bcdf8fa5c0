#pragma once

#include <string>

namespace tav {

/// One blocking HTTP or HTTPS transfer, which appends the answer's body to `response` and succeeds on a status
/// from 200 to 299. URLs come from servers, so no other scheme is spoken, not even after a redirect.
struct HttpCurl {
  /// A transfer fails once its body, decompressed, grows past its limit; by default this one.
  static constexpr size_t kMaxAnswerSize = size_t{64} << 20;

  static bool get(const std::string& url, std::string& response, int timeoutSeconds,
                  size_t maxAnswerSize = kMaxAnswerSize);
  static bool post(const std::string& url, const std::string& body, std::string& response, int timeoutSeconds,
                   size_t maxAnswerSize = kMaxAnswerSize);
};

}  // namespace tav
