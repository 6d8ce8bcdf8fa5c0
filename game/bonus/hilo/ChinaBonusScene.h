#pragma once

#include "game/bonus/hilo/HiLoThemes.h"

/// A higher-or-lower game that first unrolls the painted scroll on which its ladder is written.
class HiLoScrollScene : public HiLoBonusScene {
 public:
  using HiLoBonusScene::HiLoBonusScene;

 private:
  void initUI() override;
  engine::Sprite* addScrollEnd(ui::Place place, float targetX);
  void scrollCanvasEnd();

  engine::Sprite* _leftScroll = nullptr;
  engine::Sprite* _rightScroll = nullptr;
};

using ChinaBonusScene = ThemedBonusScene<HiLoScrollScene, hilo::kChina>;
