/*
 * Disturbs a running game through the rig, with every choice drawn from the shared dice so that a
 * seed repeats it. strike() picks one disturbance; the server's faults all pass through
 * setFault(), and a trip to the background also checks the save file.
 */
#include "tests/robot/Mischief.h"

#include "core/util/CommonUtils.h"
#include "game/data/player/Game.h"
#include "game/data/player/SaveFile.h"
#include "game/flow/LogicMan.h"
#include "game/flow/messages/MessageTypes.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/MenuItem.h"

namespace test {

using namespace std::chrono_literals;
using server::Fault;

namespace {

// Empty when the file cannot be unpacked; that never equals a balance, so goToBackground() treats
// it as not saved.
std::optional<int64_t> savedBalance() {
  std::string bytes;
  PlayerRecord player;
  tav::CommonUtils::readFile(LogicMan::getInstance()->getDataPath(), bytes);
  return unpackSave(bytes, player) ? std::optional(player.coins) : std::nullopt;
}

}  // namespace

void Mischief::strike() {
  const engine::Vec2 point = anywhere();
  // Of twelve outcomes, 0 to 5 have one chance each, a single tap has two, and the remaining four
  // press a button.
  switch (_dice.below(12)) {
    case 0: return _rig.hold(point, 0.1 * _dice.below(20));
    case 1: return _rig.drag(point, anywhere());
    case 2: return _rig.pressBack();
    case 3: return goToBackground();
    case 4: return _dice.oneIn(2) ? breakServer() : mendServer();
    case 5: _rig.tap(point); return _rig.tap(point);
    case 6:
    case 7: return _rig.tap(point);
    default: tapAnyButton();
  }
}

void Mischief::breakServer() {
  constexpr Fault kFaults[] = {Fault::kHttpError, Fault::kGarbage, Fault::kSilence};
  setFault(_dice.pick(kFaults));
  ++_outages;
}

bool Mischief::tapAnyButton(engine::Node* within) {
  std::vector<engine::MenuItem*> buttons = _rig.findAll<engine::MenuItem>(within);
  std::erase_if(buttons, [](engine::MenuItem* button) { return !button->isEnabled() || !Screen::pointInView(button); });
  // The dice cannot pick from an empty list, as that would take a remainder by zero.
  if (!buttons.empty()) _rig.tap(_dice.pick(buttons));
  return !buttons.empty();
}

engine::Vec2 Mischief::anywhere() { return _dice.pointIn(engine::winSize()); }

void Mischief::goToBackground() {
  constexpr std::chrono::seconds kAbsences[] = {1s, 1min, 2h, 50h};
  // One time in three a finger is put down just before the game leaves the screen.
  if (_dice.oneIn(3)) _rig.press(anywhere());
  _rig.enterBackground();
  // Checked before time is skipped and the game returns, so a later save cannot hide a missing
  // one.
  if (savedBalance() != Game::getInstance()->coins) throw std::runtime_error("the balance was not saved");
  _rig.skip(_dice.pick(kAbsences));
  _rig.enterForeground();
  ++_backgroundTrips;
}

void Mischief::setFault(Fault fault) {
  // Relies on the request types being numbered without gaps between these two.
  for (int type = kC2SGetServerList; type <= kC2STapjoyOfferWallReward; ++type) _rig.server().setFault(type, fault);
  _rig.setWaitsForHttp(fault != Fault::kSilence);
  // Requests that were held come back in this frame, before the next fault can catch them.
  if (_rig.scene()) _rig.step();
}

}  // namespace test
