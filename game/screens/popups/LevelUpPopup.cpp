/*
 * Compares the tuning of the old level with that of the new one and lists the differences as a
 * grid of rewards. RewardLine sets the pictures and texts of one entry side by side, and a shared
 * counter hands out the grid places. Closing passes control back to LogicMan, along with whether
 * new slots were unlocked.
 */
#include "game/screens/popups/LevelUpPopup.h"

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "game/data/GameConfig.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "services/device/RateHelper.h"

using namespace engine;

namespace {

constexpr CharMap kLevelDigits{"ui/main/level_digit_big.png", {33, 38}};
constexpr Color kRewardColor{254, 195, 10};

/// One reward: pictures and texts that follow one another from left to right.
class RewardLine {
 public:
  // The start is the left edge of the line. Children are anchored at their left, so _next is where
  // the following one begins.
  RewardLine(Node* panel, Vec2 start) : _panel(panel), _next(start) {}

  RewardLine& icon(const std::string& file, float gap = 0) {
    _next.x += gap;
    return pass(ui::addSprite(_panel, file, {_next, anchor::kLeft}));
  }
  RewardLine& text(const std::string& text, float width) {
    return pass(ui::addText(_panel, text, ui::bold(14, kRewardColor).within(width), {_next, anchor::kLeft}));
  }

 private:
  RewardLine& pass(const Node* node) {
    // The advance is the width of the node just added, so a short amount pulls its unit closer.
    _next.x += node->contentSize().width;
    return *this;
  }

  Node* _panel;
  Vec2 _next;
};

// The fish figures of one level, fetched on construction through reference parameters, so that two
// levels can be compared field by field.
struct FishEconomy {
  int64_t foodPerFish = 0;
  int64_t coinsPerFish = 0;

  explicit FishEconomy(int level) { ConfigMan::getInstance()->getFishEconomic(level, foodPerFish, coinsPerFish); }
};

bool isRaised() {
  const int platform = gameConfig().releasePlatform;
  return platform == tav::ReleasePlatform::kAppStore || platform == tav::ReleasePlatform::kGooglePlay;
}

}  // namespace

// Two columns, 85 apart, with rows 32 apart going down. Index 3 is column 1, row 1: (30 + 85, 54 -
// 32) = (115, 22).
Vec2 LevelUpPopup::getRewardShowPos(int index) { return {30 + 85 * (index % 2), 54 - 32 * (index / 2)}; }

void LevelUpPopup::initUI() {
  Sprite* panel = addPanel("ui/main/levelup_bg.png");
  if (isRaised()) panel->setPosition(panel->position() + Vec2(0, 40));
  const float width = panel->contentSize().width;
  addCloseButton(panel, {width - 40, 170});

  const Sprite* plate = ui::addSprite(panel, "ui/main/levelup_level_bg.png", {width / 2, 130});
  // The plate is centred, so half of the width it leaves free is its left edge. On a panel 300
  // wide a plate of 60 starts at 120, and the caption ends at 118.
  const float plateLeft = (width - plate->contentSize().width) / 2;
  ui::addText(panel, tav::localized("levelup.level"), ui::bold(12, color::kYellow),
              {plateLeft - 2, 128, anchor::kRight});
  ui::addDigits(panel, std::to_string(_newLevel), kLevelDigits, {width / 2, 130});
  addRewards(panel);
}

void LevelUpPopup::addRewards(Node* panel) const {
  int shown = 0;
  // A place is used up when a line is started, so a reward that is skipped leaves no hole in the
  // grid.
  const auto nextLine = [&] { return RewardLine(panel, getRewardShowPos(shown++)); };
  const auto addFishLine = [&](const char* icon, int64_t amount, const char* unit) {
    nextLine().icon(icon).text(ShowUtils::showCoin(amount), 42).icon(unit, 1);
  };

  if (const int coins = ConfigMan::getInstance()->getRewardCoin(_newLevel); coins >= 1) {
    nextLine().icon("ui/main/levelup_coin.png").text(ShowUtils::showCoin(coins), 56);
  }
  // The line appears when the highest bet differs between the levels, which many level-ups may not
  // bring about.
  if (BetConfig::getMaxBetLevel(_oldLevel) != BetConfig::getMaxBetLevel(_newLevel)) {
    nextLine().text(tav::localized("levelup.maxbet"), 62).icon("ui/main/levelup_max_bet.png");
  }
  const FishEconomy before(_oldLevel);
  const FishEconomy now(_newLevel);
  if (now.coinsPerFish != before.coinsPerFish) {
    addFishLine("ui/main/levelup_fish.png", now.coinsPerFish, "ui/main/levelup_fish_coin.png");
  }
  if (now.foodPerFish != before.foodPerFish) {
    addFishLine("ui/main/levelup_fish_food.png", now.foodPerFish, "ui/main/levelup_fishfood_icon.png");
  }
}

// The base class handles the appearance first, and then RateHelper decides about its prompt.
void LevelUpPopup::onModalAppear() {
  Popup::onModalAppear();
  tav::RateHelper::getInstance()->checkPrompt();
}

void LevelUpPopup::closeBtnCallBack() {
  quit();
  // Follows quit(), so that whatever LogicMan does next starts after this popup has been told to
  // close.
  LogicMan::getInstance()->onLevelUpClosed(_newSlotsUnlocked);
}
