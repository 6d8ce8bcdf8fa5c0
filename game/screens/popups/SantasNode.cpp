/*
 * Flies a sleigh and its shadow across the screen in repeated passes, fading them out and putting
 * them back after a pass. The flight runs as actions on this node and the fades on its two parts,
 * so pausing the node holds the flight while a fade goes on. A tap on the sleigh ends the flight
 * and drops a gift; a tap on the gift opens the lottery and removes the node.
 */
#include "game/screens/popups/SantasNode.h"

#include "core/util/Random.h"
#include "game/screens/popups/LotteryPopup.h"
#include "platform/engine/app/Director.h"

using namespace engine;

namespace {

constexpr int kPasses = 6;
constexpr int kFadeTag = 1;
constexpr int kSleighLottery = 0;

}  // namespace

SantasNode::SantasNode() {
  const auto picture = ui::makeLoopingSprite("ui/lottery/santas.plist", 1);
  const auto tapped = ui::withClick([this] { santasBtnCallBack(); });
  _sleigh = ui::addInMenu(this, make<MenuItemImage>(picture, Ref<Sprite>(), Ref<Sprite>(), tapped),
                          {winSize().width - 10, 350});
  _shadow = ui::add(this, ui::makeLoopingSprite("ui/lottery/santas_shadow.plist", 1), {winSize().width - 60, 250});

  const Action pass = act::sequence({act::moveBy(10, {-300, 0}), act::call([this] { moveEnd(); })});
  runAction(act::sequence({act::repeat(kPasses, pass), act::removeSelf()}));
}

void SantasNode::moveEnd() {
  setActionsPaused(true);
  fadeOut([this] { restartMove(); });
}

void SantasNode::fadeOut(ui::Callback onFaded) {
  // Drops a fade still running along with its callback, so a tap between passes is not followed by
  // restartMove.
  for (Node* part : {_shadow, static_cast<Node*>(_sleigh)}) part->stopAction(kFadeTag);
  _shadow->runAction(act::fadeTo(2, 0), kFadeTag);
  _sleigh->runAction(act::sequence({act::fadeTo(2, 0), act::call(std::move(onFaded))}), kFadeTag);
}

void SantasNode::restartMove() {
  _shadow->stopAction(kFadeTag);
  _shadow->setOpacity(kOpaque);
  _sleigh->setOpacity(kOpaque);
  // The flight moves by a relative distance, so without x back at 0 the second pass would start at
  // -300.
  setPosition({0, -80 * static_cast<int>(tav::Random::i32RandomUniform(2))});
  setActionsPaused(false);
}

void SantasNode::santasBtnCallBack() {
  // Cancels the removal after the last pass too; from here the node stays until the gift is
  // tapped.
  stopAllActions();
  _sleigh->setEnabled(false);
  fadeOut([this] { removeSantas(); });

  MenuItem* gift = ui::addButton(this, {"ui/lottery/gift_icon.png"}, _sleigh->parent()->position(),
                                 [this] { lotteryBtnCallBack(); });
  gift->setScale(0.3F);
  gift->parent()->runAction(act::moveBy(2, {0, -100}, ease::quadIn));
}

void SantasNode::removeSantas() {
  _shadow->removeFromParent();
  _sleigh->parent()->removeFromParent();
}

void SantasNode::lotteryBtnCallBack() {
  // Opened before the removal, because the node has no parent afterwards.
  LotteryPopup::open(parent(), kSleighLottery);
  removeFromParent();
}
