/*
 * Covers the match-two board with two doors, and keeps its tiles locked until the doors have slid
 * apart.
 */
#include "game/bonus/matchtwo/JapanBonusScene.h"

using namespace engine;

void JapanBonusScene::initUI() {
  MatchTwoBonusScene::initUI();
  enableChoose(false);
  Node* left = ui::addSprite(board(), "japan/bonusgame_leftdoor.jpg", {0, 0, anchor::kBottomLeft});
  Node* right = ui::addSprite(board(), "japan/bonusgame_rightdoor.jpg", {contentSize().width, 0, anchor::kBottomRight});
  scheduleOnce("openDoor", 1, [this, left, right] { openDoor(left, right); });
}

void JapanBonusScene::openDoor(Node* leftDoor, Node* rightDoor) {
  const auto slide = [](const Node* door, float direction) {
    return act::moveBy(0.5F, {direction * door->contentSize().width, 0});
  };
  // Only the left door unlocks the tiles, so that happens once. A resumed game whose pair is
  // already found stays locked, because enableChoose checks for that.
  leftDoor->runAction(act::sequence({slide(leftDoor, -1), act::call([this] { doorOpened(); }), act::removeSelf()}));
  rightDoor->runAction(act::sequence({slide(rightDoor, 1), act::removeSelf()}));
  ui::playSound("audio/japan_bonusgame_opendoor.mp3");
}
