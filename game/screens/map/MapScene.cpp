/*
 * Builds the home screen of one world and keeps it in step with the game while it is shown.
 * onAppear() lays out the scrolling landscape and the fixed display over it, then subscribes to
 * game and advert events, whose callbacks drive the status bar, the free coins button and
 * refreshUI(). The landscape comes first, as the trail, harbours, news and treasures are put on
 * its _mapLayer. Pictures with a night version register with _nightLook as they are made, and
 * setNight() switches them together.
 */
#include "game/screens/map/MapScene.h"

#include <utility>

#include "core/app/PlatformIds.h"
#include "core/util/Time.h"
#include "game/data/GameConfig.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/map/MapFireworks.h"
#include "game/screens/map/MapNews.h"
#include "game/screens/map/MapParts.h"
#include "game/screens/map/MapTrail.h"
#include "game/screens/map/MapTreasures.h"
#include "game/screens/map/NewWorldPopup.h"
#include "game/screens/map/TimedBonus.h"
#include "game/screens/popups/FreeCoinsConfirmPopup.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/ScrollView.h"
#include "services/ads/AdLogicMan.h"

using namespace engine;
using namespace mapParts;

namespace {

// Keeps the status bar, the bonus and the corner buttons in front of the landscape, which is added
// without an order of its own.
constexpr int kHeadUpZ = 1;
/// What a machine keeps between itself and the window's side in the first view.
constexpr float kEdgeRoom = 4;

}  // namespace

void MapScene::onAppear() {
  Audio::getInstance()->playMusic("audio/map_bg.mp3");
  // The widgets must exist before listen(), because the callbacks use _statusBar, _news and
  // _freeCoinsMenu without a null check.
  initUI();
  listen();
  // A level reached in a round whose machine was left before it was told.
  LogicMan::getInstance()->checkDelayedEvent();
  // The advert events tell only of later changes, so the state on arrival is asked for here.
  _freeCoinsMenu->setVisible(tav::AdLogicMan::getInstance()->isRewardedVideoReady());
  NotificationMan::getInstance()->notifyOnEnterMap(nullptr);
}

void MapScene::onExit() {
  Audio::getInstance()->stopMusic();
  Audio::getInstance()->stopAllEffects();
  // The callbacks hold a bare `this`, so they must not outlast the scene's time on screen.
  _subscriptions.clear();
}

void MapScene::initUI() {
  addLandscape();
  if (const std::optional<PlayersPlace> place = addMapTrail(_mapLayer, _world)) showFirst(*place);
  addHarbours();
  _news = _mapLayer->addChild(make<MapNews>(_world, this));
  _mapLayer->addChild(make<MapTreasures>(_world, this));
  addHeadUpDisplay();
  // Comes last: it needs _news and _statusBar, and a map opened at night switches only the
  // pictures registered by then.
  refreshUI();
}

void MapScene::addLandscape() {
  const auto content = make<Node>();
  _background = ui::addSprite(content.get(), artFile("bg.jpg"), {0, winSize().height / 2, anchor::kLeft});
  _nightLook.add(_background, artFile("bg.jpg"));
  // The content takes the picture's size, so the picture's width sets how far the map scrolls.
  content->setContentSize(_background->contentSize());
  _mapLayer = ui::addLayoutRoot(content.get());
  _scrollView = addChild(make<ScrollView>(winSize(), content, ScrollView::Axis::kHorizontal));
}

void MapScene::showFirst(PlayersPlace place) {
  // The map opens at its left end, unless that would cut off the player's machine: then it opens on the machine.
  const float width = winSize().width;
  // In a window 480 wide, a place from 300 to 360 fits and the map stays at its left end. One from
  // 700 to 760 has its middle at 730, so the content moves by 240 - 730 = -490 and the machine
  // stands in the centre.
  if (place.left >= kEdgeRoom && place.right <= width - kEdgeRoom) return;
  const float middle = (place.left + place.right) / 2;
  _scrollView->setContentOffset({width / 2 - middle, _scrollView->contentOffset().y});
}

void MapScene::addHarbours() {
  const auto addHarbour = [this](catalogue::Spot spot, ui::Callback sail) {
    addOnLandscape(_mapLayer, make<MenuItem>(std::move(sail), kHarbourSize), at(spot));
  };
  if (_world.previous) addHarbour(*_world.previous, [this] { prevWorldCallBack(); });
  if (_world.next) addHarbour(*_world.next, [this] { nextWorldCallBack(); });
  if (_world.nextArrow) ui::addSprite(_mapLayer, "ui/map/next_map_arrow.png", {at(*_world.nextArrow), anchor::kBottom});
}

void MapScene::addHeadUpDisplay() {
  _statusBar = addChild(make<StatusBar>(winSize().height - 20), kHeadUpZ);
  addChild(make<TimedBonus>(_nightLook, [this] { onFirstCoinFlyingEnd(); }), kHeadUpZ);

  const bool hasRanking = gameConfig().releasePlatform == tav::ReleasePlatform::kAppStore;
  addCornerButton("ui/main/menu_setting.png", 290, [this] { SettingPopup::open(parent()); });
  addCornerButton("ui/main/menu_ranking.png", 235, [] {
    LogicMan::getInstance()->openLeaderboard();
  })->setVisible(hasRanking);
  // Where the ranking button is hidden, this one takes its place at 235, so that no gap is left in
  // the row.
  _freeCoinsMenu = addCornerButton("ui/main/menu_freecoin.png", hasRanking ? 180 : 235,
                                   [this] { FreeCoinsConfirmPopup::open(parent()); });
}

Node* MapScene::addCornerButton(const std::string& file, float x, ui::Callback callback) {
  const MenuItemImage* button = ui::addButton(this, {file}, {x, 22, anchor::kCenter, kHeadUpZ}, std::move(callback));
  // Both states are registered, so that the button keeps its night look while pressed.
  _nightLook.add(button->normalImage(), file);
  _nightLook.add(button->selectedImage(), file);
  return button->parent();
}

void MapScene::listen() {
  const auto on = [this](tav::WEventDispatcher* source, const char* type, tav::WEventDispatcher::Callback callback) {
    // The handle is kept until onExit() clears the list.
    _subscriptions.push_back(source->subscribe(type, std::move(callback)));
  };
  EventMan* game = EventMan::getInstance();
  on(game, kEventTypeCoinChanged, [this](auto*) { onCoinChanged(); });
  on(game, kEventTypeExpChanged, [this](auto*) { onExpChanged(); });
  on(game, kEventTypeLevelUp, [this](auto* event) { onLevelUp(event); });
  on(game, kEventTypeGetServerInfo, [this](auto*) { onGetServerInfo(); });
  on(game, kEventTypeLevelChanged, [this](auto*) { onLevelChanged(); });

  tav::AdLogicMan* ads = tav::AdLogicMan::getInstance();
  on(ads, tav::kEventTypeWatchRewardedVideo, [this](auto*) { _freeCoinsMenu->setVisible(false); });
  on(ads, tav::kEventTypeEnableRewardedVideo, [this](auto*) { _freeCoinsMenu->setVisible(true); });
}

// Can be called at any time and as often as wanted, since it changes only what differs from the
// present state. It runs on opening, on server info and on a level change.
void MapScene::refreshUI() {
  const ConfigMan& tables = *ConfigMan::getInstance();
  const int64_t now = tav::Time::getTimeInSeconds();

  const bool night = ConfigMan::isInTimeRange(now, tables.night);
  // _nightLights doubles as the record of the look now shown: it is set exactly while the map is
  // in its night look, so setNight() runs only on a change.
  if (night != (_nightLights != nullptr)) setNight(night);

  if (!ConfigMan::isInTimeRange(now, tables.fireworksTime)) {
    dismiss(_fireworks);
  } else if (!_fireworks) {
    // Made only when there is none yet, so that repeated refreshes within the hours do not stack
    // up fireworks.
    _fireworks = _mapLayer->addChild(make<MapFireworks>(_world));
  }
  _news->refresh();
}

void MapScene::setNight(bool night) {
  _nightLook.setNight(night);
  _statusBar->setNight(night);
  dismiss(_nightLights);
  // The lights are a child of the background picture, laid from its bottom left corner, and so
  // scroll with it.
  if (night) _nightLights = ui::addSprite(_background, artFile("bg_light.png"), {0, 0, anchor::kBottomLeft});
}

void MapScene::onFirstCoinFlyingEnd() { _statusBar->showCoin(true); }

void MapScene::onCoinChanged() { _statusBar->showCoin(true); }

void MapScene::onExpChanged() { _statusBar->showLevelExp(true); }

void MapScene::onGetServerInfo() { refreshUI(); }

void MapScene::onLevelChanged() {
  _statusBar->showLevelExp(false);
  refreshUI();
}

void MapScene::onLevelUp(tav::WEvent* event) {
  const auto* rise = dynamic_cast<const LevelUpEvent*>(event);
  // An event of another type carries no levels to show and is ignored.
  if (!rise) return;
  LogicMan::getInstance()->onLevelUp();
  LevelUpPopup::open(this, rise->newSlotsUnlocked, rise->oldLevel, rise->newLevel);
}

void MapScene::prevWorldCallBack() {
  prevWorldBtnCallBack();
  ui::playClick();
}

void MapScene::nextWorldCallBack() {
  nextWorldBtnCallBack();
  ui::playClick();
}

// Needs no check of the range, as the harbour that leads here is added only when the world has a
// previous one.
void MapScene::prevWorldBtnCallBack() const { LogicMan::getInstance()->enterMap(_world.index - 1); }

void MapScene::nextWorldBtnCallBack() {
  // Worlds count from 1 and the table from 0, so this world's index finds the next one's level.
  const std::vector<int>& levels = ConfigMan::getInstance()->mapUnlockLevels;
  // With levels {1, 20, 50}, world 1 reads entry 1 and needs level 20 for world 2. World 3 has no
  // entry 3 and gets -1, which, like a negative entry, leads to the popup whatever the player's
  // level.
  const int needed = _world.index < std::ssize(levels) ? levels[_world.index] : -1;
  if (needed >= 0 && Game::getInstance()->level >= needed) {
    LogicMan::getInstance()->enterMap(_world.index + 1);
  } else {
    NewWorldPopup::open(this, _world.index);
  }
}

// For world 2, "bg.jpg" becomes "ui/map/2/bg.jpg", so each world needs its own folder with the
// same file names.
std::string MapScene::artFile(const char* name) const { return "ui/map/" + std::to_string(_world.index) + "/" + name; }
