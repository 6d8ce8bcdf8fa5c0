/*
 * Lays out an icon with a caption for each running buff that has a picture, then fills in the
 * captions. showBuffs() rebuilds the row, while showTimeLeft() just rewrites captions through the
 * labels kept by item id.
 */
#include "game/screens/slot/controls/BuffDisplay.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

namespace {

constexpr float kPitch = 50;
constexpr float kIconScale = 0.6F;

std::vector<BuffInfo> runningBuffs(bool timedOnly) {
  std::vector<BuffInfo> infos;
  LogicMan::getInstance()->collectBuffInfos(infos, timedOnly);
  return infos;
}

std::string whatIsLeft(const BuffInfo& info) {
  if (info.countedBySpins) return tav::formatText(tav::localized("buff.leftspin"), info.left);
  return ShowUtils::showTime(info.left, /*withHours=*/true);
}

}  // namespace

void BuffDisplay::showBuffs() {
  // The labels are children of this node, so the pointers go before removeAllChildren() can leave
  // them dangling.
  _buffLabels.clear();
  removeAllChildren();

  const std::vector<BuffInfo> infos = runningBuffs(/*timedOnly=*/false);
  float x = _firstX;
  // Backwards, so that the last buff gets the rightmost place: with _firstX at 300 the icons stand
  // at 300, 250 and 200. A buff without a picture takes up no place.
  for (auto info = infos.rbegin(); info != infos.rend(); ++info) {
    const std::string picture = ui::itemIcon(info->itemId);
    if (picture.empty()) continue;
    ui::addSprite(this, picture, {x, 480, anchor::kTop})->setScale(kIconScale);
    _buffLabels[info->itemId] = ui::addText(this, "", ui::bold(10).within(kPitch - 10), {x, 455, anchor::kTop});
    x -= kPitch;
  }
  showBuffLabels(infos);
}

void BuffDisplay::showBuffLabels(const std::vector<BuffInfo>& infos) {
  for (const BuffInfo& info : infos) {
    if (const auto label = _buffLabels.find(info.itemId); label != _buffLabels.end())
      label->second->show(whatIsLeft(info));
  }
}

void BuffDisplay::showTimeLeft() { showBuffLabels(runningBuffs(/*timedOnly=*/true)); }
