/*
 * Turns a gift into JSON and back, applies it and checks that the inventory has room for it.
 * Decoding picks the `RewardOp` type by the operation's code, fills it and keeps it if it is
 * sound; the rest goes through the virtual methods. Copying moves the operations, even out of a
 * const source.
 */
#include "game/data/reward/RewardRecord.h"

#include <json/value.h>

#include <utility>

#include "core/stream/JsonText.h"

namespace {

std::unique_ptr<RewardOp> makeOperation(RewardOp::Code code) {
  switch (code) {
    case RewardOp::Code::kSetLevel: return std::make_unique<RewardLevel>();
    case RewardOp::Code::kSetCoins:
    case RewardOp::Code::kAddCoins: return std::make_unique<RewardCoin>();
    case RewardOp::Code::kAddItems: return std::make_unique<RewardItems>();
    default: return nullptr;
  }
}

/// Null when `text` is not a sound operation.
std::unique_ptr<RewardOp> parseOperation(const Json::Value& text) {
  // jsoncpp throws when a value cannot be converted, such as an array where a text is due; caught
  // here, it costs the gift this one operation.
  try {
    Json::Value object;
    if (!tav::parseJson(text.asString(), object)) return nullptr;
    const tav::JsonStream stream(object);
    auto code = RewardOp::Code::kNone;
    stream.pop("op", code);
    std::unique_ptr<RewardOp> operation = makeOperation(code);
    if (!operation) return nullptr;
    operation->decode(stream);
    return operation->isSound() ? std::move(operation) : nullptr;
  } catch (const Json::Exception&) {
    return nullptr;
  }
}

}  // namespace

RewardRecord& RewardRecord::operator=(const RewardRecord& source) {
  if (&source == this) return *this;
  // Cleared before the swap, so that the source receives an empty list: with two operations here
  // and three there, the two are destroyed, this record gets the three and the source is left with
  // none.
  operations.clear();
  rewardId = source.rewardId;
  title = source.title;
  operations.swap(source.operations);
  return *this;
}

void RewardRecord::encode(tav::JsonStream& stream) const {
  std::vector<std::string> texts;
  for (const auto& operation : operations) {
    Json::Value object;
    tav::JsonStream(object).push(*operation);
    texts.push_back(tav::styledJson(object));
  }
  stream.push("rewardId", rewardId).push("title", title).push("rewards", texts);
}

void RewardRecord::decode(const tav::JsonStream& stream) {
  stream.pop("rewardId", rewardId).pop("title", title);
  const tav::JsonStream texts = stream.at("rewards");
  for (unsigned index = 0; index < texts.arraySize(); ++index) {
    if (auto operation = parseOperation(texts.at(index).value())) operations.push_back(std::move(operation));
  }
}

void RewardRecord::apply() const {
  for (const auto& operation : operations) operation->apply();
}

bool RewardRecord::fitsIn(const Inventory& inventory) const {
  std::vector<ItemData> added;
  // Gathered over all operations before asking, since items that fit singly may not fit together.
  for (const auto& operation : operations) operation->listItems(added);
  return inventory.checkAddItems(added);
}
