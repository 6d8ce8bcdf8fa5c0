#pragma once

#include "game/bonus/BonusScene.h"
#include "game/bonus/wheel/WheelRule.h"

struct WheelTheme {
  /// Holds the wheel, its centre, the pointer, the top bar and the play button.
  const char* folder;
  /// Followed by the wheel level, from 1, and ".jpg".
  const char* backgroundStem;
};

/// The screen of the prize wheel. It has no back button: the game ends with the first prize.
class WheelBonusScene : public BonusScene {
 public:
  explicit WheelBonusScene(const WheelTheme& theme);

  /// Goes on from a kept game at its level, or where its last spin stopped.
  bool init(const BonusConfig* config) override;
  const WheelTheme& theme() const { return _theme; }

 private:
  void initUI() override;
  std::vector<int> keptDeal() const override;
  int64_t replayedWin() const override;
  void initRoulette();
  void initLevel();
  engine::Ref<engine::Node> makeSectorText(int prizeClass) const;
  std::string picture(const char* name) const { return std::string(_theme.folder) + name; }
  std::string background() const;

  void playBtnCallBack();
  void rotationEnd(int resultClass);
  void bgFadeOutEnd();

  const WheelTheme& _theme;
  WheelRule _rule;
  engine::Sprite* _bg = nullptr;
  engine::Sprite* _roulette = nullptr;
  engine::MenuItem* _playItem = nullptr;
  /// The sector of a kept spin that was cut off before it paid; -1 for none.
  int _stoppedAt = -1;
};
