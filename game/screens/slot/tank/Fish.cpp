/*
 * Moves the fish through the tank and ties the player's own fish to the level and the food. A swim
 * is an endless chain: each move picks a random target and, on arrival, starts the next. Swimming
 * runs as an action on the node, while the animated picture, its growth and its direction belong
 * to the body sprite inside, so either can change without the other. The food bar is part of the
 * player fish's content size, which in turn limits where it may swim.
 */
#include "game/screens/slot/tank/Fish.h"

#include <algorithm>
#include <cmath>

#include "core/util/Format.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/Ui.h"
#include "game/screens/slot/tank/TankGeometry.h"

using namespace engine;

namespace {

constexpr float kSwimSpeed = 20;
/// The fish keep clear of the coins on the floor.
constexpr float kFloorClearance = 25;
constexpr float kFoodBarGap = 5;
constexpr float kFillSeconds = 0.5F;

int speciesOfLevel() { return ConfigMan::getInstance()->getFishId(Game::getInstance()->level); }

/// From 1 at the first level of a species to 1.5 at its last.
float growthAt(int level) {
  constexpr int kLevelsOfLastSpecies = 11;
  constexpr float kFullGrown = 1.5F;
  int start = 0;
  int end = 0;
  ConfigMan::getInstance()->getFishShowRegion(level, start, end);
  // An end of -1 marks a region without a last level; a start of 50 then gives an end of 61.
  if (end == -1) end = start + kLevelsOfLastSpecies;
  if (level <= start) return 1;
  if (level >= end) return kFullGrown;
  // `end` is the first level past the region: from 10 to 21, level 15 gives 1.25 and level 20 the
  // full 1.5. The returns above leave only levels strictly between the two, so the divisor is at
  // least 1.
  return std::lerp(1.0F, kFullGrown, static_cast<float>(level - start) / static_cast<float>(end - 1 - start));
}

float foodPercentage() {
  const Game& game = *Game::getInstance();
  int64_t foodPerFish = 0;
  int64_t coinsPerFish = 0;
  ConfigMan::getInstance()->getFishEconomic(game.level, foodPerFish, coinsPerFish);
  // Without a positive price per fish the bar stays empty, which also avoids a division by zero.
  return foodPerFish > 0 ? static_cast<float>(game.fishFood) * 100 / static_cast<float>(foodPerFish) : 0;
}

}  // namespace

Fish::Fish(int species) : _body(addChild(make<Sprite>())) { setSpecies(species); }

void Fish::setSpecies(int species) {
  _species = species;
  const Ref<Animation> swimming = ui::loadAnimation(tav::formatText("ui/fish/fish%02d.plist", species), 1);
  _body->setFrame(swimming->frames.front());
  // Only the old animation runs on the body; the swim on the node goes on.
  _body->stopAllActions();
  _body->runAction(act::forever(act::animate(*swimming)));
  _body->setPosition({0, bodySize().height / 2});
  setContentSize(bodySize());
}

void Fish::setGrowth(float scale) { _body->setScale({std::copysign(scale, _body->scale().x), scale}); }

void Fish::startSwimming() {
  setPosition(getRandomFishPos());
  fishMove();
}

Vec2 Fish::getRandomFishPos() const {
  const float x = randomTankX(contentSize().width);
  const float headroom = kTankRect.size.height - contentSize().height - kFloorClearance;
  return {x, kTankRect.bottom() + kFloorClearance + randomOffset(headroom)};
}

void Fish::fishMove() {
  const Vec2 target = getRandomFishPos();
  // The vertical scale is never mirrored, so it holds the growth whichever way the fish faces.
  const float scale = _body->scale().y;
  _body->setScale({target.x < position().x ? scale : -scale, scale});
  // At 20 points per second, a way of 100 takes 5 seconds. A second call during a move would start
  // a second chain, so the running one must be stopped first.
  runAction(act::sequence(
      {act::moveTo(distance(position(), target) / kSwimSpeed, target), act::call([this] { fishMove(); })}));
}

PlayerFish::Meal PlayerFish::Meal::ofLastSpin() {
  return {Game::getInstance()->result.fishCoinDrops, foodPercentage()};
}

PlayerFish::PlayerFish()
    : Fish(speciesOfLevel()),
      _foodProgressBg(ui::addSprite(this, "ui/fish/fish_food_progress_bg.png", {0, 0, anchor::kBottom})),
      _foodProgress(ui::add(this, make<ProgressBar>("ui/fish/fish_food_progress.png"), {0, 0, anchor::kBottom})) {
  // The species already matches the level here, so `refreshFishUI` will set only the growth and
  // not place the bar.
  placeFoodBar();
  refreshFishUI();
}

void PlayerFish::refreshFishUI() {
  // Taken before `setSpecies`, after which the two would be equal.
  const bool changes = species() != speciesOfLevel();
  if (changes) {
    setSpecies(speciesOfLevel());
    placeFoodBar();
  }
  setGrowth(growthAt(Game::getInstance()->level));
  if (changes) {
    // The new species sets off from where the old one was, on a way of its own.
    stopAllActions();
    fishMove();
  }
}

void PlayerFish::placeFoodBar() {
  const Size bar = _foodProgressBg->contentSize();
  const float barY = bodySize().height + kFoodBarGap;
  _foodProgressBg->setPosition({0, barY});
  _foodProgress->setPosition({0, barY + 0.5});
  // Covers the fish and its bar together, so that random places leave room for both.
  setContentSize({std::max(bar.width, bodySize().width), barY + bar.height});
  showFishFood({.percentageLeft = foodPercentage()}, nullptr);
}

void PlayerFish::showFishFood(Meal meal, const std::function<void()>& onFull) {
  std::vector<Action> fills;
  // Starts from what the bar shows now: at 30 percent, a meal of 2 full bars and 40 percent runs
  // 30 to 100, 0 to 100 and 0 to 40, in 1.5 seconds.
  float from = _foodProgress->percentage();
  for (int bar = 0; bar < meal.fullBars; ++bar, from = 0) {
    fills.push_back(act::progressFromTo(kFillSeconds, from, 100));
    fills.push_back(act::call(onFull));
  }
  fills.push_back(act::progressFromTo(kFillSeconds, from, meal.percentageLeft));
  _foodProgress->runAction(act::sequence(std::move(fills)));
}
