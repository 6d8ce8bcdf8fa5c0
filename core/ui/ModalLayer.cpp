/*
 * Pairs a layer with a darkening sibling that enters and leaves the parent along with it.
 * initWithColor() has to run before the layer appears, since onAppear() uses the darkening
 * unchecked; it then fades the darkening in, starts the optional pop-in and hands over to
 * onModalAppear().
 */
#include "core/ui/ModalLayer.h"

#include <utility>

#include "platform/engine/action/Actions.h"
#include "platform/engine/app/Director.h"

namespace tav {

using namespace engine;

Ref<ModalLayer> ModalLayer::create(Color color, bool popIn, bool noDarken) {
  auto layer = make<ModalLayer>(popIn, noDarken);
  layer->initWithColor(color);
  return layer;
}

void ModalLayer::initWithColor(Color color) {
  // Starts out transparent; the alpha kept in _bgAlpha is what darken() fades to.
  setBg(make<ColorLayer>(color.withAlpha(0)));
  _bgAlpha = color.a;
  setTouchMode(TouchMode::kSwallow);
}

void ModalLayer::darken() {
  _bg->setOpacity(0);
  _bg->runAction(act::fadeTo(kTransitionSeconds, _bgAlpha));
}

void ModalLayer::removeFromParent() {
  if (_bg) _bg->removeFromParent();
  Layer::removeFromParent();
}

bool ModalLayer::beginLeaving() { return !std::exchange(_leaving, true); }

void ModalLayer::onAppear() {
  if (_bg->parent()) return;
  parent()->addChild(_bg, zOrder());
  // Set again although unchanged: the darkening was just added at the same z, and this layer has
  // to come after it.
  setZOrder(zOrder());
  // A finger that is already down would otherwise fire its button from beneath the layer.
  Director::getInstance()->input().cancelSceneTouch();

  if (!_noDarken) darken();
  if (_popIn) {
    setScale(0.3F);
    runAction(act::scaleTo(kTransitionSeconds, 1, ease::backOut));
  }
  onModalAppear();
}

}  // namespace tav
