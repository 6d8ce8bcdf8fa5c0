/*
 * Builds the screen of one slot machine and connects the game's events to its displays. The
 * constructor makes sure there is a grid to show, lays out the tank, reels, presentation and
 * controls, and then subscribes. From there on, control arrives through events: some only refresh
 * a display from the data in Game, others move the round along, and the presentation's callbacks
 * report back when a bonus has been shown or a round has ended. Leaving the screen drops the
 * subscriptions and silences the audio.
 */
#include "game/screens/slot/SlotScene.h"

#include <utility>

#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Screens.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/popups/GuidePopup.h"
#include "game/screens/popups/InventoryPopup.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/MenuPopup.h"
#include "game/screens/popups/PayTablePopup.h"
#include "game/screens/slot/controls/BuffDisplay.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "game/screens/slot/presentation/FreeSpinOverlays.h"
#include "game/screens/slot/presentation/Presentation.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "game/screens/slot/tank/FishTank.h"
#include "platform/engine/audio/Audio.h"

using namespace engine;

namespace {

/// The machine that a new player is taught on.
constexpr int kGuidedMachine = 1;
constexpr int kBoardZ = 1;
/// The plate with the machine's name lies over the rim of the tank, in front of the coins that rest on its floor at
/// y 350: its top edge at 360 leaves more than half of each coin in view, and its foot clears the shop button and the
/// level badge.
constexpr Vec2 kNameplate{160, 351.5F};

Game& game() { return *Game::getInstance(); }

}  // namespace

Ref<Scene> SlotScene::scene() { return make<Scene>(make<SlotScene>()); }

// The machine is bound by reference for the scene's whole life, so showing another one takes a new
// scene. The order of the steps matters: the reel board is built from the grid, which must be
// filled by then, and the event reactions use the child pointers that initUI sets.
SlotScene::SlotScene() : _machine(*game().curSlotConfig) {
  // The grid of a machine that has just been entered is empty.
  if (game().result.grid.front() == 0) game().genRandomResult();
  setTouchMode(TouchMode::kShare);
  initUI();
  listen();
}

// Two layout roots keep the scenery apart from the play: the pictures and the tank go into the
// first, while the reels, displays and buttons go into the second.
void SlotScene::initUI() {
  Node* backgroundRoot = ui::addLayoutRoot(this);
  Node* sceneNode = ui::addLayoutRoot(this);
  ui::addSprite(backgroundRoot, _machine.getSlotRoot() + "ocean_bg.jpg", {0, 480, anchor::kTopLeft});
  ui::addSprite(backgroundRoot, _machine.getSlotRoot() + "spin_bg.jpg", {0, 0, anchor::kBottomLeft});
  // The tank hangs in the background but is also handed the scene node. Its callback reaches the
  // status bar and the controls, which are made further down, so it must not be called while the
  // tank is being constructed.
  _tankNode = backgroundRoot->addChild(make<FishTank>(*sceneNode, [this] { showCoin(); }));
  ui::addSprite(backgroundRoot, _machine.getSlotRoot() + "nameplate.png", kNameplate);

  _freeSpinOverlays = sceneNode->addChild(make<FreeSpinOverlays>(_machine));
  _spinBoard = sceneNode->addChild(make<ReelBoard>(_machine, game().result.grid), kBoardZ);
  // Both callbacks capture this scene, which leads from the presentation back into the course of
  // the round.
  const Presentation::Callbacks callbacks{.onBonusShown = [this] { showBonusWelcome(); },
                                          .onRoundEnd = [this] { onRoundEnd(); }};
  _presentation = sceneNode->addChild(make<Presentation>(*_spinBoard, callbacks), kBoardZ);

  _buffNode = sceneNode->addChild(make<BuffDisplay>(_machine.id == kGuidedMachine ? 225.0F : 255.0F));
  _statusBar = sceneNode->addChild(make<StatusBar>(321.0F));
  _expBuffBadge = ui::addSprite(sceneNode, "ui/main/double_badge.png", {310, 335});
  _controls = sceneNode->addChild(make<ControlBar>([this] { spinBtnCallBack(); }, [this] { holdSpinCallBack(); }));
  addTopButtons(sceneNode);
  // Comes last because it touches the badge, the controls and the buff display, which must all
  // exist.
  showBuffs();
}

void SlotScene::addTopButtons(Node* sceneNode) {
  ui::addButton(sceneNode, {"ui/main/menu_btn_on.png"}, {35, 477, anchor::kTopRight},
                [this] { MenuPopup::open(this); });
  ui::addButton(sceneNode, {"ui/main/inventory_btn_on.png"}, {65, 477, anchor::kTopRight}, [this] {
    InventoryPopup::open(this);
    // Hides just the picture; the flag in Game is not changed here, and the next added item reads
    // it again.
    _inventoryAlert->setVisible(false);
  });
  _inventoryAlert = ui::addSprite(sceneNode, "ui/main/alert.png", {65, 477, anchor::kTopRight});
  _inventoryAlert->setVisible(game().inventoryNewItemFlag);
  if (_machine.id == kGuidedMachine) {
    ui::addButton(sceneNode, {"ui/main/guide_btn_up.png"}, {275, 462}, [this] { GuidePopup::open(this); });
  }
  ui::addButton(sceneNode, {"ui/main/help_btn_on.png"}, {305, 462}, [this] { PayTablePopup::open(this); });
}

// Subscribes to one event type and hands the reaction the event as its own class. An event that is
// not an Event is dropped silently, so a mismatch between `type` and the class shows up as a
// reaction that does not run.
template <class Event>
void SlotScene::on(const char* type, std::function<void(const Event&)> reaction) {
  // The layer must stay a direct child of its Scene, as scene() makes it: with another node in
  // between, parent() would not equal the current scene and the listeners would ignore their
  // events.
  const auto listener = [this, reaction = std::move(reaction)](tav::WEvent* event) {
    // A scene that has been replaced stays for the rest of the frame, but the events are its successor's.
    if (parent() != Screens::currentScene()) return;
    if (const auto* expected = dynamic_cast<const Event*>(event)) reaction(*expected);
  };
  _subscriptions.push_back(EventMan::getInstance()->subscribe(type, listener));
}

void SlotScene::on(const char* type, std::function<void()> reaction) {
  // The cast to the base class accepts any event, so this form suits reactions that need no
  // details.
  on<tav::WEvent>(type, [reaction = std::move(reaction)](const tav::WEvent&) { reaction(); });
}

void SlotScene::listen() {
  on(kEventTypeEnterSlot, [this] { onEnterSlot(); });
  on(kEventTypeShowBetResults, [this] { showBetResults(); });
  on(kEventTypeFreeSpinStart, [this] { onFreeSpinStart(); });
  // The round ends only once the overlays report that they have disappeared.
  on(kEventTypeFreeSpinEnd, [this] { _freeSpinOverlays->disappear([this] { onRoundEnd(); }); });
  on(kEventTypeBonusGameEnd, [this] { onBonusGameEnd(); });
  on(kEventTypeDoubleWinGameEnd, [this] { onDoubleWinGameEnd(); });
  // A big win shows its amount here, along with the flash that is opened over the scene.
  on(kEventTypeBigWin, [this] {
    LogicMan::getInstance()->onBigWin();
    BigWinFlash::open(this);
    showSpinWin();
  });
  on<LevelUpEvent>(kEventTypeLevelUp, [this](const LevelUpEvent& event) {
    LogicMan::getInstance()->onLevelUp();
    // The fish are refreshed before the popup opens, so the tank is already up to date behind it.
    _tankNode->refreshFishUI();
    LevelUpPopup::open(this, event.newSlotsUnlocked, event.oldLevel, event.newLevel);
  });

  on(kEventTypeCoinChanged, [this] { showCoin(); });
  on(kEventTypeExpChanged, [this] { _statusBar->showLevelExp(true); });
  on(kEventTypeLevelChanged, [this] { _statusBar->showLevelExp(false); });
  on(kEventTypeBetLevelChanged, [this] { _controls->showTotalBet(); });
  on(kEventTypeInventoryAddItem, [this] { _inventoryAlert->setVisible(game().inventoryNewItemFlag); });

  on(kEventTypeBuffChanged, [this] { showBuffs(); });
  on<BuffUpdateEvent>(kEventTypeBuffUpdate,
                      [this](const BuffUpdateEvent& event) { _buffNode->showBuffLabels(event.infos); });
  on(kEventTypeTickSecond, [this] { _buffNode->showTimeLeft(); });
  // Server information can affect both the buffs and the extra fish, so both are drawn anew.
  on(kEventTypeGetServerInfo, [this] {
    showBuffs();
    _tankNode->refreshExtraFishUI();
  });
  on(kEventTypeExtraFishChanged, [this] { _tankNode->refreshExtraFishUI(); });
  on<ExtraFishOutputEvent>(kEventTypeExtraFishOutput,
                           [this](const ExtraFishOutputEvent& event) { _tankNode->onExtraFishOutput(event.fishId); });
}

void SlotScene::onAppear() {
  LogicMan::getInstance()->purgeCachedData();
  ui::playSound("audio/" + _machine.name + "_bg.mp3");
  // The guide opens by itself only while helpState is 0. Setting it to 1 keeps later visits from
  // opening it again; the guide button works regardless.
  if (_machine.id == kGuidedMachine && game().helpState == 0) {
    GuidePopup::open(this);
    game().helpState = 1;
  }
}

void SlotScene::onExit() {
  // The listeners capture this scene, so the subscriptions are dropped when it leaves instead of
  // lasting until it is destroyed.
  _subscriptions.clear();
  Audio::getInstance()->stopMusic();
  Audio::getInstance()->stopAllEffects();
}

// The tank's callback and the coin event both come here, so the double-win control is refreshed
// together with the balance.
void SlotScene::showCoin() {
  _statusBar->showCoin(true);
  _controls->refreshDoubleWin();
}

void SlotScene::showSpinWin() {
  const SpinResult& result = game().result;
  // During free spins the amount comes from freeSpinWin; otherwise it is the baseWin of the spin.
  _controls->showWin(true, result.isInFreeSpin() ? result.freeSpinWin : result.baseWin, /*isSpinWin=*/true);
}

void SlotScene::showBuffs() {
  // A multiplier of 0 means that no buff is running. The two badges and the buff display are
  // updated together so that they agree.
  _expBuffBadge->setVisible(game().expBuff.multiply > 0);
  _controls->showWinBuffBadge(game().winBuff.multiply > 0);
  _buffNode->showBuffs();
}
