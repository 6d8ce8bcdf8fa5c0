/*
 * Opens a painted canvas from its middle while two scroll ends move apart, and starts the
 * higher-or-lower game once it is open.
 */
#include "game/bonus/hilo/ChinaBonusScene.h"

#include "platform/engine/widget/ProgressBar.h"

using namespace engine;

void ChinaBonusScene::initUI() {
  addStandardFrame(theme().background);
  const float middle = contentSize().width / 2;
  ui::add(board(), make<ProgressBar>("china/bonusgame_canvas.jpg", ProgressBar::kFromMiddle), {middle, 185})
      ->runAction(act::sequence({act::progressFromTo(1.5F, 0, 100), act::call([this] { scrollCanvasEnd(); })}));

  _leftScroll = addScrollEnd({middle - 10, 179, anchor::kLeft}, 38);
  // Mirrors the image, as both ends use the same one.
  _leftScroll->setScale({-1, 1});
  _rightScroll = addScrollEnd({middle + 10, 179, {0.83, 0.5}}, 320);
}

Sprite* ChinaBonusScene::addScrollEnd(ui::Place place, float targetX) {
  Sprite* end = ui::add(board(), ui::makeLoopingSprite("china/bonusgame_scroll.plist", 1), place);
  end->runAction(act::moveTo(1.4F, {targetX, place.position.y}));
  return end;
}

void ChinaBonusScene::scrollCanvasEnd() {
  // The ends arrive after 1.4 seconds and the canvas opens in 1.5, so they are stopped at their
  // targets.
  _leftScroll->stopAllActions();
  _rightScroll->stopAllActions();
  beginPlay();
}
