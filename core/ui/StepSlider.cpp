#include "core/ui/StepSlider.h"

#include <algorithm>
#include <utility>

namespace tav {

using namespace engine;

StepSliderThumbBtn::StepSliderThumbBtn(const Ref<MenuItem>& thumbItem, StepSlider& slider)
    : Menu(thumbItem), _slider(slider) {
  setContentSize(thumbItem->contentSize());
}

bool StepSliderThumbBtn::onTouchBegan(const Touch& touch) {
  if (!Menu::onTouchBegan(touch)) return false;
  _slider.grab(touch);
  return true;
}

void StepSliderThumbBtn::onTouchMoved(const Touch& touch) {
  Menu::onTouchMoved(touch);
  _slider.drag(touch);
}

void StepSliderThumbBtn::onTouchEnded(const Touch& touch) {
  // The item's callback, or a listener, may remove the slider.
  const Ref<StepSlider> slider(&_slider);
  Menu::onTouchEnded(touch);
  slider->drop(touch);
}

void StepSliderThumbBtn::onTouchCancelled(const Touch& touch) {
  const Ref<StepSlider> slider(&_slider);
  Menu::onTouchCancelled(touch);
  slider->drop(touch);
}

Ref<StepSlider> StepSlider::create(StepSliderOrientation orientation, int stepCount, const std::string& trackImage,
                                   const std::string& thumbNormalImage, const std::string& thumbSelectedImage) {
  return create(orientation, stepCount, make<Sprite>(trackImage), thumbNormalImage, thumbSelectedImage);
}

Ref<StepSlider> StepSlider::create(StepSliderOrientation orientation, int stepCount, const Ref<Node>& track,
                                   const std::string& thumbNormalImage, const std::string& thumbSelectedImage) {
  auto slider = make<StepSlider>();
  slider->init(orientation, stepCount, track, make<MenuItemImage>(thumbNormalImage, thumbSelectedImage, "", nullptr));
  return slider;
}

void StepSlider::init(StepSliderOrientation orientation, int stepCount, const Ref<Node>& track,
                      const Ref<MenuItem>& thumbItem) {
  _orientation = orientation;
  _stepCount = std::max(stepCount, 2);
  _thumb = StepSliderThumbBtn::create(thumbItem, *this);
  setContentSize(track->contentSize());
  setThumbPosOffset(0, 0);

  track->setAnchor(anchor::kBottomLeft);
  addChild(track)->setPosition({});
  addChild(_thumb)->setPosition(getCurStepPos());
}

Vec2 StepSlider::getCurStepPos() const { return slidTo(contentSize().center(), stepCoordinate()); }

void StepSlider::setThumbPosOffset(float startOffset, float endOffset) {
  const float halfThumb = along(_thumb->contentSize().center());
  const float length = along(contentSize().at(anchor::kTopRight));
  _minimum = halfThumb + startOffset;
  _maximum = std::max(length - endOffset - halfThumb, _minimum);
  _stepLength = (_maximum - _minimum) / static_cast<float>(_stepCount - 1);
}

void StepSlider::grab(const Touch& touch) { _lastTouch = along(toLocal(touch.location)); }

void StepSlider::drag(const Touch& touch) {
  const float finger = along(toLocal(touch.location));
  const float travel = finger - std::exchange(_lastTouch, finger);
  const float coordinate = std::clamp(along(_thumb->position()) + travel, _minimum, _maximum);
  _thumb->setPosition(slidTo(_thumb->position(), coordinate));

  // Two thirds rather than a half, so that a trembling finger does not flip between two steps.
  const float offset = coordinate - stepCoordinate();
  if (std::abs(offset) <= 2 * _stepLength / 3) return;
  _currentStep += offset > 0 ? 1 : -1;
  const Ref<StepSlider> self(this);
  onStepChanged();
}

void StepSlider::drop(const Touch& touch) {
  drag(touch);
  _thumb->setPosition(getCurStepPos());
}

float StepSlider::along(Vec2 point) const {
  return _orientation == StepSliderOrientation::kHorizontal ? point.x : point.y;
}

Vec2 StepSlider::slidTo(Vec2 point, float coordinate) const {
  return _orientation == StepSliderOrientation::kHorizontal ? Vec2(coordinate, point.y) : Vec2(point.x, coordinate);
}

}  // namespace tav
