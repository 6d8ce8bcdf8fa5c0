#pragma once

#include <gmock/gmock.h>
#include <json/value.h>

#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/messages/MessageTypes.h"
#include "tests/support/EventLog.h"
#include "tests/support/rig/GameRig.h"
#include "tests/support/rig/RecordingScreens.h"

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline Game& game() { return *Game::getInstance(); }
inline LogicMan& logic() { return *LogicMan::getInstance(); }

Json::Value json(const std::string& text);

/// An app package without texts or pictures, whose channel is Google Play with analytics and these further members.
std::filesystem::path packageWithChannel(const std::string& members);

/// The whole game below its screens.
class FlowRig : public GameRig {
 public:
  using GameRig::GameRig;

  /// The player as the save file has it now; nothing when that is missing or damaged.
  static std::optional<PlayerRecord> saved();
  /// The parameters of each analytics event of that name, as "{a=1, b=2}".
  std::vector<std::string> tracked(const std::string& event);

  RecordingScreens& screens = RecordingScreens::install();
};

}  // namespace test
