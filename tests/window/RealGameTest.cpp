#include <gtest/gtest.h>

#include <csignal>

#include "game/data/player/SaveFile.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDisplay.h"

namespace test {
namespace {

constexpr char kSaveFile[] = "files/game.data";
constexpr int64_t kFirstBalance = 12'345'678;

/// The built program in a window, offline, driven by the mouse and watched through the screen and the save file.
class RealGame : public testing::Test {
 protected:
  /// Returns once the game has drawn, and so has read its save file.
  void start() {
    ASSERT_TRUE(eventually([this] { return !isOnScreen(); }));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _game.emplace(std::vector<std::string>{launcher::installDirectory() / "slots", "--data-dir", data.path(), "--gate",
                                           "http://127.0.0.1:1"});
    ASSERT_TRUE(eventually([this] { return isOnScreen(); }));
  }

  /// In design points, which are two pixels each and count upwards.
  void click(int x, int y) const {
    _display.drive("mousemove --window %1 " + std::to_string(2 * x) + " " + std::to_string(960 - 2 * y) + " click 1");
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

  /// Returns the player that the game saved on its way out.
  PlayerRecord close() {
    forgetSave();
    _game->signal(SIGTERM);
    EXPECT_EQ(_game->wait(), 0);
    return saved().value();
  }

  TempFolder data;

 private:
  /// Without a window manager, the window opens in the middle of a black screen.
  bool isOnScreen() const { return _display.at(640, 512) != engine::color::kBlack; }

  void forgetSave() const { std::filesystem::remove(data / kSaveFile); }

  std::optional<PlayerRecord> saved() const {
    PlayerRecord player;
    return unpackSave(data.read(kSaveFile), player) ? std::optional(player) : std::nullopt;
  }

  VirtualDisplay _display;
  std::optional<ChildProcess> _game;
};

TEST_F(RealGame, ASpinIsPlayedByMouseAndItsBalanceIsThereAtTheNextStart) {
  PlayerRecord player;
  player.level = 5;
  player.coins = kFirstBalance;
  player.helpState = 1;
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

}  // namespace
}  // namespace test
