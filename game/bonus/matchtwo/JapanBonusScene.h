#pragma once

#include "game/bonus/matchtwo/MatchTwoThemes.h"

/// A match-two game whose tiles lie behind two doors, which slide open after a moment.
class JapanBonusScene final : public MatchTwoBonusScene {
 public:
  JapanBonusScene() : MatchTwoBonusScene(matchtwo::kJapan) {}

  static engine::Ref<engine::Layer> create(const BonusConfig* config) {
    return BonusScene::create<JapanBonusScene>(config);
  }

 private:
  void initUI() override;
  void openDoor(engine::Node* leftDoor, engine::Node* rightDoor);
  void doorOpened() { enableChoose(true); }
};
