#include "game/bonus/wheel/WheelBonusScene.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "core/util/Random.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

namespace {

constexpr float kSectorDegrees = 360.0F / WheelRule::kSectors;
constexpr uint8_t kDimmed = 150;
constexpr Color kPrizeColor{0, 255, 0};
constexpr Color kClimbColor{255, 0, 0};

/// Sector 0 lies just anticlockwise of the pointer when the wheel is at rest.
float getLabelRotation(int sector) { return -kSectorDegrees * (static_cast<float>(sector) + 0.5F) - 90; }

/// Stops short of either edge, where a player could not tell the sector from its neighbour.
float getResultRotation(int sector) {
  return kSectorDegrees * static_cast<float>(sector) + 2 + 18 * static_cast<float>(tav::Random::dRandomUniform2());
}

}  // namespace

WheelBonusScene::WheelBonusScene(const WheelTheme& theme)
    : _theme(theme),
      _rule(ConfigMan::getInstance()->rouletteProbs, ConfigMan::getInstance()->roulettePayout, betTimes(1)) {}

bool WheelBonusScene::init(const BonusConfig* config) {
  const auto resume = [this](const BonusPlay& kept) {
    int climbs = 0;
    int stoppedAt = -1;
    for (size_t spin = 0; spin < kept.picks.size(); ++spin) {
      const BonusPick& pick = kept.picks[spin];
      const bool isLast = spin + 1 == kept.picks.size();
      if (pick.choice < 0 || pick.choice >= WheelRule::kSectors) return false;
      if (pick.shown == WheelRule::kClimb) {
        ++climbs;
      } else if (isLast) {
        stoppedAt = pick.choice;
      } else {
        return false;
      }
    }
    // A game that cannot go on leaves the wheel as it was dealt anew.
    WheelRule rule = _rule;
    if (!rule.resume(climbs, kept.deal)) return false;
    // The prize that a spin stopped on stands on the wheel as it was when the wheel turned, and its weight drew it.
    if (stoppedAt >= 0) {
      const int prizeClass = rule.classOf(stoppedAt);
      if (prizeClass != kept.picks.back().shown || !rule.canStopOn(prizeClass)) return false;
    }
    _rule = std::move(rule);
    _stoppedAt = stoppedAt;
    return true;
  };
  if (!resumeKept(config, resume)) return false;
  return BonusScene::init(config);
}

std::vector<int> WheelBonusScene::keptDeal() const { return {_rule.classes().begin(), _rule.classes().end()}; }

int64_t WheelBonusScene::replayedWin() const {
  return _stoppedAt < 0 ? 0 : _rule.getCoinReward(_rule.classOf(_stoppedAt));
}

void WheelBonusScene::initUI() {
  const float middle = contentSize().width / 2;
  Node* controls = ui::addLayoutRoot(this);
  controls->setZOrder(2);
  _playItem = ui::addButton(controls, {picture("play_btn_on.png"), picture("play_btn_off.png")}, {275, 45},
                            [this] { playBtnCallBack(); });
  ui::addText(controls, tav::localized("roulette.play"), ui::bold(20).within(60), {272, 48});
  initRoulette();
  ui::addSprite(controls, picture("pointer.png"), {middle, 430, anchor::kTop});
  ui::addSprite(controls, picture("top.png"), {middle, 455});
  addWinLabels(controls, "roulette.win", 155);

  // A game that was cut off while the wheel turned shows where it stopped, and pays that.
  if (_stoppedAt >= 0) {
    _playItem->setEnabled(false);
    _roulette->setRotation(getResultRotation(_stoppedAt));
    rotationEnd(_rule.classOf(_stoppedAt));
  }
}

void WheelBonusScene::initRoulette() {
  const Vec2 center = contentSize().center();
  _roulette = ui::addSprite(this, picture("roulette.png"), {center, anchor::kCenter, 1});
  ui::addSprite(this, picture("roulette_center.png"), {center, anchor::kCenter, 1});
  _bg = ui::addSprite(this, background(), center);
  initLevel();
}

void WheelBonusScene::initLevel() {
  _playItem->setEnabled(true);
  _roulette->removeAllChildren();
  _roulette->setRotation(std::fmod(_roulette->rotation(), 360.0F));
  for (int sector = 0; sector < WheelRule::kSectors; ++sector) {
    ui::add(_roulette, makeSectorText(_rule.classOf(sector)), _roulette->contentSize().center())
        ->setRotation(getLabelRotation(sector));
  }
}

/// Laid out along the x axis, with the wheel's centre at the origin.
Ref<Node> WheelBonusScene::makeSectorText(int prizeClass) const {
  constexpr float kLength = 74;
  constexpr float kClimbLength = 66;
  auto text = make<Node>();
  if (prizeClass == WheelRule::kClimb) {
    ui::addSprite(text.get(), "ui/roulette/higherlevel.png", {0, 0, anchor::kLeft});
    ui::addText(text.get(), tav::formatText(tav::localized("roulette.higherlevel"), 10),
                ui::bold(18, kClimbColor).within(kClimbLength), {70, 0, anchor::kLeft});
  } else {
    // The caption stands 9 points from the sector's middle rather than 7, where the tallest amounts crowded it.
    const float size = 12 + static_cast<float>(prizeClass) * 4 / 3;
    ui::addText(text.get(), tav::localized("roulette.coin"), ui::plain(13), {100, -9});
    ui::addText(text.get(), ShowUtils::showCoin(_rule.getCoinReward(prizeClass), "$"),
                ui::bold(size, kPrizeColor).within(kLength), {100, 7});
  }
  return text;
}

std::string WheelBonusScene::background() const {
  return _theme.backgroundStem + std::to_string(_rule.wheelLevel() + 1) + ".jpg";
}

void WheelBonusScene::playBtnCallBack() {
  ui::playSound("audio/roulette_spin_bg.mp3");
  _playItem->setEnabled(false);
  const int sector = _rule.spin();
  const int resultClass = _rule.classOf(sector);
  // The spin is kept as it is drawn, and the level that it climbs to is dealt at once.
  if (resultClass == WheelRule::kClimb) _rule.climb();
  keepPick({sector, resultClass});
  const float degrees = 3 * 360 - _roulette->rotation() + getResultRotation(sector);
  _roulette->runAction(act::sequence(
      {act::rotateBy(4, degrees, ease::expoInOut), act::call([this, resultClass] { rotationEnd(resultClass); })}));
}

void WheelBonusScene::rotationEnd(int resultClass) {
  if (resultClass == WheelRule::kClimb) {
    return _bg->runAction(act::sequence({act::fadeTo(1, kDimmed), act::call([this] { bgFadeOutEnd(); })}));
  }
  ui::playSound("audio/roulette_win.mp3");
  const int64_t win = _rule.getCoinReward(resultClass);
  showWin(win, "$");
  setWinCoin(win, true);
  endGameAfter(3);
}

void WheelBonusScene::bgFadeOutEnd() {
  _bg->setImage(background());
  const Action blink = act::sequence({act::fadeTo(0.4F, kDimmed), act::fadeTo(0.4F, kOpaque)});
  _bg->runAction(act::sequence({act::repeat(3, blink), act::call([this] { initLevel(); })}));
}
