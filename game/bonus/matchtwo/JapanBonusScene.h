#pragma once

#include "game/bonus/matchtwo/MatchTwoThemes.h"

/// A match-two game whose tiles lie behind two doors, which slide open after a moment.
class MatchTwoDoorScene : public MatchTwoBonusScene {
 public:
  using MatchTwoBonusScene::MatchTwoBonusScene;

 private:
  void initUI() override;
  void openDoor(engine::Node* leftDoor, engine::Node* rightDoor);
  void doorOpened() { enableChoose(true); }
};

using JapanBonusScene = ThemedBonusScene<MatchTwoDoorScene, matchtwo::kJapan>;
