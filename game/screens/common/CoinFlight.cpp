#include "game/screens/common/CoinFlight.h"

#include <algorithm>

#include "core/ui/ModalLayer.h"
#include "core/util/ClientUtils.h"
#include "game/screens/common/Ui.h"

using namespace engine;

namespace {

constexpr int kMostCoins = 30;
constexpr float kFlightSeconds = 1;
constexpr float kGapSeconds = 0.05F;

}  // namespace

std::array<Vec2, 2> CoinFlight::straight(Vec2 start, Vec2 target) {
  return {lerp(start, target, 1.0F / 3), lerp(start, target, 2.0F / 3)};
}

void CoinFlight::launch(Node* parent) const {
  const int coins = std::min(count, kMostCoins);
  for (int i = 0; i < coins; ++i) {
    const Vec2 start = tav::ClientUtils::randomPos(source);
    const std::array<Vec2, 2> controls = course(start, target);
    std::vector<Action> steps{act::delay(static_cast<float>(i) * kGapSeconds),
                              act::bezierTo(kFlightSeconds, controls[0], controls[1], target)};
    if (i == 0 && onFirstLanded) steps.push_back(act::call(onFirstLanded));
    if (i == coins - 1 && onLastLanded) steps.push_back(act::call(onLastLanded));
    steps.push_back(act::removeSelf());
    ui::addSprite(parent, picture, {start, anchor::kLeft, tav::kDecorationZOrder})->runAction(act::sequence(steps));
  }
}
