#pragma once

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

namespace server {

/// What the local server says to each request. It remembers nothing of any player.
///
/// All of it comes from one document, over which the overlay is laid as a JSON merge patch: objects merge, null
/// removes, and anything else replaces. The document's members:
///
///   "serverList"    the gate's "retcode", "quit" and "logicServer"
///   "version"       that of the current client
///   "serverConfig"  the tuning, at first the game's built-in one
///   "messages"      whole messages that go ahead of the server information: catalogues, ad locations, ad rules
///   "rewards"       gifts, each with "rewardId", "title" and its operations as objects in "rewards"
///
/// A text that the player reads, such as a gift's title or an item of news, may be an object that holds it in each
/// language by the code that requests carry in "lang": {"en": "Welcome gift", "zh-Hans": "欢迎礼物"}. The player gets
/// it in the request's language, and in English where the object has none for it.
class Answers {
 public:
  /// `address` is the server's own. Throws std::invalid_argument, saying why, unless `overlay` is the text of a JSON
  /// object.
  Answers(const std::string& address, const std::string& overlay);

  /// Throws Json::Exception when a member of the request or the document is of the wrong kind.
  Json::Value to(const Json::Value& request) const;

  /// Each request whose answer the document decides, whoever asks, with the answer's name: the server list, and the
  /// server information and the gifts in English and in each language of the document's texts. The other answers
  /// hold the request's members and few of the document's.
  std::vector<std::pair<std::string, Json::Value>> requestsThatTheDocumentAnswers() const;

  /// The answer to a request that cannot be served.
  static Json::Value refusal();

 private:
  Json::Value serverInfo(const std::string& language) const;
  Json::Value rewards(const Json::Value& request) const;
  Json::Value openPayment(const Json::Value& request) const;
  Json::Value verifyPayment(const Json::Value& request) const;
  Json::Value priceOf(const Json::Value& productId) const;

  std::string _address;
  Json::Value _document;
};

}  // namespace server
