/*
 * Shows what one species pays and offers the actions that its state allows. The frame is built
 * first and setFishId() then fills it, choosing between an unlock button and the tank buttons by
 * whether the species is open. The button handlers close the popup, change the shared Game state
 * and then dispatch an event, from which other screens such as FishPopup redraw themselves.
 */
#include "game/screens/popups/FishInfoPopup.h"

#include <utility>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/screens/common/Offer.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;
using tav::formatText;
using tav::localized;

namespace {

constexpr Size kTextBox{145, 42};

Game& game() { return *Game::getInstance(); }

void addAction(Node* panel, const char* picture, const char* textKey, float y, bool enabled, ui::Callback callback) {
  ui::addCaptionedButton(panel, picture, localized(textKey), ui::plain(16), {85, y}, std::move(callback))
      .item->setEnabled(enabled);
}

}  // namespace

void FishInfoPopup::initUI() {
  _bg = addPanel("ui/fish/fish_info_bg.png");
  addCloseButton(_bg, {165, 235});
}

void FishInfoPopup::setFishId(int fishId) {
  _fish = {fishId};
  _config = *_fish.config();
  ui::addText(_bg, description(), ui::plain(14, color::kYellow).boxed(kTextBox, HAlign::kLeft), {85, 210});
  _fish.addPortrait(_bg, {86, 144}, {115, 163});
  if (_fish.isOpen()) {
    addTankButtons(_bg);
  } else {
    addUnlocking(_bg);
  }
}

// A fish that waits for collection shows the coins alone; otherwise the text also gives the
// minutes of a period.
std::string FishInfoPopup::description() const {
  const std::string coins = ShowUtils::showCoin(_config.outputCoin);
  if (_fish.isWaiting()) return formatText(localized("fishinfopopup.collect"), coins);
  return formatText(localized("fishinfopopup.output"), coins, _config.outputMinutes);
}

void FishInfoPopup::addUnlocking(Node* panel) {
  const std::vector<int>& levelUps = ConfigMan::getInstance()->fishLevelUps;
  // The table begins with fish 2, so fish 5 reads entry 3, and a fish beyond its end shows level
  // 0. The id must be at least 2 here.
  const int level = _fish.id - 2 < std::ssize(levelUps) ? levelUps[_fish.id - 2] : 0;
  // These terms stand when the fish has neither a product nor a coin price. The button then stays
  // disabled, as the level is the one way to it.
  std::string terms = formatText(localized("fishinfopopup.lock2"), level);
  bool affordable = false;
  if (!_config.unlockProduct.empty()) {
    const tav::ShopProduct* product = Offer::find(_config.unlockProduct).product;
    // A product that the shop does not know has no price to show, so the description takes its
    // place and the button stays disabled.
    terms = product ? formatText(localized("fishinfopopup.lock"), level, product->price) : description();
    affordable = product != nullptr;
  } else if (_config.unlockCoin > 0) {
    const std::string price = formatText(localized("fishinfopopup.coin"), ShowUtils::showCoin(_config.unlockCoin));
    terms = formatText(localized("fishinfopopup.lock"), level, price);
    affordable = game().coins >= _config.unlockCoin;
  }
  ui::addText(panel, terms, ui::plain(15, {255, 0, 0}).boxed(kTextBox), {85, 80});
  addAction(panel, ui::kGreenButton, "fishinfopopup.unlockbutton", 35, affordable, [this] { unlockBtnCallBack(); });
}

void FishInfoPopup::addTankButtons(Node* panel) {
  const bool online = game().serverTimeKnown;
  const bool hasRoom = game().extraFish.empty();
  addAction(panel, ui::kBlueButton, "fishinfopopup.takeallbutton", 80, online && !hasRoom, [this] { restock({}); });
  if (_fish.isInTank()) {
    addAction(panel, ui::kGreenButton, "fishinfopopup.takebutton", 35, online, [this] {
      // Editing a copy keeps the start times of the fish that remain.
      std::map<int, int64_t> others = game().extraFish;
      others.erase(_fish.id);
      restock(std::move(others));
    });
  } else {
    addAction(panel, ui::kGreenButton, "fishinfopopup.putbutton", 35, online && hasRoom, [this] {
      // The period starts at the current server time, which is why the button needs that time to
      // be known.
      restock({{_fish.id, game().serverTime()}});
    });
  }
}

void FishInfoPopup::unlockBtnCallBack() {
  if (!_config.unlockProduct.empty()) {
    quit();
    SpecialProductRecord& record = game().specialProducts[_config.unlockProduct];
    record.type = SpecialProductRecord::kUnlockFish;
    record.data = _fish.id;
    Offer::find(_config.unlockProduct).buy();
  } else if (game().coins >= _config.unlockCoin) {
    quit();
    game().unlockedExtraFish.insert(_fish.id);
    game().addCoins(-_config.unlockCoin);
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    ExtraFishUnlockEvent unlocked(_fish.id);
    EventMan::getInstance()->dispatchEvent(&unlocked);
  }
}

// Replaces the whole map, so a caller must pass on whatever is to stay. The map is changed before
// the event, because listeners read it from Game.
void FishInfoPopup::restock(std::map<int, int64_t> fish) {
  quit();
  game().extraFish = std::move(fish);
  EventMan::getInstance()->dispatchEvent(kEventTypeExtraFishChanged);
}
