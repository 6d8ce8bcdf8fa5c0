#include <gmock/gmock.h>

#include <csignal>
#include <map>

#include "game/data/player/SaveFile.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/DefaultTuning.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/server/LocalServer.h"

namespace test {
namespace {

constexpr char kSaveFile[] = "files/game.data";
constexpr int64_t kFirstBalance = 12'345'678;

/// The built program in a window, driven by the mouse and watched through the screen and the save file.
class RealGame : public testing::Test {
 protected:
  /// A player past the guide, with the balance that the tests count from.
  static PlayerRecord returningPlayer(int level) {
    PlayerRecord player;
    player.level = level;
    player.coins = kFirstBalance;
    player.helpState = 1;
    return player;
  }

  /// Returns once the game has drawn, and so has read its save file.
  void start() {
    ASSERT_TRUE(eventually([this] { return !isOnScreen(); }));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _game.emplace(
        std::vector<std::string>{launcher::installDirectory() / "slots", "--data-dir", data.path(), "--gate", gate});
    ASSERT_TRUE(eventually([this] { return isOnScreen(); }));
  }

  /// In design points, which are two pixels each and count upwards. A pause lets a popup slide into place.
  void click(int x, int y, double pause = 0) const {
    _display.drive("mousemove --window %1 " + std::to_string(2 * x) + " " + std::to_string(960 - 2 * y) +
                   " click 1 sleep " + std::to_string(pause));
  }

  /// Minimising the window makes the game save.
  PlayerRecord peek() const {
    forgetSave();
    _display.drive("windowunmap --sync %1");
    EXPECT_TRUE(eventually([this] { return saved().has_value(); }));
    _display.drive("windowmap --sync %1");
    EXPECT_TRUE(eventually([this] { return isOnScreen(); }));
    return saved().value();
  }

  /// Ends the game as the system ends a process that it needs the memory of.
  void kill() {
    _game->signal(SIGKILL);
    EXPECT_EQ(_game->wait(), -1);
  }

  /// Returns the player that the game saved on its way out.
  PlayerRecord close() {
    forgetSave();
    _game->signal(SIGTERM);
    EXPECT_EQ(_game->wait(), 0);
    return saved().value();
  }

  TempFolder data;
  /// Nothing listens there, so the game is offline.
  std::string gate = "http://127.0.0.1:1";

 private:
  /// Without a window manager, the window opens in the middle of a black screen.
  bool isOnScreen() const { return _display.at(640, 512) != engine::color::kBlack; }

  void forgetSave() const { std::filesystem::remove(data / kSaveFile); }

 protected:
  /// What the file holds while the game runs.
  std::optional<PlayerRecord> saved() const {
    PlayerRecord player;
    return unpackSave(data.read(kSaveFile), player) ? std::optional(player) : std::nullopt;
  }

 private:
  VirtualDisplay _display;
  std::optional<ChildProcess> _game;
};

TEST_F(RealGame, ASpinIsPlayedByMouseAndItsBalanceIsThereAtTheNextStart) {
  const PlayerRecord player = returningPlayer(5);
  data.write(kSaveFile, packSave(player));
  ASSERT_NO_FATAL_FAILURE(start());

  // Each click does nothing on the other's screen, so both are repeated until they have had their effect.
  ASSERT_TRUE(eventually([this] {
    click(38, 80);
    click(206, 30);
    return peek().coins != kFirstBalance;
  }));
  const PlayerRecord atClose = close();
  EXPECT_TRUE(atClose.exp > 0 || atClose.level > player.level);

  ASSERT_NO_FATAL_FAILURE(start());
  const PlayerRecord afterRestart = close();
  EXPECT_EQ(afterRestart.coins, atClose.coins);
  EXPECT_EQ(afterRestart.exp, atClose.exp);
}

TEST_F(RealGame, AKillLosesNoneOfThePlayThatWasSeen) {
  constexpr int kLevel = 20;
  // Items are used only online.
  const server::LocalServer server;
  gate = server.address();
  applyTuning(defaultTuning());
  PlayerRecord player = returningPlayer(kLevel);
  player.exp = ConfigMan::getInstance()->getLevelExp(kLevel) - 1;

  // Each move is made again until the file shows it, which it does as soon as the screens do (the flow's tests hold
  // that on a manual clock); the patience only ends a run that hangs. A spin may win a bonus game or start a card
  // game, which takes the screen from these clicks: the play then begins again from the same player.
  enum class Outcome { kDone, kSidetracked, kNoEffect };
  const auto until = [&](auto&& move, auto&& done) {
    Outcome outcome = Outcome::kNoEffect;
    eventually(
        [&] {
          move();
          if (const std::optional<PlayerRecord> now = saved()) {
            if (!now->bonusGames.empty() || !now->bonusPlays.empty() || !now->cardGames.empty()) {
              outcome = Outcome::kSidetracked;
            } else if (done(*now)) {
              outcome = Outcome::kDone;
            }
          }
          return outcome != Outcome::kNoEffect;
        },
        std::chrono::seconds(60));
    return outcome;
  };
  constexpr double kSlide = 0.6;
  const auto levelUpAndUseTwoItems = [&] {
    const auto levelledUp = [](const PlayerRecord& now) { return now.level > kLevel; };
    Outcome outcome = until([&] { click(38, 80), click(206, 30); }, levelledUp);
    if (outcome != Outcome::kDone) return outcome;
    const int64_t exp = saved()->exp;
    outcome =
        until([&] { click(240, 320, kSlide), click(206, 30); }, [&](const PlayerRecord& now) { return now.exp > exp; });
    if (outcome != Outcome::kDone) return outcome;
    outcome = until([&] { click(50, 462, kSlide), click(93, 284, kSlide), click(160, 172, kSlide); },
                    [](const PlayerRecord& now) { return now.winBuff.multiply == 2; });
    if (outcome != Outcome::kDone) return outcome;
    return until([&] { click(160, 284, kSlide), click(160, 172, kSlide); },
                 [](const PlayerRecord& now) { return now.expBuff.multiply == 2; });
  };
  constexpr int kAttempts = 5;
  Outcome outcome = Outcome::kSidetracked;
  for (int attempt = 0; attempt < kAttempts && outcome == Outcome::kSidetracked; ++attempt) {
    if (attempt > 0) kill();
    data.write(kSaveFile, packSave(player));
    ASSERT_NO_FATAL_FAILURE(start());
    outcome = levelUpAndUseTwoItems();
  }
  ASSERT_EQ(outcome, Outcome::kDone) << (outcome == Outcome::kNoEffect ? "a move had no effect"
                                                                       : "no play stayed on the reels");
  const PlayerRecord seen = saved().value();
  kill();
  // A spin of the level-up may have won free spins, which play on by themselves until the kill: the file then holds
  // them too, and the buffs count them.
  const PlayerRecord atKill = saved().value();
  EXPECT_GE(atKill.exp, seen.exp);
  EXPECT_EQ(std::tuple(atKill.expBuff.multiply, atKill.winBuff.multiply), std::tuple(2, 2));

  ASSERT_NO_FATAL_FAILURE(start());
  const PlayerRecord afterKill = close();
  EXPECT_EQ(afterKill.level, kLevel + 1);
  EXPECT_EQ(std::tuple(afterKill.coins, afterKill.exp, afterKill.expBuff.leftSpins, afterKill.winBuff.leftSpins),
            std::tuple(atKill.coins, atKill.exp, atKill.expBuff.leftSpins, atKill.winBuff.leftSpins));
  for (const int slot : {0, 1}) EXPECT_EQ(afterKill.inventory.items.at(slot).itemId, 0);
}

/// Each file below `folder`, with what it holds.
std::map<std::string, std::string> contentsOf(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    const std::string name = std::filesystem::relative(entry.path(), folder.path());
    files[name] = entry.is_regular_file() ? folder.read(name) : "";
  }
  return files;
}

TEST_F(RealGame, ASecondGameOnTheFolderLeavesItToTheFirstAndWritesNothing) {
  const PlayerRecord player = returningPlayer(5);
  data.write(kSaveFile, packSave(player));
  ASSERT_NO_FATAL_FAILURE(start());

  const std::map<std::string, std::string> before = contentsOf(data);
  const TempFolder output;
  ChildProcess second({launcher::installDirectory() / "slots", "--data-dir", data.path(), "--gate", gate}, {},
                      output / "said");
  const std::optional<int> exitCode = second.waitFor(std::chrono::seconds(20));
  ASSERT_TRUE(exitCode.has_value()) << "the second game plays";
  EXPECT_EQ(*exitCode, 1);
  const std::string said = output.read("said");
  EXPECT_THAT(said, testing::StartsWith("slots: another game is using the folder " + data.path() + " (process "));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(contentsOf(data), before);

  ASSERT_TRUE(eventually([this] {
    click(38, 80);
    click(206, 30);
    return peek().coins != kFirstBalance;
  }));
  EXPECT_NE(close().coins, kFirstBalance);
}

TEST_F(RealGame, StartsWithoutTheTemporaryFilesOfWritesThatWereKilled) {
  const std::string longName(200, 'n');
  const std::vector<std::string> stale = {"files/.game.data.new", "cache/MapRes/1/.B.new",
                                          "external/cache/." + longName + ".new",
                                          "external/.tav.slots/..userdefault.new"};
  const std::vector<std::string> others = {
      "files/.game.data.old",         "files/game.data.new", "files/..new",   "cache/.B.new.txt",
      "cache/." + longName + "n.new", "files/.folder.new/x", "outside/.B.new"};
  for (const std::string& name : stale) data.write(name, "half written");
  for (const std::string& name : others) data.write(name, "kept");
  // Neither a link nor what lies behind one goes.
  std::filesystem::create_symlink(data / "outside/.B.new", data / "files/.link.new");
  std::filesystem::create_directory_symlink(data / "outside", data / "cache/outside");
  data.write(kSaveFile, packSave(returningPlayer(1)));

  // The game is on screen only once it has started.
  ASSERT_NO_FATAL_FAILURE(start());
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
  for (const std::string& name : others) EXPECT_EQ(data.read(name), "kept") << name;
  EXPECT_TRUE(std::filesystem::is_symlink(data / "files/.link.new"));
  close();
}

}  // namespace
}  // namespace test
