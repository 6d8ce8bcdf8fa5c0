/*
 * Runs the free bonus as a switch between two groups: a countdown and a collect button.
 * bonusUpdate() runs every second, first to count down and then, once the wait is over, to refresh
 * the amount and add sparkles. Only collectBtnCallBack() goes back to the countdown, after which
 * it sends coins flying to the status bar.
 */
#include "game/screens/map/TimedBonus.h"

#include <utility>

#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "core/util/Random.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/CoinFlight.h"
#include "game/screens/common/ShowUtils.h"
#include "platform/engine/app/Director.h"

using namespace engine;

namespace {

constexpr char kCollectUp[] = "ui/map/collect_btn_on.png";
constexpr char kCollectDown[] = "ui/map/collect_btn_off.png";
constexpr char kTimerBackground[] = "ui/map/bonus_time_bg.png";
constexpr Color kTitleColor{114, 93, 29};
constexpr uint32_t kMostSparkles = 5;
constexpr int kHour = 3600;

// Both points lie on the window's vertical middle line, at one and two thirds of the sum of the
// two heights: 24 and 300 give 108 and 216.
std::array<Vec2, 2> throughTheMiddle(Vec2 start, Vec2 target) {
  const float middle = winSize().width / 2;
  const float third = (start.y + target.y) / 3;
  return {Vec2(middle, third), Vec2(middle, 2 * third)};
}

}  // namespace

TimedBonus::TimedBonus(NightLook& nightLook, std::function<void()> onFirstCoinFlyingEnd)
    : _onFirstCoinFlyingEnd(std::move(onFirstCoinFlyingEnd)) {
  _collectGroup = ui::addGroup(this);
  _collectGroup->setVisible(false);
  const auto collect = ui::makeButton({kCollectUp, kCollectDown}, [this] { collectBtnCallBack(); });
  ui::addInMenu(_collectGroup, collect, {3, 3, anchor::kBottomLeft});
  nightLook.add(collect->normalImage(), kCollectUp, "ui/map/collect_btn_night_on.png");
  nightLook.add(collect->selectedImage(), kCollectDown, "ui/map/collect_btn_night_off.png");
  // The sparkles glint on the button, beneath its texts, which they would otherwise cover.
  _sparkleLayer = ui::addGroup(_collectGroup);
  // A point above where it was meant to stand, where the Chinese title sat too close over the amount.
  ui::addText(_collectGroup, tav::localized("map.bonus"), ui::bold(11, kTitleColor).within(70), {69, 33});
  _amountLabel = ui::addText(_collectGroup, "0", ui::bold(18, color::kYellow).within(75), {69, 19});

  _timerGroup = ui::addGroup(this);
  nightLook.add(ui::addSprite(_timerGroup, kTimerBackground, {3, 3, anchor::kBottomLeft}), kTimerBackground);
  // This text stays until the server's time is known, as bonusUpdate() returns before it touches
  // the label.
  _timerLabel = ui::addText(_timerGroup, tav::localized("map.offline"), ui::bold(17).within(75), {71, 24});

  ui::addSprite(this, "ui/map/bonus_coin.png", {5, 5, anchor::kBottomLeft});

  // Sets the right state at once instead of after the timer's first second.
  bonusUpdate();
  schedule("bonusUpdate", 1, [this] { bonusUpdate(); });
}

void TimedBonus::bonusUpdate() {
  const Game& game = *Game::getInstance();
  if (!game.serverTimeKnown) return;
  if (_collectGroup->isVisible()) {
    showAmount();
    addSparkles();
    return;
  }

  const int wait = ConfigMan::getInstance()->getBonusCollectableInterval(game.level);
  // A bonus time of 1000 and a wait of 900 leave 400 seconds at server time 1500. The saturating
  // sums keep extreme times from overflowing.
  const int64_t left = saturatingSub(saturatingAdd(game.bonusTimeV2, wait), game.serverTime());
  // The format follows the whole wait, not what is left, so it does not change when a long
  // countdown drops below an hour.
  if (left > 0) return _timerLabel->show(ShowUtils::showTime(left, /*withHours=*/wait >= kHour));
  _timerGroup->setVisible(false);
  _collectGroup->setVisible(true);
  showAmount();
}

void TimedBonus::showAmount() { _amountLabel->show(ShowUtils::showCoin(LogicMan::getInstance()->accruedBonus())); }

void TimedBonus::addSparkles() {
  // The remainder is 0 to 4, so 1 to 5 sparkles are added, each starting half a second after the
  // one before.
  const uint32_t count = 1 + tav::Random::i32RandomUniform() % kMostSparkles;
  for (uint32_t i = 0; i < count; ++i) {
    ui::add(_sparkleLayer, make<Sprite>(), tav::ClientUtils::randomPos({{10, 10}, {50, 28}}))
        ->runAction(act::sequence(
            {act::delay(0.5F * static_cast<float>(i)), ui::playSheet("ui/fish/light.plist", 1), act::removeSelf()}));
  }
}

void TimedBonus::collectBtnCallBack() {
  ui::playSound("audio/collect_bonus.mp3");
  LogicMan::getInstance()->collectBonus();
  // The button must be hidden before bonusUpdate() runs, or that would take its early return and
  // leave the countdown's text as it was. The bonus is collected earlier still, so that the update
  // reads the game's values as they are afterwards.
  _collectGroup->setVisible(false);
  _timerGroup->setVisible(true);
  bonusUpdate();

  const CoinFlight flight{.picture = "ui/main/coin.png",
                          .count = 2 * Game::getInstance()->level + 10,
                          .source = {{10, 10}, {70, 28}},
                          .target = {4, winSize().height - 20},
                          .course = throughTheMiddle,
                          .onFirstLanded = _onFirstCoinFlyingEnd};
  flight.launch(parent());
}
