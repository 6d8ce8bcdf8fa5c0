/*
 * Performs each transfer with a curl handle of its own, so that concurrent calls share only the
 * library's start-up. Both public methods go through transfer(), which gathers option errors in
 * one flag, runs the request and then judges the status. The body arrives block by block in
 * receive(), which counts down the room that is left.
 */
#include "core/net/HttpCurl.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace tav {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 10;
constexpr char kSchemes[] = "http,https";

// The user data of receive(). `room` is what may still be appended; bytes that the string held
// before the transfer do not count.
struct Answer {
  std::string& bytes;
  size_t room;
};

size_t receive(char* block, size_t size, size_t count, void* userData) {
  Answer& answer = *static_cast<Answer*>(userData);
  const size_t length = size * count;
  // The result makes curl abort the transfer. With a room of 10, blocks of 6 and 4 bytes pass and
  // one more byte fails. Testing before subtracting keeps the unsigned `room` from wrapping
  // around.
  if (length > answer.room) return CURL_WRITEFUNC_ERROR;
  answer.room -= length;
  answer.bytes.append(block, length);
  return length;
}

/// The hosts that the user exempts from their proxy, and this machine, whose servers no proxy could reach.
std::string hostsWithoutProxy() {
  // The lower-case name wins even when it is set to an empty value, since only null moves on to
  // the other.
  const char* exempt = std::getenv("no_proxy");
  if (exempt == nullptr) exempt = std::getenv("NO_PROXY");
  const std::string hosts = exempt != nullptr ? exempt : "";
  // The wildcard counts only on its own.
  return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// Posts `body`, or gets when there is none.
bool transfer(const std::string& url, const std::string* body, std::string& response, int timeoutSeconds,
              size_t maxAnswerSize) {
  // Initialised once, even when several workers arrive together. A failure is kept and fails every
  // later transfer too.
  static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (startUp != CURLE_OK) return false;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) return false;

  bool configured = true;
  // curl_easy_setopt is variadic and converts nothing, so numbers have to arrive here as long.
  // After the first failure the remaining options are skipped.
  const auto set = [&](CURLoption option, auto value) {
    configured = configured && curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
  };
  Answer answer{.bytes = response, .room = maxAnswerSize};
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  set(CURLOPT_ACCEPT_ENCODING, "deflate,gzip");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_PROTOCOLS_STR, kSchemes);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(body != nullptr ? CURLOPT_POST : CURLOPT_HTTPGET, 1L);
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
  // curl does not copy these bytes, so `body` must outlive the transfer. The explicit size lets a
  // framed body contain zero bytes.
  if (body != nullptr) {
    set(CURLOPT_POSTFIELDS, body->data());
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
  }
  set(CURLOPT_WRITEDATA, &answer);
  // On failure `response` may already hold part of an answer, and on a bad status the whole error
  // page.
  if (!configured || curl_easy_perform(handle.get()) != CURLE_OK) return false;

  long status = 0;
  curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status <= 299;
}

}  // namespace

bool HttpCurl::get(const std::string& url, std::string& response, int timeoutSeconds, size_t maxAnswerSize) {
  return transfer(url, nullptr, response, timeoutSeconds, maxAnswerSize);
}

bool HttpCurl::post(const std::string& url, const std::string& body, std::string& response, int timeoutSeconds,
                    size_t maxAnswerSize) {
  return transfer(url, &body, response, timeoutSeconds, maxAnswerSize);
}

}  // namespace tav
