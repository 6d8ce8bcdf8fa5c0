#pragma once

#include <vector>

#include "core/event/WEventDispatcher.h"
#include "game/data/catalogue/Worlds.h"
#include "game/screens/common/Ui.h"
#include "game/screens/map/MapTrail.h"
#include "game/screens/map/NightLook.h"
#include "platform/engine/scene/Scene.h"

namespace engine {
class ScrollView;
}  // namespace engine
class MapNews;
class StatusBar;

/// The home screen: one world's scrolling landscape with its machines, under the balance, the level and the timed
/// bonus. Every visit builds a new one, so the locks and stars are those of the level on arrival.
class MapScene : public engine::Layer {
 public:
  const catalogue::World& world() const { return _world; }

 protected:
  explicit MapScene(const catalogue::World& world) : _world(world) {}

  void onAppear() override;
  void onExit() override;

 private:
  void initUI();
  void addLandscape();
  /// Scrolls the map, as it opens, to show that place.
  void showFirst(PlayersPlace place);
  void addHarbours();
  void addHeadUpDisplay();
  /// Returns the button's menu.
  Node* addCornerButton(const std::string& file, float x, ui::Callback callback);
  void listen();

  /// Brings night, fireworks and news into line with the tuning and the device's clock.
  void refreshUI();
  void setNight(bool night);

  void onFirstCoinFlyingEnd();
  void onCoinChanged();
  void onExpChanged();
  void onGetServerInfo();
  void onLevelChanged();
  void onLevelUp(tav::WEvent* event);
  /// The harbours' buttons: each sails, then clicks.
  void prevWorldCallBack();
  void nextWorldCallBack();
  void prevWorldBtnCallBack() const;
  void nextWorldBtnCallBack();

  std::string artFile(const char* name) const;

  const catalogue::World& _world;
  std::vector<tav::Subscription> _subscriptions;
  NightLook _nightLook;
  engine::Sprite* _background = nullptr;
  /// Holds all that scrolls with the picture.
  Node* _mapLayer = nullptr;
  engine::ScrollView* _scrollView = nullptr;
  MapNews* _news = nullptr;
  StatusBar* _statusBar = nullptr;
  Node* _freeCoinsMenu = nullptr;
  /// These two are null outside their hours.
  Node* _nightLights = nullptr;
  Node* _fireworks = nullptr;
};

/// The map of one world, counted from 1. The worlds differ only in their rows of the catalogue.
template <int Index>
class MapSceneOf final : public MapScene {
 public:
  static engine::Ref<engine::Scene> scene() { return engine::make<engine::Scene>(engine::make<MapSceneOf>()); }

  MapSceneOf() : MapScene(catalogue::kWorlds[Index - 1]) {}
};

using Map1Scene = MapSceneOf<1>;
using Map2Scene = MapSceneOf<2>;
using Map3Scene = MapSceneOf<3>;
