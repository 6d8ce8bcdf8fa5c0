/*
 * Builds a machine's menu as a column of tappable rows, each tied to a member function that leads
 * to the next screen. initUI lays the rows out through addRow, and a tap quits the menu before the
 * row's handler runs. The tank and settings handlers read parent() after that quit, so quitting
 * must leave the popup attached until they return.
 */
#include "game/screens/popups/MenuPopup.h"

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "game/data/GameConfig.h"
#include "game/flow/LogicMan.h"
#include "game/screens/popups/FishPopup.h"
#include "game/screens/popups/SettingPopup.h"

using namespace engine;

void MenuPopup::initUI() {
  Sprite* panel = addPanel("ui/main/menu_bg.png");
  addRow(panel, 188, "ui/main/menu_tank.png", "menu.tank", &MenuPopup::tankBtnCallBack);
  // The release platform decides what the second row offers; its place stays the same.
  if (gameConfig().releasePlatform == tav::ReleasePlatform::kAppStore) {
    addRow(panel, 135, "ui/main/menu_ranking.png", "menu.gamecenter", &MenuPopup::rankingBtnCallBack);
  } else {
    addRow(panel, 135, "ui/main/menu_shop.png", "menu.shop", &MenuPopup::shopBtnCallBack);
  }
  addRow(panel, 82, "ui/main/menu_setting.png", "menu.setting", &MenuPopup::settingBtnCallBack);
  addRow(panel, 29, "ui/main/menu_map.png", "menu.map", &MenuPopup::mapBtnCallBack);
  addCloseButton(panel, {275, 208});
}

void MenuPopup::addRow(Node* panel, float y, const char* icon, const char* textKey, void (MenuPopup::*handler)()) {
  ui::addSprite(panel, icon, {70, y});
  ui::addText(panel, tav::localized(textKey), ui::plain(23).within(150), {170, y});
  // The areas are 53 high and the rows 53 apart, so neighbours meet without overlapping.
  ui::addTapArea(panel, {420, 53}, {70, y}, ui::withClick([this, handler] {
                   quit();
                   (this->*handler)();
                 }));
}

void MenuPopup::tankBtnCallBack() { FishPopup::open(parent()); }
void MenuPopup::rankingBtnCallBack() { LogicMan::getInstance()->openLeaderboard(); }
void MenuPopup::shopBtnCallBack() { LogicMan::getInstance()->chooseAndOpenShop(); }
void MenuPopup::settingBtnCallBack() { SettingPopup::open(parent()); }
void MenuPopup::mapBtnCallBack() { LogicMan::getInstance()->exitSlot(); }
