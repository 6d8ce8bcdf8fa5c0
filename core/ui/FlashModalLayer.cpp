/*
 * Takes a modal layer through entrance, stay and exit on timers. Both entrances call beginStay(),
 * whose timer shuts out touches and then calls the virtual updateDisappear(), so the sliding
 * variant changes the movement but keeps the schedule.
 */
#include "core/ui/FlashModalLayer.h"

#include "platform/engine/action/Actions.h"

namespace tav {

using namespace engine;

namespace {

constexpr float kZoomedScale = 5;
constexpr int kPulseTag = 1;

}  // namespace

void FlashModalLayer::onModalAppear() {
  const Action pulse = act::sequence({act::scaleTo(1, 0.97F), act::scaleTo(1, 1.03F)});
  getAnimNode()->setScale(kZoomedScale);
  getAnimNode()->runAction(act::sequence({act::scaleTo(_timing.appear, 1), act::forever(pulse)}), kPulseTag);
  beginStay();
}

void FlashModalLayer::beginStay() {
  // With the default timing the exit starts 4 s after the entrance began, which leaves 3.6 s
  // between the two movements.
  scheduleOnce("disappear", _timing.stay, [this] {
    beginLeaving();
    updateDisappear();
  });
  willAppear();
}

void FlashModalLayer::updateDisappear() {
  // The pulse repeats for ever and would go on changing the scale during the zoom out.
  getAnimNode()->stopAction(kPulseTag);
  // The animated node may be another than this layer, so the sequence ends in a call that removes
  // the layer itself.
  getAnimNode()->runAction(
      act::sequence({act::scaleTo(_timing.disappear, kZoomedScale), act::call([this] { removeFromParent(); })}));
  willDisappear();
}

void SlideFlashModalLayer::onModalAppear() {
  if (const auto side = offScreenPosition(_direction, contentSize())) {
    setPosition(*side);
    runAction(act::sequence({act::moveTo(timing().appear, {0, 0}, ease::expoOut), act::call([this] { doAppear(); })}));
    beginStay();
  }
}

void SlideFlashModalLayer::updateDisappear() {
  if (const auto side = offScreenPosition(_direction, contentSize())) {
    runAction(act::sequence({act::moveTo(timing().disappear, *side, ease::expoOut), act::removeSelf()}));
    willDisappear();
  }
}

}  // namespace tav
