/*
 * Lays out a title over a background and follows one touch from press to release. Each touch event
 * recomputes the highlight, and the callback runs only if the touch ends on the enabled, reachable
 * button.
 */
#include "platform/engine/widget/ControlButton.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Size kMargin{8, 4};
constexpr Color kPressedTint{190, 190, 190};
constexpr int kBackgroundTag = 1;

}  // namespace

ControlButton::ControlButton(Ref<Node> title, Ref<NineSliceSprite> background) {
  setAnchor(anchor::kCenter);
  setCascadesOpacity(true);
  setTouchMode(TouchMode::kSwallow);
  setLook(std::move(title), std::move(background));
}

void ControlButton::setLook(Ref<Node> title, Ref<NineSliceSprite> background) {
  removeAllChildren();
  Size size = background ? background->contentSize() : Size();
  if (title) {
    // The larger need wins on each axis: a 60 by 20 title needs 76 by 28, so a 100 by 20
    // background grows to 100 by 28.
    size.width = std::max(size.width, title->contentSize().width + 2 * kMargin.width);
    size.height = std::max(size.height, title->contentSize().height + 2 * kMargin.height);
  }
  setContentSize(size);

  if (background) {
    background->setContentSize(size);
    background->setTag(kBackgroundTag);
    // Added before the title so that it lies beneath it.
    addChild(background)->setPosition(size.center());
  }
  if (title) addChild(title)->setPosition(size.center());
}

bool ControlButton::onTouchBegan(const Touch& touch) {
  highlight(accepts(touch));
  return _highlighted;
}

void ControlButton::onTouchEnded(const Touch& touch) {
  highlight(false);
  // Calls a copy, so the function survives if it replaces the button's callback or releases the
  // button.
  if (const auto callback = _callback; callback && accepts(touch)) callback();
}

bool ControlButton::accepts(const Touch& touch) const {
  return _enabled && isReachable(touch.location) && contains(touch.location);
}

void ControlButton::highlight(bool highlighted) {
  _highlighted = highlighted;
  if (Node* background = childByTag(kBackgroundTag)) background->setColor(highlighted ? kPressedTint : color::kWhite);
}

}  // namespace engine
