/*
 * Fills the popup with one of two messages, chosen by comparing the next world's unlock level with
 * the player's.
 */
#include "game/screens/map/NewWorldPopup.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"

using namespace engine;

void NewWorldPopup::initUI() {
  constexpr ui::TextStyle kMessage = ui::bold(13, {101, 51, 19});
  Sprite* panel = addPanel("ui/main/new_world_bg.png");
  const float middle = panel->contentSize().width / 2;
  ui::addText(panel, tav::localized("new_world_title"), ui::bold(25).within(170), {middle, 230});

  const ConfigMan& tables = *ConfigMan::getInstance();
  const bool announced = _world < std::ssize(tables.mapUnlockLevels);
  // A negative level means that the world is yet to come, and its size is the level named in that
  // message. With a top level of 60 this gives -60, which no player's level is below, so the
  // second branch shows 60. An entry of 20 for a player at 12 takes the first branch.
  const int64_t level = announced ? tables.mapUnlockLevels[_world] : -tables.getTopLevel();
  if (level > Game::getInstance()->level) {
    ui::addText(panel, tav::formatText(tav::localized("new_world_awaiting"), level), kMessage.within(270),
                {middle, 62});
    ui::addInMenu(panel, ui::makeButton({"ui/main/popup_btn_on.png"}, [this] { viewBtnCallBack(); }), {middle, 32});
    ui::addText(panel, tav::localized("new_world_view"), ui::plain(16).within(84), {middle, 33});
  } else {
    ui::addText(panel, tav::formatText(tav::localized("new_world_coming_soon"), -level), kMessage.boxed({280, 100}),
                {middle, 45});
  }
  addCloseButton(panel, {290, 220});
}

void NewWorldPopup::viewBtnCallBack() const { LogicMan::getInstance()->enterMap(_world + 1); }
