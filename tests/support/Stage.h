#pragma once

#include <cmath>

#include "platform/engine/app/Director.h"

namespace test {

/// An empty running scene of 320 x 480 points, for tests of the engine and the widgets that need no game.
class Stage {
 public:
  static constexpr float kFrame = 1.0F / 60;

  Stage() {
    director.view().designSize = {320, 480};
    scene = engine::make<engine::Scene>();
    director.replaceScene(scene);
    director.update(0);
  }

  void run(float seconds) const {
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) director.update(kFrame);
  }

  void drag(engine::Vec2 from, engine::Vec2 to) const {
    director.input().touchBegan(from);
    director.input().touchEnded(to);
  }
  void tap(engine::Vec2 point) const { drag(point, point); }

  engine::Director& director = *engine::Director::getInstance();
  engine::Ref<engine::Scene> scene;
};

}  // namespace test
