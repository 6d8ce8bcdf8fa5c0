/*
 * Builds a prize wheel for one of two kinds, draws the prize by weight and then turns the wheel to
 * match it. One payout index ties the steps together: it picks the amount, the sector to stop at
 * and the number of flying icons. Control runs in a chain from the button to the spin, from the
 * spin to the icons, and from the last icon to the removal of the popup. The level and coins noted
 * at the spin are compared again later, to decide which events the rest of the game must hear.
 */
#include "game/screens/popups/ChestRoulettePopup.h"

#include <algorithm>

#include "core/res/Localization.h"
#include "core/util/Random.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/CoinFlight.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;
using catalogue::ChestSector;
using catalogue::kChestSectors;

namespace {

struct Look {
  std::string artStem;
  const char* icon;
  const char* prizeKey;
  Color textColor;
  /// The display that the icons fly to.
  Vec2 counter;
};

// Any kind other than kChest gets the meteor's look, so a third kind would need a branch of its
// own here.
Look lookOf(ChestRoulettePopup::Kind kind) {
  if (kind == ChestRoulettePopup::kChest) {
    return {"ui/chest/chest_", "ui/chest/coin.png", "roulette.coin", color::kYellow, {4, 460}};
  }
  return {"ui/chest/meteor_", "ui/chest/exp.png", "roulette.exp", {0, 0, 255}, {187, 460}};
}

constexpr float kSpinSeconds = 4;
constexpr float kLabelRadius = 60;
constexpr float kLabelWidth = 50;

/// Brings some point of the middle third of the payout's sector to the pointer.
float drawSpinAngle(int payout) {
  // The pointer is at three o'clock, and the sectors are measured from twelve.
  constexpr int kFourTurnsAndAQuarter = 1530;
  // The search result is dereferenced at once, so a payout that can be drawn must have a sector in
  // the table.
  const ChestSector& sector = *std::ranges::find(kChestSectors, payout, &ChestSector::payout);
  const int from = sector.start;
  const int to = sector.start + sector.width;
  // Staying in the middle third keeps the pointer clear of the borders between sectors. A sector
  // from 90 to 150 gives the bounds 60 + 50 = 110 and 30 + 100 - 1 = 129, so the wheel turns by at
  // least 1530 + 110 = 1640 degrees.
  return static_cast<float>(kFourTurnsAndAQuarter +
                            tav::Random::i32RandomUniform(2 * from / 3 + to / 3, from / 3 + 2 * to / 3 - 1));
}

}  // namespace

// The amounts are loaded before the wheel is labelled, because addSectorLabel() indexes _amounts
// by payout.
void ChestRoulettePopup::initUI() {
  const int level = Game::getInstance()->level;
  if (_kind == kChest) {
    ConfigMan::getInstance()->getChestPayout(level, _amounts);
  } else {
    ConfigMan::getInstance()->getMeteorPayout(level, _amounts);
  }

  const std::string stem = lookOf(_kind).artStem;
  const Vec2 center = contentSize().center();
  addPanel(stem + "bg.png");
  _wheel = ui::addSprite(this, stem + "roulette.png", center + Vec2(-35, -10));
  ui::addSprite(this, stem + "indicator.png", center + Vec2(-15, -10));
  for (size_t i = 0; i < std::size(kChestSectors); ++i) {
    // The amount's type grows with the place in the table: 12 for the first sector, 14.4 for the
    // fourth.
    addSectorLabel(kChestSectors[i], 12 + 0.8F * static_cast<float>(i));
  }

  const auto button = ui::makeButton({"ui/chest/collect_btn_up.png", "ui/chest/collect_btn_down.png"},
                                     [this] { collectBtnCallBack(); });
  _collectButton = ui::addInMenu(this, button, {260, 130});
  ui::addText(this, tav::localized("chest.collect"), ui::bold(18).within(66), {260, 130});
}

void ChestRoulettePopup::addSectorLabel(const ChestSector& sector, float amountFontSize) {
  const Look look = lookOf(_kind);
  const int64_t amount = _amounts[sector.payout];

  // The group's x axis runs outwards along the middle of the sector.
  Node* group = ui::add(_wheel, make<Node>(), _wheel->contentSize().center());
  // This mirrors drawSpinAngle(). For a sector whose middle is at 120 the group is turned by -210;
  // a spin of 1530 + 120 = 1650 leaves 1440, four whole turns, so the winning label ends upright,
  // pointing at three o'clock.
  group->setRotation(-static_cast<float>(90 + sector.start + sector.width / 2));
  // A point further apart than 14, so that the largest amount keeps clear of its name.
  constexpr float kHalfGap = 7.5F;
  const Label* name = ui::addText(group, tav::localized(look.prizeKey),
                                  ui::plain(13, look.textColor).within(kLabelWidth), {kLabelRadius, -kHalfGap});
  const Label* number =
      ui::addText(group, _kind == kChest ? ShowUtils::showCoin(amount, "$") : std::to_string(amount),
                  ui::bold(amountFontSize, look.textColor).within(kLabelWidth), {kLabelRadius, kHalfGap});
  const auto icon = make<Sprite>(look.icon);
  // The icon's centre goes half of this combined width past the label's. With text 40 wide and an
  // icon 16 wide that is 60 + 28 + 2 = 90, which leaves a gap of 2 between them.
  const float width = std::max(name->contentSize().width, number->contentSize().width) + icon->contentSize().width;
  ui::add(group, icon, {kLabelRadius + width / 2 + 2, 0});
}

void ChestRoulettePopup::collectBtnCallBack() {
  ui::playSound("audio/roulette_spin_bg.mp3");
  // Nothing here enables the button again, since another tap would draw and grant a second prize.
  _collectButton->setEnabled(false);

  const ConfigMan& tables = *ConfigMan::getInstance();
  const auto payout =
      static_cast<int>(tav::Random::i32RandomUniformSelect(_kind == kChest ? tables.chestProbs : tables.meteorProbs));
  Game& game = *Game::getInstance();
  // Both values must be noted before the grant: gainExp() can change them, and announcePrize() and
  // finish() look for exactly that change.
  _levelAtSpin = game.level;
  _coinsAtSpin = game.coins;
  if (_kind == kChest) {
    game.addCoins(_amounts[payout]);
  } else {
    game.gainExp(_amounts[payout]);
  }

  _wheel->runAction(act::sequence({act::rotateBy(kSpinSeconds, drawSpinAngle(payout), ease::expoInOut),
                                   act::call([this, payout] { flyIcons(payout); })}));
}

void ChestRoulettePopup::flyIcons(int payout) {
  const Look look = lookOf(_kind);
  // Higher payout indices send more icons: 10 for payout 0 and 22 for payout 3.
  const CoinFlight flight{.picture = look.icon,
                          .count = 4 * payout + 10,
                          .source = {{165, 250}, {70, 20}},
                          .target = look.counter,
                          .onFirstLanded = [this] { announcePrize(); },
                          .onLastLanded = [this] { finish(); }};
  flight.launch(this);
}

void ChestRoulettePopup::announcePrize() const {
  EventMan* events = EventMan::getInstance();
  if (_kind == kMeteor) events->dispatchEvent(kEventTypeExpChanged);
  // Experience can bring coins along with it, so a meteor also reports coins when the balance
  // differs from the one at the spin.
  if (_kind == kChest || Game::getInstance()->coins != _coinsAtSpin) events->dispatchEvent(kEventTypeCoinChanged);
}

void ChestRoulettePopup::finish() {
  // Removal may drop the last other reference, and the members are still read below.
  const Ref<Node> keepAlive(this);
  removeFromParent();
  const int level = Game::getInstance()->level;
  if (_kind != kMeteor || level == _levelAtSpin) return;
  // The event is sent after the popup has left its parent. It lives on the stack, so a listener
  // must not keep its address.
  LevelUpEvent event(LogicMan::getInstance()->calculateUnlockedSlots(), _levelAtSpin, level);
  EventMan::getInstance()->dispatchEvent(&event);
}
