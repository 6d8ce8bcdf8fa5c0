#include "core/ui/IndicatorLayer.h"

#include <utility>

#include "platform/engine/action/Actions.h"
#include "platform/engine/app/Director.h"

namespace tav {

using namespace engine;

namespace {

constexpr int kLabelTag = 1;
constexpr float kShortestTimeout = 0.01F;
constexpr std::string_view kTimeout = "timeout";

}  // namespace

void IndicatorLayer::start(const Ref<Node>& first, const Ref<Node>& second, Node* parent, bool spin, Color color) {
  stop();
  if (!parent) parent = Director::getInstance()->runningScene();
  if (!parent) return;

  const auto indicator = make<IndicatorLayer>();
  _currentIndicator = indicator.get();
  indicator->init(first, second, spin, color);
  parent->addChild(indicator, kModalZOrder);
}

void IndicatorLayer::stop() {
  if (IndicatorLayer* indicator = std::exchange(_currentIndicator, nullptr)) indicator->removeFromParent();
}

void IndicatorLayer::setLabel(const Ref<Node>& label) {
  if (!_currentIndicator) return;
  _currentIndicator->removeChildByTag(kLabelTag);
  _currentIndicator->addChild(label)->setTag(kLabelTag);
}

void IndicatorLayer::setTimeout(float seconds) {
  if (!_currentIndicator) return;
  // A timer that is merely armed again keeps the time it has already run.
  _currentIndicator->unschedule(kTimeout);
  if (seconds > kShortestTimeout) _currentIndicator->scheduleOnce(kTimeout, seconds, stop);
}

void IndicatorLayer::addStopListener(const void* listener, WEventDispatcher::Callback callback, int priority) {
  _stopEd->addEventListener(kEventTypeIndicatorStop, listener, std::move(callback), {}, priority);
}

IndicatorLayer::~IndicatorLayer() { announceStop(); }

void IndicatorLayer::onExit() {
  unschedule(kTimeout);
  announceStop();
}

// Once, when the indicator leaves the stage: a finger that rests on it keeps it alive until it lifts, but the wait is
// over all the same. One that never came on stage announces its end when it goes.
void IndicatorLayer::announceStop() {
  if (std::exchange(_stopAnnounced, true)) return;
  if (_currentIndicator == this) _currentIndicator = nullptr;
  _stopEd->dispatchEvent(kEventTypeIndicatorStop);
  _stopEd->removeAllListeners();
}

void IndicatorLayer::init(const Ref<Node>& first, const Ref<Node>& second, bool spin, Color color) {
  initWithColor(color);
  if (first) addChild(first);
  if (second && second != first) addChild(second);
  if (second && spin) second->runAction(act::forever(act::rotateBy(1, 360)));
}

}  // namespace tav
