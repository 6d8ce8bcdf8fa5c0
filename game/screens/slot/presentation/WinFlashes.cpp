/*
 * Fills and drives the congratulation panels for a big win, a bonus game and free spins. The
 * `initUI` of each kind picks its headline picture and message and leaves the building to
 * `layOut`, which must have run before `doAppear` can pulse the panel. Control goes back to the
 * game in `onExit`, where each kind calls a different step of `LogicMan`.
 */
#include "game/screens/slot/presentation/WinFlashes.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "services/device/RateHelper.h"

using namespace engine;

namespace {

constexpr Color kTitleColor{249, 195, 15};

// Up to five spins get the first picture, six to ten the second, and eleven or more the third.
const char* freeSpinHeadline(int spins) {
  if (spins <= 5) return "ui/main/5free.png";
  return spins <= 10 ? "ui/main/10free.png" : "ui/main/15free.png";
}

}  // namespace

void WinFlash::layOut(const std::string& headline, const std::string& message, float titleY) {
  _panel = ui::addSprite(this, "ui/main/congra_bg.png", contentSize().center());
  const Size size = _panel->contentSize();
  const float textWidth = size.width - 30;
  ui::addSprite(_panel, headline, size.at(anchor::kTop));
  ui::addText(_panel, tav::localized("cong.title"), ui::bold(20, kTitleColor).within(textWidth),
              {size.width / 2, titleY});
  // The message hangs 35 below the title: a `titleY` of 80 puts it at 45.
  ui::addText(_panel, message, ui::plain(16).within(textWidth), {size.width / 2, titleY - 35});
}

void WinFlash::willAppear() { ui::playSound("audio/cong.mp3"); }

void WinFlash::doAppear() {
  _panel->runAction(act::forever(act::sequence({act::scaleTo(1, 0.9F), act::scaleTo(1, 1)})));
}

void BigWinFlash::initUI() { layOut("ui/main/bigwin.png", tav::localized("cong.bigwin"), 80); }

void BigWinFlash::onExit() {
  tav::RateHelper::getInstance()->checkPrompt();
  LogicMan::getInstance()->checkDelayedEvent();
}

void BonusWelcomeFlash::initUI() { layOut("ui/main/bonus.png", tav::localized("cong.bonus"), 90); }

void BonusWelcomeFlash::onExit() { LogicMan::getInstance()->startBonusGame(); }

void FreeSpinWelcomeFlash::initUI() {
  const int spins = Game::getInstance()->result.freeSpinsLeft;
  layOut(freeSpinHeadline(spins), tav::formatText(tav::localized("cong.freespin"), spins), 90);
}

void FreeSpinWelcomeFlash::onExit() { LogicMan::getInstance()->startFreeSpin(); }
