/*
 * Lays out a scrolling wall of tanks, one for each species that the tuning describes, and keeps
 * the time badges current. Building a tank records its slot node and time label by species, and
 * the event handlers find them again through those maps. An unlock redraws a single tank, while a
 * change of the extra fish or the passing of a second refreshes the capacity and the badges.
 */
#include "game/screens/popups/FishPopup.h"

#include <algorithm>

#include "core/res/Localization.h"
#include "core/ui/PagedScrollView.h"
#include "core/ui/ScrollControls.h"
#include "core/util/Format.h"
#include "game/data/Coins.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/popups/FishInfoPopup.h"

using namespace engine;
using tav::localized;

namespace {

constexpr Size kShelf{265, 101};
constexpr Size kView{265, 398};
constexpr int kShelvesInView = 4;
constexpr int kTanksPerShelf = 3;
/// The level's own fish and one more.
constexpr int kCapacity = 2;

// The fish must be in the tank, since at() throws for one that is not. The unknown server time is
// tested first because no remaining time can be worked out without it.
std::string outputText(FishSpecies fish) {
  const Game& game = *Game::getInstance();
  if (!game.serverTimeKnown) return localized("map.offline");
  if (fish.isWaiting() || !fish.config()) return localized("fishpopup.waitcollect");

  // A start of 1000 and 30 minutes give 2800, so at server time 2500 there are 300 seconds left.
  // The minutes are widened before the multiplication, and a time already past shows as 0.
  const int64_t due = saturatingAdd(game.extraFish.at(fish.id), int64_t{fish.config()->outputMinutes} * 60);
  const int64_t left = std::max<int64_t>(0, saturatingSub(due, game.serverTime()));
  return ShowUtils::showTime(left, /*withHours=*/false);
}

}  // namespace

void FishPopup::initUI() {
  Sprite* panel = addPanel("ui/fish/fish_popup_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, localized("fishpopup.title"), ui::bold(20).within(120), {width / 2, height - 18});
  _capacity = ui::addText(panel, "", ui::bold(18), {33, 453});
  ui::addButton(panel, {"ui/main/shop_btn_on.png"}, {70, 455}, [this] {
    quit();
    LogicMan::getInstance()->chooseAndOpenShop();
  });
  addShelves(panel);
  addCloseButton(panel, {300, 440});
  // This needs _capacity and the time labels, so it follows addShelves().
  showTankState();

  listen<ExtraFishUnlockEvent>(kEventTypeExtraFishUnlocked, [this](const auto& event) { showSpecies(event.fishId); });
  listen<tav::WEvent>(kEventTypeExtraFishChanged, [this](const auto&) { showTankState(); });
  listen<tav::WEvent>(kEventTypeTickSecond, [this](const auto&) { showTankState(); });
}

void FishPopup::addShelves(Node* panel) {
  // The first species has no entry among the level-ups, hence the one added.
  const int species = static_cast<int>(ConfigMan::getInstance()->fishLevelUps.size()) + 1;
  // Rounds up, with enough shelves to fill the view: 13 species need (13 + 2) / 3 = 5, while 7
  // still get 4.
  const int shelves = std::max(kShelvesInView, (species + kTanksPerShelf - 1) / kTanksPerShelf);
  auto* view = ui::add(panel, tav::PagedScrollView::create(tav::ScrollOrientation::kVertical, shelves, kShelf, kView),
                       {28, 29, anchor::kBottomLeft});
  // With five shelves the range is -1 to 0; with four it is empty and nothing scrolls.
  view->setScrollRange(kShelvesInView - shelves, 0, true);

  Node* content = view->container();
  for (int shelf = 0; shelf < shelves; ++shelf) {
    ui::addSprite(content, "ui/fish/fish_layer_bg.jpg",
                  {kShelf.width / 2, kView.height - (shelf + 0.5) * kShelf.height});
  }
  for (int fishId = 1; fishId <= species; ++fishId) {
    if (!FishSpecies{fishId}.config()) continue;
    // The place follows from the id, so a species missing from the tuning leaves a gap and does
    // not shift the others. Fish 5 lands on shelf 1, place 1, at (140.5, 236.5).
    const auto [shelf, place] = std::div(fishId - 1, kTanksPerShelf);
    const Vec2 position{55.5 + 85 * place, 337.5 - kShelf.height * shelf};
    const auto openInfo = ui::withClick([this, fishId] {
      // The tuning is asked again at the tap, because setFishId() dereferences the config.
      if (FishSpecies{fishId}.config()) FishInfoPopup::open(this)->setFishId(fishId);
    });
    ui::addInMenu<tav::ScrollMenu>(content, ui::makeButton({"ui/fish/tank_bg.png"}, openInfo), position);
    _slotNodes[fishId] = ui::add(content, make<Node>(), position);
    showSpecies(fishId);
  }
}

void FishPopup::showSpecies(int fishId) {
  // An unlock event may name a fish without a tank, and indexing the map would then insert a null
  // node.
  if (!_slotNodes.contains(fishId)) return;
  Node* slot = _slotNodes[fishId];
  // This also drops the old badge with its label, so _timeLabels must get the new label before
  // showTankState() runs again.
  slot->removeAllChildren();
  FishSpecies{fishId}.addPortrait(slot, {-6, 0}, {20, 16});

  Sprite* badge = ui::addSprite(slot, "ui/fish/time_bg.png", {18, -25});
  badge->setScale(1.2F);
  // Hidden until the next showTankState() decides, at the latest on the next tick.
  badge->setVisible(false);
  _timeLabels[fishId] = ui::addText(badge, "", ui::plain(12).within(44), badge->contentSize().center());
  _timeLabels[fishId]->setScale(0.8F);
}

void FishPopup::showTankState() {
  const Game& game = *Game::getInstance();
  // The level's own fish counts as one. While the server time is unknown, extra fish are left out
  // and the text is 1/2.
  _capacity->show(tav::formatText("%d/%d", 1 + (game.serverTimeKnown ? game.extraFish.size() : 0), kCapacity));
  for (const auto& [fishId, label] : _timeLabels) {
    const FishSpecies fish{fishId};
    label->parent()->setVisible(fish.isInTank());
    if (fish.isInTank()) label->show(outputText(fish));
  }
}
