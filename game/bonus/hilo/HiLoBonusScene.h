#pragma once

#include <array>
#include <optional>

#include "game/bonus/BonusScene.h"
#include "game/bonus/hilo/HiLoRule.h"

struct HiLoTheme {
  struct Ladder {
    /// The coin of the lowest rung.
    engine::Vec2 foot;
    /// From a rung's coin to the marker's left edge.
    float markerOffset;
    int rungsPerColumn = HiLoRule::kRungs;
    const char* marker = "adventure/bonusgame_frame.png";
    /// Whether the ladder is drawn over the marker rather than under it.
    bool markerUnderLadder = false;
  };
  /// The digits pass from right to left.
  struct Roll {
    engine::Vec2 start;
    float exitX;
    float restX;
    float openingSeconds = 0.6F;
    float leaveSeconds = 0.3F;
    float passSeconds = 0.25F;
    float settleSeconds = 0.6F;
  };
  struct Sounds {
    const char* nextDigit;
    const char* lose;
    const char* win;
  };

  const char* background;
  engine::Vec2 rulePosition;
  float ruleWidth = 140;
  engine::Vec2 higherButton;
  engine::Vec2 lowerButton;
  Ladder ladder;
  Roll roll;
  Sounds sounds;
};

/// The screen of the higher-or-lower game: a rolling digit, two buttons and the prize ladder.
class HiLoBonusScene : public BonusScene {
 public:
  explicit HiLoBonusScene(const HiLoTheme& theme);

  /// Draws how far the climb will go, and the first digit.
  bool init(const BonusConfig* config) override;
  /// The amount that the game is heading for.
  int64_t getBonusCoin() const { return betTimes(_rule->multiplier(_rule->lastWinIndex())); }

 protected:
  void initUI() override;
  std::vector<int> keptDeal() const override;
  int64_t replayedWin() const override;
  int64_t settledWin() const override;
  /// Adds everything but the frame, and rolls the first digit.
  void beginPlay();
  const HiLoTheme& theme() const { return _theme; }

 private:
  engine::MenuItem* addGuessButton(const std::string& name, engine::Vec2 position, ui::Callback callback);
  void addLadder();
  engine::Vec2 rungPosition(int rung) const;
  engine::CharMapLabel* addLadderLabel(int rung, const engine::CharMap& digits);
  void lightRung(int rung);

  void biggerBtnCallBack() { guessHighLower(true); }
  void smallerBtnCallBack() { guessHighLower(false); }
  void guessHighLower(bool higher);
  void startDigitAnimation();
  void digitMoveRound();
  void createDigit(int digit);
  void digitAnimationEnd();
  void frameMoveEnd() { enableChoose(true); }
  void enableChoose(bool enabled);

  const HiLoTheme& _theme;
  std::optional<HiLoRule> _rule;
  /// By rung.
  std::array<engine::Sprite*, HiLoRule::kRungs> _ladderCoins{};
  std::array<engine::CharMapLabel*, HiLoRule::kRungs> _ladderLabels{};
  engine::CharMapLabel* _digitLabel = nullptr;
  /// The step of the roll that comes next.
  int _rollStep = 0;
  engine::Sprite* _frame = nullptr;
  engine::MenuItem* _itemBigger = nullptr;
  engine::MenuItem* _itemSmaller = nullptr;
};
