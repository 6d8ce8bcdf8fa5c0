/*
 * Lets the player open a gift, draws one reward by weight and shows it with a button to take or
 * buy it. The lottery must be set before initUI() runs, as that is where an empty one is told from
 * a real one. From then on _reward holds the draw for the later handlers, and _askBeforeClose says
 * whether closing would give up an unclaimed prize. LotteryClosePopup puts that question and
 * answers with an event.
 */
#include "game/screens/popups/LotteryPopup.h"

#include "core/res/Localization.h"
#include "core/util/Random.h"
#include "game/data/Coins.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Purchases.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/Offer.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/popups/HintPanel.h"

using namespace engine;
using tav::localized;
using Prize = LotteryReward::Type;

namespace {

constexpr ui::TextStyle kHint = ui::plain(12, color::kYellow);

// Returns false, with nothing changed, for an unknown item or when the inventory refuses the
// count.
bool addToInventory(int itemId, int count) {
  Game& game = *Game::getInstance();
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(itemId);
  if (!config || !game.inventory.checkAddItem(config->createItemData(count))) return false;
  // Set before the item is added, so that an inventory popup that hears of it during the call can
  // clear the mark.
  game.inventoryNewItemFlag = true;
  game.inventory.addItem(config->createItemData(count));
  return true;
}

}  // namespace

void LotteryPopup::setLotteryId(int lotteryId) {
  const auto& lotteries = ConfigMan::getInstance()->lotteryConfigs;
  // An unknown id leaves _lottery as it was.
  if (const auto found = lotteries.find(lotteryId); found != lotteries.end()) _lottery = found->second;
}

// Needs _panel, so it can be called once initUI() has run.
void LotteryPopup::setTitleSprite(const std::string& path) {
  ui::addSprite(_panel, path, _panel->contentSize().at(anchor::kTop));
}

void LotteryPopup::initUI() {
  _panel = addPanel("ui/lottery/bg.png");
  const Vec2 center = _panel->contentSize().center();
  if (_lottery.rewards.empty()) {
    ui::addText(_panel, localized("lottery.empty"), kHint.boxed({170, 30}), center);
    // With no rewards, the message and the close button are all there is. Otherwise the close
    // button waits until the reward is shown.
    return addLotteryCloseButton();
  }

  // The button and the hint share a group, so that openGift() can remove both at once.
  Node* closedGift = ui::addGroup(_panel);
  ui::addButton(closedGift, {"ui/lottery/gift_icon.png"}, center, [this, closedGift] { openGift(closedGift); });
  ui::addText(closedGift, localized("lottery.hint"), kHint.boxed({170, 30}), {center.x, 25});
}

void LotteryPopup::addLotteryCloseButton() {
  addCloseButton(_panel, _panel->contentSize().at(anchor::kTopRight) - Vec2(10, 30));
}

void LotteryPopup::openGift(Node* closedGift) {
  // With the button gone the gift cannot be opened twice, so one popup makes one draw.
  closedGift->removeFromParent();
  ui::addEffect(_panel, "ui/lottery/effect.plist", 1, _panel->contentSize().center(), [this] { showReward(); });
}

void LotteryPopup::showReward() {
  // The drawn index is a position in probs, so rewards must have the same order and length.
  _reward = _lottery.rewards[tav::Random::i32RandomUniformSelect(_lottery.probs)];
  _askBeforeClose = true;
  ui::addSprite(_panel, "ui/lottery/gift_bg.png", _panel->contentSize().center() + Vec2(0, 10));
  // Added before the reward is examined, so that the popup can be closed even when the branches
  // below return early.
  addLotteryCloseButton();

  if (_reward.type == Prize::kProduct) return showOffer();
  if (_reward.type == Prize::kCoins) {
    // An item without an icon and a type that is not handled get no claim button.
    showCoins(_reward.param1);
  } else if (_reward.type != Prize::kItem || !showItem(saturate<int>(_reward.param1), _reward.param2)) {
    return;
  }
  addClaimButton(ui::kGreenButton, localized("lottery.take"), [this] { takeBtnCallBack(); });
}

void LotteryPopup::showCoins(int64_t amount) {
  const Vec2 center = _panel->contentSize().center();
  ui::addSprite(_panel, "ui/main/coin.png", center + Vec2(0, 20));
  ui::addText(_panel, ShowUtils::showCoin(amount), ui::bold(20, color::kYellow).within(50), center - Vec2(0, 5));
}

// The result tells the caller whether there was an icon to show; without one nothing is added.
bool LotteryPopup::showItem(int itemId, int64_t count) {
  const std::string icon = ui::itemIcon(itemId);
  if (!icon.empty()) ui::addItemPile(_panel, icon, _panel->contentSize().center() + Vec2(0, 12), count, 18, 23);
  return !icon.empty();
}

void LotteryPopup::showOffer() {
  const tav::ShopProduct* product = Offer::find(_reward.param3).product;
  if (!product) return;
  if (product->type == tav::ShopProduct::kItemPackage && !showItem(product->itemId, product->quantity)) return;
  if (product->type == tav::ShopProduct::kCoins) {
    // This comes first because the percentage read on the next line may be changed by it.
    LogicMan::getInstance()->checkDiscount();
    showCoins(percentOf(product->quantity, Game::getInstance()->discountPercent));
  }

  const float middle = _panel->contentSize().width / 2;
  addClaimButton(ui::kOrangeButton, product->price, [this] { buyBtnCallBack(); });
  ui::addSprite(_panel, "ui/lottery/off_50.png", {middle - 55, 40});
  ui::addText(_panel, localized("lottery.discount"), kHint.within(120), {middle - 35, 50, anchor::kLeft});
  listen<BoughtProductEvent>(kEventTypeBoughtProduct, [this](const BoughtProductEvent& event) {
    // The event arrives for other products too, so the id is compared. The button is marked when
    // the purchase is reported, not when it is tapped.
    if (event.product->productId == _reward.param3) markClaimed("lottery.purchased");
  });
}

void LotteryPopup::addClaimButton(const char* picture, const std::string& caption, ui::Callback callback) {
  _claim = ui::addCaptionedButton(_panel, picture, caption, ui::bold(20), {_panel->contentSize().width / 2, 26},
                                  std::move(callback));
}

void LotteryPopup::takeBtnCallBack() {
  if (_reward.type == Prize::kCoins) {
    Game::getInstance()->addCoins(_reward.param1);
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
  } else if (!addToInventory(saturate<int>(_reward.param1), saturate<int>(_reward.param2))) {
    // The button stays enabled and _askBeforeClose stays set, so the player can make room and try
    // again.
    return _claim.caption->show(localized("lottery.noroom"));
  }
  markClaimed("lottery.taken");
}

void LotteryPopup::buyBtnCallBack() {
  // Once buying has begun the popup closes without a question, whether or not the purchase goes
  // through.
  _askBeforeClose = false;
  Offer::find(_reward.param3).buy();
}

// The final state of a claim: no second tap, no question on closing, and a caption that says what
// happened.
void LotteryPopup::markClaimed(const char* textKey) {
  _askBeforeClose = false;
  _claim.item->setEnabled(false);
  _claim.caption->show(localized(textKey));
}

void LotteryPopup::closeBtnCallBack() {
  if (!_askBeforeClose) return removeFromParent();
  // The lottery stays open behind the question and goes when the confirmation arrives.
  LotteryClosePopup::open(this)->addEventListener(kEventTypeConfirm, this,
                                                  [this](tav::WEvent*) { removeFromParent(); });
}

// Of the two buttons, OK is the one whose handler here sends the confirmation. The popup knows
// nothing of the lottery beyond that event.
void LotteryClosePopup::initUI() {
  Sprite* panel = addPanel(kHintPanel);
  addHint(panel, localized("lottery.closehint"), [this] {
    // The listener removes the lottery, and with it this popup.
    const Ref<Node> self(this);
    quit();
    dispatchEvent(kEventTypeConfirm);
  });
  addCloseButton(panel, kHintClosePosition);
}
