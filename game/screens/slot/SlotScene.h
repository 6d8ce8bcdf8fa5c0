#pragma once

#include <functional>
#include <vector>

#include "core/event/Subscription.h"
#include "game/screens/slot/tank/Fish.h"
#include "platform/engine/scene/Scene.h"

class BuffDisplay;
class ControlBar;
class FishTank;
class FreeSpinOverlays;
class Presentation;
class ReelBoard;
class SlotConfig;
class StatusBar;

/// The screen of the current machine. It joins the reels, the presentation, the tank and the controls to the game's
/// events, and steers each round from the request for a spin until the controls are back.
class SlotScene : public engine::Layer {
 public:
  static engine::Ref<engine::Scene> scene();

  /// Listens from now on: the event that tells why the scene is shown comes before its first frame.
  SlotScene();

 private:
  // SlotScene.cpp: the layout, the displays and the events.

  void initUI();
  void addTopButtons(engine::Node* sceneNode);
  void listen();
  template <class Event>
  void on(const char* type, std::function<void(const Event&)> reaction);
  void on(const char* type, std::function<void()> reaction);

  void onAppear() override;
  void onExit() override;

  void showCoin();
  void showSpinWin();
  void showBuffs();

  // SlotSceneRound.cpp: the course of a round.

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void spinBtnCallBack();
  void holdSpinCallBack();
  /// Spins, or cuts short the spin that is running.
  void userSpin();
  void startSpin();
  /// The controls and the presentation make way for the spin that has been settled.
  void onSpinStart();
  void onSpinRefused();

  void showBetResults();
  void onRoundEnd();
  void startNextFreeSpin();
  /// The flashes, whose leaving starts the bonus game and the free spins.
  void showBonusWelcome();
  void showFreeSpinWelcome();

  void onEnterSlot();
  void onFreeSpinStart();
  /// The overlays are lit: the first free spin.
  void onFreeSpinAppear();
  void onBonusGameEnd();
  void onDoubleWinGameEnd();

  void enableSpin(bool on);
  /// The presentation lets the player go on; the spin button still waits for the fish food.
  void roundBlinkEnableSpin();
  void onFishFed();

  const SlotConfig& _machine;
  ReelBoard* _spinBoard = nullptr;
  Presentation* _presentation = nullptr;
  FreeSpinOverlays* _freeSpinOverlays = nullptr;
  FishTank* _tankNode = nullptr;
  StatusBar* _statusBar = nullptr;
  ControlBar* _controls = nullptr;
  BuffDisplay* _buffNode = nullptr;
  engine::Node* _expBuffBadge = nullptr;
  engine::Node* _inventoryAlert = nullptr;
  std::vector<tav::Subscription> _subscriptions;

  bool _spinEnabled = true;
  bool _roundBlinkDone = true;
  bool _fishFoodDone = true;
  /// The touch began on the board while a spin was allowed.
  bool _touchOnBoard = false;
  /// Of the spin that is being shown.
  PlayerFish::Meal _meal;
};
