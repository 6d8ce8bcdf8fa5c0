/*
 * Supplies the flow tests with a channel file to launch from, and reads the player back from the
 * save file and the analytics from the recorded Java calls, so that a test checks what left the
 * game.
 */
#include "tests/game/flow/FlowRig.h"

#include "config/Settings.h"
#include "core/stream/JsonText.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/SaveFile.h"
#include "tests/support/Package.h"

namespace test {

Json::Value json(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(tav::parseJson(text, value)) << text;
  return value;
}

std::filesystem::path packageWithChannel(const std::string& members) {
  std::string text = R"({"releasePlatform": 1000, "flurryAppKey": "key", )" + members + "}";
  tav::CommonUtils::encodeData(text, settings::kChannelKey, settings::kChannelOffset, settings::kChannelMask, true);
  return writePackage({{"assets/channel.cfg", text}});
}

std::optional<PlayerRecord> FlowRig::saved() {
  std::string bytes;
  PlayerRecord player;
  if (!tav::CommonUtils::readFile(logic().getDataPath(), bytes) || !unpackSave(bytes, player)) return std::nullopt;
  return player;
}

// Cuts a recorded call down to its parameters: "Flurry.logEvent(spin, {a=1})" loses its opening,
// up to the space after the comma, and its closing parenthesis, which leaves "{a=1}".
std::vector<std::string> FlowRig::tracked(const std::string& event) {
  const std::string opening = "Flurry.logEvent(" + event + ", ";
  std::vector<std::string> calls = java().calls(opening);
  for (std::string& call : calls) call = call.substr(opening.size(), call.size() - opening.size() - 1);
  return calls;
}

}  // namespace test
