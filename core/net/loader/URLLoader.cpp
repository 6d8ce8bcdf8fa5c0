/*
 * Hands requests to HttpMan with the loader itself as the handler, and turns the callbacks that
 * come back into events for its listeners. The receive key is read only when an answer arrives, so
 * it must stay unchanged while a request is under way.
 */
#include "core/net/loader/URLLoader.h"

#include "core/net/HttpMan.h"

namespace tav {

void URLLoader::setEncryptKey(const std::string& responseKey, const std::string& requestKey) {
  _framing.receiveKey = responseKey;
  _framing.sendKey = requestKey;
}

void URLLoader::get(const std::string& url, const std::string& identity, int timeoutSeconds, unsigned priority) {
  aimAt(url, identity);
  HttpMan::getInstance()->get(_url, this, timeoutSeconds, priority);
}

void URLLoader::post(const std::string& url, const std::string& body, const std::string& identity, int timeoutSeconds,
                     unsigned priority) {
  aimAt(url, identity);
  // By now the URL and identity are already the new ones, so a failure here leaves them beside the
  // previous body.
  std::optional<std::string> framed = _framing.frame(body, "URLLoader::post");
  if (!framed) return;
  _body = std::move(*framed);
  HttpMan::getInstance()->post(_url, _body, this, timeoutSeconds, priority);
}

void URLLoader::onRequestStart(const HttpReq& /*request*/) {
  URLLoadEvent event(kEventTypeLoadStart, this);
  dispatchEvent(&event);
}

void URLLoader::onResponseSuccess(const HttpReq& /*request*/, const std::string& answer) {
  _content = _framing.unframe(answer);
  URLLoadEvent event(kEventTypeLoadComplete, this);
  // The content is stored before this, so that listeners can read it. Nothing may touch a member
  // afterwards, since a listener may have destroyed the loader.
  dispatchLastEvent(&event);
}

void URLLoader::onResponseFailed(const HttpReq& /*request*/) {
  URLLoadEvent event(kEventTypeLoadFailed, this);
  dispatchLastEvent(&event);
}

void URLLoader::aimAt(const std::string& url, const std::string& identity) {
  _identity = identity.empty() ? url : identity;
  _url = url;
}

}  // namespace tav
