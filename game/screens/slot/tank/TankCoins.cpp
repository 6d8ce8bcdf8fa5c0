/*
 * Drops coins into the tank, keeps a limited number on its floor and sends them to the counter
 * when one is tapped. Every coin is a small menu of its own, listed from the start of its fall
 * until it is collected or has sunk through the floor. A tap on one collects the whole list,
 * including coins still falling. The flying copies live on another layer, so the originals can be
 * removed at once.
 */
#include "game/screens/slot/tank/TankCoins.h"

#include <algorithm>
#include <utility>

#include "core/ui/AnimationMan.h"
#include "core/ui/ModalLayer.h"
#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/Ui.h"
#include "game/screens/slot/tank/TankGeometry.h"

using namespace engine;

namespace {

constexpr size_t kMaxRestingCoins = 40;
constexpr float kFallSpeed = 30;
constexpr float kFlightSpeed = 150;
constexpr float kTumbleSeconds = 0.8F;
constexpr Vec2 kCoinCounter{25, 323};

enum ZOrder { kPassingZ, kRestingZ };

// If no random animation can be made from the sheet, the ordinary one is used for the same
// duration.
Ref<Animation> tumbling(const std::string& sheet) {
  const Ref<Animation> shuffled = tav::AnimationMan::createRandomAnimation(sheet);
  if (!shuffled) return ui::loadAnimation(sheet, kTumbleSeconds);
  shuffled->setDuration(kTumbleSeconds);
  return shuffled;
}

}  // namespace

TankCoins::TankCoins(Node& flightLayer, std::function<void()> fishCoinCollected)
    : _flightLayer(flightLayer), _fishCoinCollected(std::move(fishCoinCollected)) {
  restoreCoins();
}

void TankCoins::restoreCoins() {
  const Game* game = Game::getInstance();
  const auto uncollected = [game] { return game->fishShowCoinCount + game->extraFishShowCoinCount; };
  std::vector<Action> drops;
  for (int coin = 0; coin < uncollected(); ++coin) {
    const char* sheet = coin < game->fishShowCoinCount ? kOwnFishCoin : kExtraFishCoin;
    // The delays add up, because they stand in one sequence: the coin with index 4 falls after
    // 0.02 * (0 + 1 + 2 + 3 + 4) = 0.2 seconds.
    drops.push_back(act::delay(0.02F * static_cast<float>(coin)));
    drops.push_back(act::call([this, sheet, uncollected] {
      // Asked again when the drop is due, since the coins may have been collected in the meantime.
      if (uncollected() > 0) showCoinFall(sheet, std::nullopt);
    }));
  }
  runAction(act::sequence(std::move(drops)));
}

void TankCoins::showCoinFall(const std::string& sheet, std::optional<Vec2> from) {
  ui::playSound("audio/fish_gold.mp3");
  const Ref<Animation> animation = tumbling(sheet);
  const Ref<SpriteFrame> face = animation->frames.front();
  const Size size = face->size();
  const Vec2 start = from ? *from : Vec2(randomTankX(size.width), kTankRect.top() - size.height / 2);
  // Decided before the fall, and coins still in motion count too: with 39 listed the new one will
  // rest, with 40 it will pass through.
  const bool rests = _fishCoins.size() < kMaxRestingCoins;

  const auto item = make<MenuItemImage>(make<Sprite>(face), make<Sprite>(face), nullptr, [this] { collectFishCoin(); });
  Node* menu = ui::addInMenu(this, item, {start, anchor::kCenter, rests ? kRestingZ : kPassingZ})->parent();
  Sprite* sprite = item->normalImage();
  _fishCoins.push_back({menu, sprite});
  sprite->runAction(act::forever(act::animate(*animation)));

  // A coin 20 high comes to rest with its middle 10 above the floor, or sinks to 10 below it,
  // where it is wholly past the edge.
  const Vec2 end(start.x, kTankRect.bottom() + (rests ? size.height : -size.height) / 2);
  const auto land = [this, menu, sprite, rests, face] {
    if (rests) {
      sprite->stopAllActions();
      sprite->setFrame(face);
    } else {
      // The entry must go with the menu, or the list would keep a pointer to a removed node.
      std::erase_if(_fishCoins, [menu](const Coin& coin) { return coin.menu == menu; });
      menu->removeFromParent();
    }
  };
  menu->runAction(act::sequence({act::moveTo(distance(start, end) / kFallSpeed, end), act::call(land)}));
}

std::optional<Vec2> TankCoins::randomRestingPlace() const {
  if (_fishCoins.empty()) return std::nullopt;
  // New coins are appended, so those still falling are mostly at the end and are cut off there: of
  // 5 coins with the last 2 moving, 3 remain. One candidate is always kept, so the modulus is
  // never zero.
  size_t candidates = _fishCoins.size();
  while (candidates > 1 && _fishCoins[candidates - 1].menu->hasActions()) --candidates;
  return _fishCoins[tav::Random::systemRandom() % candidates].menu->position();
}

void TankCoins::collectFishCoin() {
  ui::playSound("audio/collect_fish_gold.mp3");
  LogicMan::getInstance()->collectFishCoin();

  // Sorted into the order of arrival, as all fly at the same speed: 150 points take 1 second, 300
  // take 2.
  std::ranges::stable_sort(_fishCoins, {},
                           [](const Coin& coin) { return distance(coin.menu->position(), kCoinCounter); });
  // The list is emptied first, so that coins dropped from now on start a new count.
  for (const Coin& coin : std::exchange(_fishCoins, {})) {
    const Vec2 start = coin.menu->position();
    const Vec2 sum = start + kCoinCounter;
    const Action flight =
        act::bezierTo(distance(start, kCoinCounter) / kFlightSpeed, sum * 0.6F, sum * 0.4F, kCoinCounter);
    // The copy takes over the frame the coin shows now, which must be read before the menu is
    // removed.
    ui::add(&_flightLayer, make<Sprite>(coin.sprite->frame()), {start, anchor::kCenter, tav::kDecorationZOrder})
        ->runAction(act::sequence({flight, act::call(_fishCoinCollected), act::removeSelf()}));
    coin.menu->removeFromParent();
  }
}
