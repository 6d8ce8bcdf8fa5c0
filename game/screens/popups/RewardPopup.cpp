#include "game/screens/popups/RewardPopup.h"

#include <algorithm>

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

/// Fills a line from left to right, and knows how far it reaches above and below its middle.
struct Line {
  void text(const std::string& words) {
    const Node* label = ui::addText(node, words, ui::plain(14, kInk), {width, 0, anchor::kLeft});
    reach(label->contentSize().height / 2, label->contentSize().height / 2);
    width += label->contentSize().width;
  }

  void item(const RewardItemRecord& item) {
    constexpr float kScale = 0.6F;
    constexpr float kCountScale = 0.8F;
    constexpr float kCountDrop = 10;
    const std::string picture = ui::itemIcon(item.itemId);
    if (picture.empty()) return;
    Sprite* icon = ui::addSprite(node, picture, {width, 0, anchor::kLeft});
    icon->setScale(kScale);
    width += icon->contentSize().width * kScale;
    Node* count = ui::addItemCount(node, item.num, 14, {width - 5, -kCountDrop});
    count->setScale(kCountScale);
    const float iconHalf = icon->contentSize().height * kScale / 2;
    reach(iconHalf, std::max(iconHalf, kCountDrop + count->contentSize().height * kCountScale / 2));
    width += 10;
  }

  void reach(float up, float down) {
    above = std::max(above, up);
    below = std::max(below, down);
  }

  Node* node;
  float width = 0;
  float above = 0;
  float below = 0;
};

Line addLine(Node* panel, const RewardOp& operation) {
  // A line that shows nothing still takes the room of one that does.
  constexpr float kTextHalf = 14 * 1.15F / 2;
  Line line{ui::add(panel, make<Node>(), {kLineLeft, 0})};
  line.reach(kTextHalf, kTextHalf);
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
  const float scale = kLineRoom / std::max(line.width, kLineRoom);
  line.node->setScale(scale);
  line.above *= scale;
  line.below *= scale;
  return line;
}

/// Lines 28 apart with their middle at 88, as long as they clear the buttons and the title; a longer list rises
/// above the buttons. One too long for that closes up, each line as near the next as its icons allow, and shrinks
/// until it fits between the two.
void placeLines(const std::vector<Line>& lines, float floor, float ceiling) {
  constexpr float kPitch = 28;
  constexpr float kGap = 2;
  if (lines.empty()) return;
  const auto count = static_cast<float>(lines.size());
  const float last = std::max(88 - (count - 1) * kPitch / 2, floor + lines.back().below);
  if (last + (count - 1) * kPitch + lines.front().above <= ceiling) {
    for (size_t index = 0; index < lines.size(); ++index) {
      lines[index].node->setPosition({kLineLeft, last + (count - 1 - static_cast<float>(index)) * kPitch});
    }
    return;
  }

  float height = kGap * (count - 1);
  for (const Line& line : lines) height += line.above + line.below;
  const float scale = std::min(1.0F, (ceiling - floor) / height);
  float top = ceiling - (ceiling - floor - height * scale) / 2;
  for (const Line& line : lines) {
    line.node->setScale(line.node->scale().x * scale);
    line.node->setPosition({kLineLeft, top - line.above * scale});
    top -= (line.above + line.below + kGap) * scale;
  }
}

}  // namespace

void RewardPopup::initUI() {
  _bg = addPanel("ui/main/reward_bg.png");
  const float width = _bg->contentSize().width;
  _refuse = ui::addCaptionedButton(_bg, ui::kQuietButton, localized("reward.refuse"), ui::bold(16),
                                   {width / 2 - 67, 36}, [this] { refuseBtnCallBack(); });
  _accept = ui::addCaptionedButton(_bg, ui::kOrangeButton, localized("reward.accept"), ui::bold(16),
                                   {width / 2 + 60, 36}, [this] { acceptBtnCallBack(); });
  _buttonsTop = 36 + _refuse.item->contentSize().height / 2;
}

void RewardPopup::setRewardRecord(const RewardRecord& reward) {
  // The title's ribbon reaches this far down the panel.
  constexpr float kRibbonDepth = 54;

  _rewardId = reward.rewardId;
  const auto [width, height] = _bg->contentSize();
  ui::addText(_bg, reward.title, ui::bold(20, kInk).within(190), {width / 2, height - 22});

  std::vector<Line> lines;
  for (const auto& operation : reward.operations) lines.push_back(addLine(_bg, *operation));
  placeLines(lines, _buttonsTop, height - kRibbonDepth);
}

void RewardPopup::onExit() { LogicMan::getInstance()->showReward(); }

void RewardPopup::acceptBtnCallBack() {
  if (LogicMan::getInstance()->acceptReward(_rewardId)) return quit();

  // The gift waits for room in the bag; the popup says why, and leaves it to be offered again.
  constexpr float kNoRoomSeconds = 2;
  _accept.caption->show(localized("lottery.noroom"));
  _accept.item->setEnabled(false);
  _refuse.item->setEnabled(false);
  runAction(act::sequence({act::delay(kNoRoomSeconds), act::call([this] { quit(); })}));
}

void RewardPopup::refuseBtnCallBack() {
  quit();
  LogicMan::getInstance()->refuseReward(_rewardId);
}
