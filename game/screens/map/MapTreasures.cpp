/*
 * Brings out a chest and a shower of meteors once their rest since the last tap is over, and opens
 * a prize wheel when one is tapped. checkChest() compares the stored times with the server's
 * clock, and the tap callbacks reset those times. The two node pointers also record what is
 * already out.
 */
#include "game/screens/map/MapTreasures.h"

#include <algorithm>
#include <utility>

#include "core/util/Random.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/map/MapParts.h"
#include "game/screens/popups/ChestRoulettePopup.h"
#include "platform/engine/app/Director.h"

using namespace engine;
using namespace mapParts;

namespace {

constexpr float kMeteorSlope = 0.6F;
/// Points a second.
constexpr float kMeteorSpeed = 50;

// The random function is given the largest result wanted, so a count of 3 yields 0, 1 or 2. The
// count must be at least 1, since 0 would wrap round to the largest uint32_t.
uint32_t randomBelow(size_t count) { return tav::Random::i32RandomUniform(static_cast<uint32_t>(count) - 1); }

Ref<MenuItem> makeTreasure(const std::string& sheet, float secondsPerLoop, ui::Callback callback) {
  const Ref<Animation> animation = ui::loadAnimation(sheet, secondsPerLoop);
  // A random first frame keeps meteors that are on screen together from moving in step.
  return makeAnimatedButton(*animation, randomBelow(animation->frames.size()), std::move(callback));
}

/// Just outside the window: one in three above it, the others to its right.
Vec2 meteorStart(Size meteor) {
  const Size window = winSize();
  // The cast to int comes before the minus sign, because negating an unsigned value would wrap
  // round.
  if (randomBelow(3) == 2) return window.at({1, 1}) + Vec2(-static_cast<int>(randomBelow(100)), meteor.height / 2);
  return window.at({1, 1}) + Vec2(meteor.width / 2, -static_cast<int>(randomBelow(320)));
}

/// Where the fall meets the left or the bottom edge.
Vec2 meteorEnd(Vec2 start) { return start - Vec2(1, kMeteorSlope) * std::min(start.x, start.y / kMeteorSlope); }

}  // namespace

void MapTreasures::checkChest() {
  const Game& game = *Game::getInstance();
  const ConfigMan& tables = *ConfigMan::getInstance();
  // Without the server's time there is no telling how long either has rested.
  if (!game.serverTimeKnown) return;

  if (!_chestMenu && saturatingSub(game.serverTime(), game.chestTime) >= tables.chestInterval) {
    const auto chest = makeTreasure("ui/chest/chest.plist", 3, [this] { chestBtnCallBack(); });
    _chestMenu = addOnLandscape(this, chest, at(_world.chest));
  }
  if (!_meteors && saturatingSub(game.serverTime(), game.meteorTime) >= tables.meteorInterval) {
    _meteors = ui::addGroup(this);
    // The first meteor falls at once, and the timer adds the others a second apart.
    randomMeteor();
    _meteors->schedule("randomMeteor", 1, [this] { randomMeteor(); });
  }
}

void MapTreasures::randomMeteor() {
  const auto meteor = makeTreasure("ui/chest/meteor.plist", 0.5F, [this] { meteorBtnCallBack(); });
  const Vec2 start = meteorStart(meteor->contentSize());
  // From (480, 300) the fall reaches the left edge at (0, 12), about 560 points away, which takes
  // some 11 seconds. From (400, 120) it reaches the bottom edge at (200, 0).
  const Vec2 end = meteorEnd(start);
  addOnLandscape(_meteors, meteor, start)
      ->runAction(act::sequence({act::moveTo(distance(start, end) / kMeteorSpeed, end), act::removeSelf()}));
}

void MapTreasures::chestBtnCallBack() {
  // The next rest counts from the tap, not from the end of the wheel.
  Game::getInstance()->chestTime = Game::getInstance()->serverTime();
  dismiss(_chestMenu);
  ChestRoulettePopup::open(_popupParent, ChestRoulettePopup::kChest);
}

void MapTreasures::meteorBtnCallBack() {
  Game::getInstance()->meteorTime = Game::getInstance()->serverTime();
  dismiss(_meteors);
  ChestRoulettePopup::open(_popupParent, ChestRoulettePopup::kMeteor);
}
