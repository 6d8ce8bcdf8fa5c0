#include "game/screens/popups/RewardPopup.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;
using tav::localized;

namespace {

constexpr Color kInk{103, 62, 3};
constexpr float kLineLeft = 75;
constexpr float kLineRoom = 198;

/// Fills a line from left to right.
struct Line {
  void text(const std::string& words) {
    width += ui::addText(node, words, ui::plain(14, kInk), {width, 0, anchor::kLeft})->contentSize().width;
  }

  void item(const RewardItemRecord& item) {
    constexpr float kScale = 0.6F;
    const std::string picture = ui::itemIcon(item.itemId);
    if (picture.empty()) return;
    Sprite* icon = ui::addSprite(node, picture, {width, 0, anchor::kLeft});
    icon->setScale(kScale);
    width += icon->contentSize().width * kScale;
    ui::addItemCount(node, item.num, 14, {width - 5, -10})->setScale(0.8F);
    width += 10;
  }

  Node* node;
  float width = 0;
};

void addLine(Node* panel, float y, const RewardOp& operation) {
  Line line{ui::add(panel, make<Node>(), {kLineLeft, y})};
  if (const auto* level = dynamic_cast<const RewardLevel*>(&operation)) {
    line.text(localized("reward.setlevel"));
    line.text(std::to_string(level->level));
  } else if (const auto* coins = dynamic_cast<const RewardCoin*>(&operation)) {
    line.text(localized(coins->op == RewardOp::Code::kSetCoins ? "reward.setcoin" : "reward.addcoin"));
    line.text(ShowUtils::showCoin(coins->coin));
  } else if (const auto* items = dynamic_cast<const RewardItems*>(&operation)) {
    line.text(localized("reward.additem"));
    for (const RewardItemRecord& item : items->items) line.item(item);
  }
  line.node->setScale(kLineRoom / std::max(line.width, kLineRoom));
}

}  // namespace

void RewardPopup::initUI() {
  const RewardRecord& reward = *std::exchange(_listed, nullptr);
  Sprite* panel = addPanel("ui/main/reward_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, reward.title, ui::bold(20, kInk).within(190), {width / 2, height - 22});

  ui::addCaptionedButton(panel, ui::kGreenButton, localized("reward.refuse"), ui::bold(16), {width / 2 - 67, 36},
                         [this] { refuseBtnCallBack(); });
  ui::addCaptionedButton(panel, ui::kOrangeButton, localized("reward.accept"), ui::bold(16), {width / 2 + 60, 36},
                         [this] { acceptBtnCallBack(); });

  float y = static_cast<float>(reward.operations.size()) * 14 + 74;
  for (const auto& operation : reward.operations) {
    addLine(panel, y, *operation);
    y -= 28;
  }
}

void RewardPopup::onExit() { LogicMan::getInstance()->showReward(); }

void RewardPopup::acceptBtnCallBack() {
  quit();
  LogicMan::getInstance()->acceptReward(_rewardId);
}

void RewardPopup::refuseBtnCallBack() {
  quit();
  LogicMan::getInstance()->refuseReward(_rewardId);
}
