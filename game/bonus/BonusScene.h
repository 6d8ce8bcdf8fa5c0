#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/machine/BonusConfig.h"
#include "game/data/player/BonusPlay.h"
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
  /// Makes `win` the game's whole win; with `last`, nothing more can come of the game, which is then kept no more.
  static void setWinCoin(int64_t win, bool last = false);

  /// Goes on from the game that this machine kept of an earlier visit, if there is one: `resume` rebuilds the rule
  /// from it and tells whether it could. A kept game that cannot go on is dropped with a log line. Gives false when
  /// no game is to be played: one that was dropped after it had paid is over with what it paid.
  bool resumeKept(const BonusConfig* config, const std::function<bool(const BonusPlay&)>& resume);
  /// Keeps a move in the player's save, with all that the rule has fixed beforehand; with `last`, nothing more can come
  /// of the game, which is then kept no more.
  void keepPick(BonusPick pick, bool last = false) const;
  virtual std::vector<int> keptDeal() const = 0;
  /// The most that the moves made so far can have paid, once the game has been rebuilt from them.
  virtual int64_t replayedWin() const = 0;
  /// The least that they have paid: a game that pays a move only once it has been shown may have been cut off
  /// before the last move's payment.
  virtual int64_t settledWin() const { return 0; }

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
