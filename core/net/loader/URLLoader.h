#pragma once

#include <memory>
#include <string>

#include "core/codec/ZLibUtil.h"
#include "core/net/Framing.h"
#include "core/net/HttpHandler.h"
#include "core/net/loader/SelfDeletingDispatcher.h"

namespace tav {

class URLLoader;

inline constexpr char kEventTypeLoadStart[] = "kEventTypeLoadStart";
inline constexpr char kEventTypeLoadComplete[] = "kEventTypeLoadComplete";
inline constexpr char kEventTypeLoadFailed[] = "kEventTypeLoadFailed";

/// A step of a loader's request.
struct URLLoadEvent : WEvent {
  URLLoadEvent(std::string_view type, URLLoader* loader) : WEvent(type), loader(loader) {}

  URLLoader* loader;
};

/// Turns one request at a time into events on itself: a start, then a completion or a failure.
/// It must live until that last event, whose listeners may destroy it or make it load again.
class URLLoader : public HttpHandler, public SelfDeletingDispatcher {
 public:
  /// What a download of a picture or a resource is given.
  static constexpr int kDownloadTimeoutSeconds = 300;

  static std::unique_ptr<URLLoader> newInstance() { return std::make_unique<URLLoader>(); }

  void setCompress(bool compress) { _framing.compress = compress; }
  void setEncryptKey(const std::string& responseKey, const std::string& requestKey);

  /// `identity` is the caller's tag for the request; the URL stands in for an empty one.
  void get(const std::string& url, const std::string& identity, int timeoutSeconds, unsigned priority);
  /// A body that cannot be compressed is only logged: nothing is sent, and no event follows.
  void post(const std::string& url, const std::string& body, const std::string& identity, int timeoutSeconds,
            unsigned priority);

  const std::string& getIdentity() const { return _identity; }
  const std::string& getUrl() const { return _url; }
  /// As it was sent: compressed and enciphered.
  const std::string& getBody() const { return _body; }
  /// The answer, deciphered and inflated; empty when it does not inflate.
  const std::string& getContent() const { return _content; }

  void onRequestStart(const HttpReq& request) override;
  void onResponseSuccess(const HttpReq& request, const std::string& answer) override;
  void onResponseFailed(const HttpReq& request) override;

 private:
  void aimAt(const std::string& url, const std::string& identity);

  std::string _identity;
  std::string _url;
  std::string _body;
  std::string _content;
  /// A loader fetches downloads, not messages.
  Framing _framing{.maxInflatedSize = ZLibUtil::kMaxInflatedSize};
};

}  // namespace tav
