/*
 * Keeps the tank alive and turns a spin's fish food into a filling bar and falling coins. Feeding
 * is a chain of callbacks: pellets fly from the board to the player fish, the first to arrive
 * starts the bar and releases the caller, and each filled bar may drop a coin. The caller
 * therefore goes on while the bar is still moving. Apart from that, a timer adds bubbles and
 * glints, and extra fish come and go with the game's data.
 */
#include "game/screens/slot/tank/FishTank.h"

#include <algorithm>
#include <utility>

#include "core/ui/ModalLayer.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/Ui.h"
#include "game/screens/slot/presentation/SymbolEffects.h"
#include "game/screens/slot/tank/TankGeometry.h"

using namespace engine;

namespace {

// Later entries lie in front: bubbles rise before the coins but behind the fish.
enum ZOrder { kCoinsZ = 1, kBubblesZ, kExtraFishZ, kPlayerFishZ };

constexpr float kTickSeconds = 0.5F;
constexpr float kSecondsBetweenDrops = 0.5F;
constexpr int kMaxPellets = 30;

/// In [0, 1).
float randomFraction() { return static_cast<float>(tav::Random::dRandomUniform2()); }

}  // namespace

FishTank::FishTank(Node& flightLayer, std::function<void()> fishCoinCollected) : _flightLayer(flightLayer) {
  initFishUI(std::move(fishCoinCollected));
}

void FishTank::initFishUI(std::function<void()> fishCoinCollected) {
  _coins = addChild(make<TankCoins>(_flightLayer, std::move(fishCoinCollected)), kCoinsZ);
  _fishNode = addChild(make<PlayerFish>(), kPlayerFishZ);
  _fishNode->startSwimming();
  refreshExtraFishUI();
  schedule("tick", kTickSeconds, [this] { fishUpdate(); });
}

void FishTank::refreshExtraFishUI() {
  const Game& game = *Game::getInstance();
  // Until then the sprites stay as they are, so this has to be called again once the time is
  // known.
  if (!game.serverTimeKnown) return;
  const auto belongs = [&](int species) {
    return game.extraFish.contains(species) && ConfigMan::getInstance()->extraFishConfigs.contains(species);
  };

  // Walks over a copy, because erasing from the map being walked would invalidate the loop's
  // iterator. Fish that still belong are left alone and swim on.
  for (const auto& [species, fish] : std::map(_extraFishSprites)) {
    if (belongs(species)) continue;
    fish->removeFromParent();
    _extraFishSprites.erase(species);
  }
  for (const auto& [species, outputStart] : game.extraFish) {
    if (!belongs(species) || _extraFishSprites.contains(species)) continue;
    _extraFishSprites[species] = addChild(make<Fish>(species), kExtraFishZ);
    _extraFishSprites[species]->startSwimming();
  }
}

void FishTank::onExtraFishOutput(int fishId) {
  const auto found = _extraFishSprites.find(fishId);
  if (found == _extraFishSprites.end()) return;
  Fish* fish = found->second;
  // The position is read at each drop, so the coins fall from wherever the fish has swum by then.
  const Action drop = act::call([this, fish] { _coins->showCoinFall(TankCoins::kExtraFishCoin, fish->position()); });
  // The count is fixed now, before another spin can change the result. Three drops come at 0, 0.5
  // and 1 second, while the fish keeps swimming.
  fish->runAction(
      act::repeat(Game::getInstance()->result.fishCoinDrops, act::sequence({drop, act::delay(kSecondsBetweenDrops)})));
}

void FishTank::fishUpdate() {
  showBubble(make<Sprite>("ui/fish/bubble.png"), 0);
  if (const std::optional<Vec2> coin = _coins->randomRestingPlace()) {
    // The sprite starts without a picture and gets its frames from the sheet.
    ui::add(this, make<Sprite>(), {*coin, anchor::kCenter, kBubblesZ})
        ->runAction(act::sequence({act::repeat(2, ui::playSheet("ui/fish/light.plist", 1)), act::removeSelf()}));
  }
}

void FishTank::showBubble(const Ref<Node>& bubble, float margin) {
  // The bubble's own width and both margins are taken off the range, because `x` is its left edge.
  const float x = margin + randomOffset(kTankRect.size.width - bubble->contentSize().width - 2 * margin);
  // Between 3 and 6 seconds; a fraction of 0.5 gives 4.5.
  const float seconds = 3 + 3 * randomFraction();
  const Action rise = act::together({act::moveBy(seconds, {0, kTankRect.size.height}), act::scaleTo(seconds, 1.5F)});
  ui::add(this, bubble, {x, kTankRect.bottom(), anchor::kBottomLeft, kBubblesZ})
      ->runAction(act::sequence({rise, act::removeSelf()}));
}

void FishTank::showLeftFreeSpin(int spins) {
  const auto label = make<ui::Text>(std::to_string(spins), ui::bold(50, color::kYellow));
  label->runAction(act::forever(act::sequence({act::fadeTo(1, 100), act::fadeTo(1, kOpaque)})));
  // The blinking never ends by itself; it goes when the risen label removes itself.
  showBubble(label, 100);
}

void FishTank::showGenFishFoods(ReelBoard& board, PlayerFish::Meal meal, std::function<void()> onFed) {
  const std::vector<CellPosition>& cells = Game::getInstance()->result.fishFoodPositions;
  // Without food cells the bar is not touched, and the caller goes on at once.
  if (cells.empty()) {
    onFed();
    return;
  }

  ui::playSound("audio/fish_food.mp3");
  std::function<void()> feed = [this, meal, onFed = std::move(onFed)] { onFirstFishFoodFlyingEnd(meal, onFed); };
  const float seconds = effectSeconds(board.machine(), kSymbolFishFood);
  // A symbol effect without length means that nothing is thrown: the bar fills right away, and
  // `onFed` is still called.
  if (seconds == 0) {
    feed();
    return;
  }
  for (const CellPosition cell : cells) {
    Sprite* standIn = animateSymbol(board, cell, EffectOccasion::kFishFood);
    const Action showSymbol = act::call([symbol = board.spriteAt(cell)] { symbol->setVisible(true); });
    standIn->runAction(act::sequence({act::delay(seconds), showSymbol, act::removeSelf()}));
    // The exchange hands the callback to the first cell and leaves the others an empty one, so
    // that `onFed` is called once however many cells hold food.
    throwPellets(*standIn, std::exchange(feed, nullptr));
  }
}

void FishTank::throwPellets(const Sprite& source, const std::function<void()>& onFirstArrived) {
  const Vec2 target = _fishNode->foodBarPosition();
  // Bet level 3 throws 11 pellets for each cell; from level 13 on, the limit of 30 holds.
  const int pellets = std::min(2 * Game::getInstance()->betLevel + 5, kMaxPellets);
  for (int pellet = 0; pellet < pellets; ++pellet) {
    const Vec2 scatter{randomFraction() - 0.5F, randomFraction() - 0.5F};
    // The start lies within 0.3 of the symbol's width and height from its middle.
    const Vec2 start = source.position() + source.contentSize().at(scatter * 0.6F);
    std::vector<Action> flight{act::delay(0.02F * static_cast<float>(pellet)),
                               act::bezierTo(1, (start + target) * 0.1F, (start + target) * 0.7F, target)};
    // Pellet 0 has no delay and every flight takes a second, so it is the first to arrive.
    if (pellet == 0 && onFirstArrived) flight.push_back(act::call(onFirstArrived));
    flight.push_back(act::removeSelf());
    ui::addSprite(&_flightLayer, "ui/fish/fish_food.png", {start, anchor::kBottom, tav::kDecorationZOrder})
        ->runAction(act::sequence(std::move(flight)));
  }
}

void FishTank::onFirstFishFoodFlyingEnd(PlayerFish::Meal meal, const std::function<void()>& onFed) {
  _fishNode->showFishFood(meal, [this] { onFishFoodProgressFull(); });
  onFed();
}

void FishTank::onFishFoodProgressFull() {
  // The count is read when the bar is full, not when the feeding began; at zero no coin falls.
  if (Game::getInstance()->fishShowCoinCount > 0) _coins->showCoinFall(TankCoins::kOwnFishCoin, _fishNode->position());
}
