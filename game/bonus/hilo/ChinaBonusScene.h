#pragma once

#include "game/bonus/hilo/HiLoThemes.h"

/// A higher-or-lower game that first unrolls the painted scroll on which its ladder is written.
class ChinaBonusScene final : public HiLoBonusScene {
 public:
  ChinaBonusScene() : HiLoBonusScene(hilo::kChina) {}

  static engine::Ref<engine::Layer> create(const BonusConfig* config) {
    return BonusScene::create<ChinaBonusScene>(config);
  }

 private:
  void initUI() override;
  engine::Sprite* addScrollEnd(ui::Place place, float targetX);
  void scrollCanvasEnd();

  engine::Sprite* _leftScroll = nullptr;
  engine::Sprite* _rightScroll = nullptr;
};
