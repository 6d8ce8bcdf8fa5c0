#include "tools/server/Answers.h"

#include <json/reader.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/app/PlatformIds.h"
#include "core/stream/JsonText.h"
#include "core/util/Time.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/AppId.h"
#include "game/flow/messages/ServerRecords.h"

namespace server {
namespace {

using tav::PurchasePlatform;

/// How one platform's proof of payment is answered.
struct Verification {
  C2SType request;
  S2CType answer;
  /// kNone where the request names it.
  int platform;
  /// The members of the request that the answer repeats, besides the product id.
  std::vector<const char*> echoed;
};

const Verification kVerifications[] = {
    {kC2SAppStoreVerifyPurchase, kS2CAppStoreVerifyPurchase, PurchasePlatform::kAppStore, {"transactionId"}},
    {kC2SGooglePlayVerifyPurchase, kS2CGooglePlayVerifyPurchase, PurchasePlatform::kGooglePlay, {"orderId"}},
    {kC2SCMGCVerifyPurchase, kS2CCMGCVerifyPurchase, PurchasePlatform::kCMGC, {}},
    {kC2SBSharkVerifyPurchase, kS2CBSharkVerifyPurchase, PurchasePlatform::kBShark, {"orderIds"}},
    {kC2SMOLVerifyPurchase, kS2CMOLVerifyPurchase, PurchasePlatform::kNone, {"purchasePlatform", "paymentId"}},
    {kC2SMyCardVerifyPurchase, kS2CMyCardVerifyPurchase, PurchasePlatform::kMyCard, {}},
    {kC2SFortumoVerifyPurchase,
     kS2CFortumoVerifyPurchase,
     PurchasePlatform::kFortumo,
     {"paymentCode", "messageId", "price", "currency", "creditAmount", "creditName"}},
};

void mergePatch(Json::Value& target, const Json::Value& patch) {
  if (!patch.isObject()) {
    target = patch;
    return;
  }
  if (!target.isObject()) target = Json::objectValue;
  for (const std::string& name : patch.getMemberNames()) {
    if (patch[name].isNull()) {
      target.removeMember(name);
    } else {
      mergePatch(target[name], patch[name]);
    }
  }
}

Json::Value message(S2CType type, Json::Value members = {}) {
  members["type"] = type;
  return members;
}

/// Lists of messages and of a gift's operations travel as lists of their JSON texts.
Json::Value textsOf(const Json::Value& list) {
  Json::Value texts(Json::arrayValue);
  for (const Json::Value& element : list) texts.append(tav::styledJson(element));
  return texts;
}

/// Only Google Play's proof bears a mark that tells a sandbox payment from any other.
bool isSandboxProof(const Json::Value& request) {
  return request["type"] != kC2SGooglePlayVerifyPurchase || request["signature"] == "sandbox";
}

Json::Value offerWallReward(const Json::Value& request) {
  Json::Value answer = message(kS2CTapjoyOfferWallReward);
  answer["retcode"] = 0;
  answer["reward"] = request["reward"];
  return answer;
}

constexpr char kEnglish[] = "en";

bool isTextInLanguages(const Json::Value& value) {
  if (!value.isObject() || !value.isMember(kEnglish)) return false;
  return std::all_of(value.begin(), value.end(), [](const Json::Value& text) { return text.isString(); });
}

/// `value` with each of its texts in languages put in `language`.
Json::Value inLanguage(const Json::Value& value, const std::string& language) {
  if (isTextInLanguages(value)) return value.isMember(language) ? value[language] : value[kEnglish];
  if (!value.isObject() && !value.isArray()) return value;
  Json::Value chosen = value;
  if (value.isArray()) {
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) chosen[index] = inLanguage(value[index], language);
  } else {
    for (const std::string& name : value.getMemberNames()) chosen[name] = inLanguage(value[name], language);
  }
  return chosen;
}

/// Where `offset` lies in `text`, as "line 3, column 5"; both count from 1, and a column counts bytes.
std::string placeOf(const std::string& text, size_t offset) {
  const std::string before = text.substr(0, std::min(offset, text.size()));
  const size_t lineStart = before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n') + 1;
  return "line " + std::to_string(std::ranges::count(before, '\n') + 1) + ", column " +
         std::to_string(before.size() - lineStart + 1);
}

/// Where in `text`, from `offset`, something other than space and comments begins; npos where nothing does.
size_t somethingFrom(const std::string& text, size_t offset) {
  for (size_t at = offset; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
    } else if (text.compare(at, 2, "//") == 0) {
      at = text.find('\n', at);
    } else if (text.compare(at, 2, "/*") == 0) {
      at = text.find("*/", at);
      if (at != std::string::npos) at += 2;
    } else {
      return at;
    }
  }
  return std::string::npos;
}

/// Not the game's own reader, whose budget is for what a peer sends: the overlay may be as long as its answers allow.
Json::Value parseOverlay(const std::string& overlay) {
  Json::Reader reader;
  Json::Value patch;
  try {
    if (!reader.parse(overlay, patch, false)) {
      const std::vector<Json::Reader::StructuredError> errors = reader.getStructuredErrors();
      const size_t offset = errors.empty() ? 0 : static_cast<size_t>(errors.front().offset_start);
      throw std::invalid_argument(placeOf(overlay, offset) + ": " + (errors.empty() ? "" : errors.front().message));
    }
  } catch (const Json::Exception& failure) {
    throw std::invalid_argument(failure.what());
  }
  if (!patch.isObject()) throw std::invalid_argument("the overlay is no JSON object");
  // The reader stops at the end of the first value, and would leave the rest of an object closed too early unread.
  if (const size_t extra = somethingFrom(overlay, patch.getOffsetLimit()); extra != std::string::npos)
    throw std::invalid_argument(placeOf(overlay, extra) + ": the overlay's object has ended, yet more follows");
  return patch;
}

/// Adds the languages of each text in languages within `value`.
void collectLanguages(const Json::Value& value, std::set<std::string>& languages) {
  if (isTextInLanguages(value)) {
    for (const std::string& language : value.getMemberNames()) languages.insert(language);
  } else if (value.isObject() || value.isArray()) {
    for (const Json::Value& element : value) collectLanguages(element, languages);
  }
}

}  // namespace

Answers::Answers(const std::string& address, const std::string& overlay) : _address(address) {
  const Json::Value patch = parseOverlay(overlay);
  _document["serverList"]["retcode"] = 0;
  _document["serverList"]["quit"] = 0;
  _document["serverList"]["logicServer"] = address;
  _document["version"] = kClientVersion;
  tav::JsonStream(_document).push("serverConfig", defaultTuning());
  mergePatch(_document, patch);
}

Json::Value Answers::to(const Json::Value& request) const {
  switch (request["type"].asInt()) {
    case kC2SGetServerList: return message(kS2CGetServerList, _document["serverList"]);
    case kC2SGetServerInfo: return serverInfo(request["lang"].asString());
    case kC2SGetReward: return rewards(request);
    case kC2SMOLBeginPurchase: return openPayment(request);
    case kC2STapjoyOfferWallReward: return offerWallReward(request);
    default: return verifyPayment(request);
  }
}

std::vector<std::pair<std::string, Json::Value>> Answers::requestsThatTheDocumentAnswers() const {
  std::set<std::string> languages = {kEnglish};
  collectLanguages(_document, languages);
  Json::Value request;
  request["type"] = kC2SGetServerList;
  std::vector<std::pair<std::string, Json::Value>> requests = {{"the server list", request}};
  for (const std::string& language : languages) {
    request["lang"] = language;
    request["type"] = kC2SGetServerInfo;
    requests.emplace_back("the server information in " + language, request);
    request["type"] = kC2SGetReward;
    requests.emplace_back("the gifts in " + language, request);
  }
  return requests;
}

Json::Value Answers::refusal() {
  Json::Value answer = message(kS2CError);
  answer["error"] = S2CError::kCannotHandle;
  return answer;
}

Json::Value Answers::serverInfo(const std::string& language) const {
  Json::Value info = message(kS2CGetServerInfo);
  info["version"] = _document["version"];
  info["serverTime"] = tav::Time::getTimeInSeconds();
  info["serverConfig"] = inLanguage(_document["serverConfig"], language);

  // It goes last, because the game starts its ads and settles its shops when it arrives.
  Json::Value messages = inLanguage(_document["messages"], language);
  messages.append(info);
  Json::Value list = message(kS2CProtoList);
  list["protocols"] = textsOf(messages);
  return list;
}

Json::Value Answers::rewards(const Json::Value& request) const {
  const Json::Value& received = request["excludeRewardIds"];
  Json::Value answer = message(kS2CGetReward);
  for (Json::Value gift : inLanguage(_document["rewards"], request["lang"].asString())) {
    answer["rewardData"]["rewardIds"].append(gift["rewardId"]);
    if (std::find(received.begin(), received.end(), gift["rewardId"]) != received.end()) continue;
    gift["rewards"] = textsOf(gift["rewards"]);
    answer["rewardData"]["rewardRecords"].append(gift);
  }
  return answer;
}

Json::Value Answers::openPayment(const Json::Value& request) const {
  Json::Value answer = message(kS2CMOLBeginPurchase);
  answer["retcode"] = 0;
  answer["purchasePlatform"] = request["purchasePlatform"];
  answer["paymentUrl"] = _address + "/sandbox/pay";
  answer["returnUrl"] = _address + "/sandbox/paid";
  answer["paymentId"] = "SANDBOX-" + std::to_string(tav::Time::getTimeInMicroSeconds());
  return answer;
}

Json::Value Answers::verifyPayment(const Json::Value& request) const {
  const auto* rule = std::ranges::find(kVerifications, request["type"].asInt(), &Verification::request);
  if (rule == std::end(kVerifications)) return refusal();

  Json::Value answer = message(rule->answer);
  answer["retcode"] = isSandboxProof(request) ? 0 : 1;
  answer["purchasePlatform"] = rule->platform;
  answer["productId"] = request["productId"];
  for (const char* member : rule->echoed) answer[member] = request[member];
  if (rule->answer == kS2CMOLVerifyPurchase) answer["amount"] = priceOf(request["productId"]);
  return answer;
}

/// The amount that a points card must bring; null for any other product.
Json::Value Answers::priceOf(const Json::Value& productId) const {
  for (const Json::Value& catalogue : _document["messages"]) {
    if (catalogue["type"] != kS2CMOLPointsCardShopConfig) continue;
    for (const Json::Value& product : catalogue["products"]) {
      if (product["productId"] == productId) return product["priceInFractionUnit"];
    }
  }
  return {};
}

}  // namespace server
