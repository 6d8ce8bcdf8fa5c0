#pragma once

#include <optional>

#include "game/data/player/PlayerRecord.h"
#include "tests/support/rig/Rig.h"
#include "tools/server/LocalServer.h"

namespace test {

struct GameOptions {
  /// The local server's overlay (see tools/server/Answers.h): "{}" is a plain server. Without one the game is offline.
  std::optional<std::string> server;
  RigOptions rig;
};

/// The player that a launch finds saved. Like a new one, it has the two starting items; unlike one, it has seen the
/// guide.
struct Player {
  int level = 1;
  /// In hundredths.
  int64_t coins = 200'000;
  /// The machine to enter after the launch; 0 stays on the map.
  int machine = 0;
  /// Makes any further changes to the saved record.
  std::function<void(PlayerRecord&)> edit;
};

/// The overlay that ./play serves: a gift, news, notifications, a lottery, night hours and the rewarded video.
std::string playOverlay();

/// Starts the server before the rig, which needs its address.
struct ServerHolder {
  std::optional<server::LocalServer> localServer;
};

/// A rig for the whole game, with the local server inside the test's process when one is asked for.
///
///     test::GameRig rig({.server = R"({"serverConfig": {"rateRewardCoins": 500}})"});
///     rig.launchAs({.level = 20, .coins = 5'000'000, .machine = 3});
///
/// launchGame() starts with whatever the data directory holds: a new player, or that of an earlier run.
class GameRig : private ServerHolder, public Rig {
 public:
  explicit GameRig(const GameOptions& options = {});

  /// Returns with the handshake done, if there is a server, and the map or the machine on screen.
  void launchAs(const Player& player);

  server::LocalServer& server() { return localServer.value(); }
};

}  // namespace test
