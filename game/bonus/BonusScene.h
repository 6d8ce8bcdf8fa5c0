#pragma once

#include <cstdint>

#include "game/data/machine/BonusConfig.h"
#include "game/screens/common/Ui.h"

/// The digits in which the bonus games show their numbers.
inline constexpr engine::CharMap kBonusDigits{.file = "ui/bonusgame/bonus_digit.png", .cell = {41, 46}, .overlap = 14};

/// What the twenty bonus games share: the frame of the screen, the paying and the way back to the machine.
/// A game's outcome is fixed when it is made, and its screen is built when it has appeared.
class BonusScene : public engine::Layer {
 public:
  /// Fixes the outcome before anything is shown; false when the game cannot be played.
  virtual bool init(const BonusConfig* config) {
    _bonusId = config->id;
    return true;
  }
  int bonusId() const { return _bonusId; }

 protected:
  /// The factory of every game: a new `Game`, or null when its `init` fails.
  template <class Game>
  static engine::Ref<engine::Layer> create(const BonusConfig* config) {
    const auto game = engine::make<Game>();
    return game->init(config) ? game : nullptr;
  }

  virtual void initUI() = 0;
  void onAppear() override { initUI(); }

  /// The background, the board, and on that the back button and the top bar with the win.
  void addStandardFrame(const std::string& background);
  /// The title and the win, at `x`, on a top bar that is already there.
  void addWinLabels(engine::Node* parent, const char* titleKey, float x);
  /// The 320 x 480 frame that holds the game.
  engine::Node* board() const { return _board; }
  void showWin(int64_t win, const std::string& prefix);

  /// The bet of the spin that won the game, `multiplier` times.
  static int64_t betTimes(int64_t multiplier);
  /// Makes `win` the game's whole win. From the first payment on, the game is no longer kept for a later visit.
  static void setWinCoin(int64_t win);

  void endGameAfter(float seconds);
  void endGame();

 private:
  void backBtnCallBack() { endGame(); }

  int _bonusId = 0;
  engine::Node* _board = nullptr;
  ui::Text* _win = nullptr;
  bool _ended = false;
};

/// One named game: a family's screen in one theme.
template <class Family, const auto& Theme>
class ThemedBonusScene final : public Family {
 public:
  ThemedBonusScene() : Family(Theme) {}

  static engine::Ref<engine::Layer> create(const BonusConfig* config) {
    return BonusScene::create<ThemedBonusScene>(config);
  }
};
