#include "core/ui/SlideModalLayer.h"

#include "platform/engine/action/Actions.h"

namespace tav {

using namespace engine;

void SlideModalLayer::onModalAppear() {
  if (const auto side = offScreenPosition(_direction, contentSize())) {
    setPosition(*side);
    runAction(act::moveTo(kTransitionSeconds, {0, 0}, ease::expoOut));
  }
}

void SlideModalLayer::quit() {
  if (const auto side = offScreenPosition(_direction, contentSize()); side && beginLeaving()) {
    runAction(act::sequence({act::moveTo(kTransitionSeconds, *side, ease::expoOut), act::removeSelf()}));
  }
}

}  // namespace tav
