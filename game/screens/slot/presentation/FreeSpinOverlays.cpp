/*
 * Places one looping sprite per reel and swaps the whole set as the free spins come and go.
 * appear() and disappear() give their sheet one pass of kSheetSeconds, then replace or remove it
 * and call back.
 */
#include "game/screens/slot/presentation/FreeSpinOverlays.h"

#include <utility>

#include "core/util/Format.h"
#include "game/screens/common/Ui.h"
#include "game/screens/slot/reels/BoardGeometry.h"

using namespace engine;

namespace {

constexpr float kSheetSeconds = 0.5F;

}  // namespace

void FreeSpinOverlays::appear(std::function<void()> onAppeared) {
  playOnce("appear", [this, onAppeared = std::move(onAppeared)] {
    show();
    onAppeared();
  });
}

void FreeSpinOverlays::show() { play("show"); }

void FreeSpinOverlays::disappear(std::function<void()> onGone) {
  playOnce("disappear", [this, onGone = std::move(onGone)] {
    removeAllChildren();
    onGone();
  });
}

void FreeSpinOverlays::play(const std::string& sheet) {
  removeAllChildren();
  const std::string path = tav::formatText("ui/fspin/%dcol/%s.plist", _machine.reels, sheet);
  for (int reel = 0; reel < _machine.reels; ++reel) {
    ui::add(this, ui::makeLoopingSprite(path, kSheetSeconds), cellCenter(_machine, {0, reel}, _machine.rows));
  }
}

void FreeSpinOverlays::playOnce(const std::string& sheet, std::function<void()> then) {
  ui::playSound("audio/freespin.mp3");
  play(sheet);
  // The timer runs on this node and not on the sprites, so removing the children doesn't cancel
  // it.
  runAction(act::sequence({act::delay(kSheetSeconds), act::call(std::move(then))}));
}
