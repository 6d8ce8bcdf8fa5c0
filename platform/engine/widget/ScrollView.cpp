#include "platform/engine/widget/ScrollView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The time in which a glide, and the memory of a drag's speed, fall to a third.
constexpr float kGlideSeconds = 0.3F;
constexpr float kSpeedMemorySeconds = 0.05F;
constexpr float kRestingSpeed = 10;

}  // namespace

ScrollView::ScrollView(Size viewSize, const Ref<Node>& content, Axis axis)
    : ClippingNode(Rect{{}, viewSize}), _content(content), _axis(axis) {
  setContentSize(viewSize);
  setTouchMode(TouchMode::kShare);
  addChild(content);
  setContentOffset({0, viewSize.height - content->contentSize().height});
}

void ScrollView::setContentOffset(Vec2 offset) {
  const float spareWidth = contentSize().width - _content->contentSize().width;
  const float spareHeight = contentSize().height - _content->contentSize().height;
  _content->setPosition({std::clamp(offset.x, std::min(spareWidth, 0.0F), 0.0F),
                         std::clamp(offset.y, spareHeight, std::max(spareHeight, 0.0F))});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!contains(touch.location)) return false;
  _speed = _draggedThisFrame = {};
  unschedule(kMotion);
  scheduleEveryFrame(kMotion, [this](float seconds) { measureSpeed(seconds); });
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  const Vec2 moved = toLocal(touch.location) - toLocal(touch.previous);
  const Vec2 along = _axis == Axis::kHorizontal ? Vec2(moved.x, 0) : Vec2(0, moved.y);
  _draggedThisFrame += along;
  setContentOffset(contentOffset() + along);
}

void ScrollView::onTouchEnded(const Touch&) {
  unschedule(kMotion);
  scheduleEveryFrame(kMotion, [this](float seconds) { glide(seconds); });
}

void ScrollView::measureSpeed(float seconds) {
  if (seconds <= 0) return;
  const Vec2 speedNow = std::exchange(_draggedThisFrame, {}) * (1 / seconds);
  _speed = lerp(speedNow, _speed, std::exp(-seconds / kSpeedMemorySeconds));
}

void ScrollView::glide(float seconds) {
  if (_speed.length() < kRestingSpeed) return unschedule(kMotion);
  setContentOffset(contentOffset() + _speed * seconds);
  _speed = _speed * std::exp(-seconds / kGlideSeconds);
}

}  // namespace engine
