#include "tools/server/AnswerCheck.h"

#include <json/value.h>

#include <stdexcept>

#include "core/stream/DecodeBudget.h"
#include "core/stream/JsonText.h"
#include "core/stream/ProtocolCoder.h"
#include "game/flow/messages/ServerRecords.h"

namespace server {
namespace {

const tav::JsonProtocolCoder& coder() { return *tav::JsonProtocolCoder::getDefaultInstance(); }

/// Why the game's coder makes nothing of `text`, which is the server's own JSON and within the game's budget.
std::string whyUnreadable(const std::string& text) {
  Json::Value message;
  if (!tav::parseJson(text, message)) {
    return "it nests deeper than the " + std::to_string(tav::kMaxJsonDepth) + " levels that the game reads";
  }
  if (!message.isObject() || !message["type"].isInt()) return "it names no type";
  return "a member is of a kind that the record of type " + std::to_string(message["type"].asInt()) + " does not take";
}

/// Why a list that the game has read is short of some of its messages; empty when it has them all.
std::string whyAMessageIsMissing(const S2CProtoList& list, const Json::Value& answer) {
  const Json::Value& texts = answer["protocols"];
  if (list.protocols.size() == texts.size()) return {};
  for (Json::ArrayIndex index = 0; index < texts.size(); ++index) {
    if (coder().decode(texts[index].asString())) continue;
    return "holds a message that the game cannot read, number " + std::to_string(index + 1) + " of " +
           std::to_string(texts.size()) + ": " + whyUnreadable(texts[index].asString());
  }
  return "holds a message that the game drops";
}

}  // namespace

std::string whyTheGameRefuses(const Json::Value& answer, const tav::Framing& framing) {
  // The game frames the other way round, and takes the rest of its framing's defaults.
  const tav::Framing game{.receiveKey = framing.sendKey, .sendKey = framing.receiveKey, .compress = framing.compress};
  const std::string text = tav::styledJson(answer);
  const std::optional<std::string> framed = framing.frame(text, "server::whyTheGameRefuses");
  if (!framed) return "cannot be compressed";
  const std::string received = framed->size() > game.maxInflatedSize ? "" : game.unframe(*framed);
  if (received.empty()) {
    return "is " + std::to_string(text.size()) + " bytes long, and the game takes an answer of at most " +
           std::to_string(game.maxInflatedSize) + " bytes";
  }

  // Within a budget of its own, which a decoding inside that overspends it passes on as an exception.
  const tav::DecodeBudget::Scope budget;
  std::unique_ptr<tav::Protocol> decoded;
  try {
    decoded = coder().decode(received);
  } catch (const tav::DecodeBudgetExceeded&) {
    return "would have the game build more than the " + std::to_string(tav::DecodeBudget::kBytes) +
           " bytes that it allows for one answer";
  }
  if (!decoded) return "cannot be read by the game: " + whyUnreadable(received);
  const auto* list = dynamic_cast<const S2CProtoList*>(decoded.get());
  return list ? whyAMessageIsMissing(*list, answer) : "";
}

void expectTheGameTakesThem(const Answers& answers, const tav::Framing& framing) {
  for (const auto& [name, request] : answers.requestsThatTheDocumentAnswers()) {
    Json::Value answer;
    try {
      answer = answers.to(request);
    } catch (const Json::Exception& failure) {
      throw std::invalid_argument(name + " cannot be made of it: " + failure.what());
    }
    if (const std::string why = whyTheGameRefuses(answer, framing); !why.empty()) {
      throw std::invalid_argument(name + " " + why);
    }
  }
}

}  // namespace server
