#pragma once

#include <array>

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

  /// The amount that the game is heading for.
  int64_t getBonusCoin() const { return betTimes(_rule.multiplier(_rule.lastWinIndex())); }

 protected:
  void initUI() override;
  /// Adds everything but the frame, and rolls the first digit.
  void beginPlay();
  const HiLoTheme& theme() const { return _theme; }

 private:
  engine::MenuItem* addGuessButton(const std::string& name, engine::Vec2 position, ui::Callback callback);
  engine::Vec2 rungPosition(int rung) const;
  void showRung(int rung, bool reached);

  void biggerBtnCallBack() { guessHighLower(true); }
  void smallerBtnCallBack() { guessHighLower(false); }
  void guessHighLower(bool higher);
  void startDigitAnimation();
  engine::Action rollIn(int digit, engine::Action move);
  void digitAnimationEnd();
  void enableChoose(bool enabled);

  const HiLoTheme& _theme;
  HiLoRule _rule;
  std::array<engine::Node*, HiLoRule::kRungs> _rungs{};
  engine::CharMapLabel* _digitLabel = nullptr;
  engine::Sprite* _frame = nullptr;
  engine::MenuItem* _itemBigger = nullptr;
  engine::MenuItem* _itemSmaller = nullptr;
};
