#include "tests/robot/Robot.h"

#include <cxxabi.h>

#include <iostream>

#include "core/res/Localization.h"
#include "core/ui/ModalLayer.h"
#include "core/util/CommonUtils.h"
#include "core/util/Format.h"
#include "core/util/ManualClock.h"
#include "game/bonus/BonusScene.h"
#include "game/bonus/choose/ChooseBonusScene.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/bonus/hilo/HiLoBonusScene.h"
#include "game/bonus/matchtwo/MatchTwoBonusScene.h"
#include "game/bonus/wheel/WheelBonusScene.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/map/MapTreasures.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/SantasNode.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/ScrollView.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/JavaPart.h"
#include "tests/support/TempFolder.h"

namespace test {
namespace {

using namespace engine;

constexpr int kPlayfulFrames = 40 * Rig::kFramesPerSecond;
constexpr int kPatienceFrames = 180 * Rig::kFramesPerSecond;
constexpr int kLongestVisit = 60;
constexpr int kVisitsPerLeakCheck = 7;
/// Times the spins asked for, to leave a machine at every stage of a round.
constexpr int kMostSpins = 5;
/// Apart the seeds of the robot's whims from one run to the next.
constexpr uint32_t kDiceOfRun = 7919;
/// A run ends now and then at a stage of a round at which none has ended that way yet, and otherwise seldom.
constexpr int kEndAtNewStage = 2;
constexpr int kEndAnyway = 3000;
constexpr int kMostRuns = 40;
constexpr Vec2 kLowerBetButton{22, 24};

Game& game() { return *Game::getInstance(); }
ConfigMan& tables() { return *ConfigMan::getInstance(); }
Director& director() { return *Director::getInstance(); }

bool isBroke() { return game().coins < BetConfig::getBet(1); }

bool hasBonusGame(int machine) {
  const SlotConfig& config = *tables().getSlotConfig(machine);
  return config.symbols().contains(kSymbolBonus) && tables().getBonusConfig(config.bonusId);
}

/// The family of the machine's bonus game, or null when it has none.
const char* sideGameOf(int machine) {
  const catalogue::BonusGame* bonus = catalogue::bonusGame(tables().getSlotConfig(machine)->bonusId);
  if (!bonus || !hasBonusGame(machine)) return nullptr;
  switch (bonus->family) {
    case catalogue::BonusFamily::kWheel: return Robot::kPrizeWheel;
    case catalogue::BonusFamily::kMatchTwo: return Robot::kMatchTwo;
    case catalogue::BonusFamily::kHiLo: return Robot::kHigherOrLower;
    case catalogue::BonusFamily::kChoose: return Robot::kChooseUntilStop;
  }
  return nullptr;
}

/// Of the weights of a machine's symbols, that which makes `symbol` come up often enough: a bonus game in most spins,
/// free spins in some, and with an ordinary symbol a big win.
uint32_t shareOf(int symbol, uint32_t total) {
  if (symbol == kSymbolBonus) return total;
  return symbol == kSymbolScatter ? total / 4 : total * 8;
}

std::string typeOf(const Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  return name.get();
}

/// The clocks of a run start where those of the last one stopped.
RigOptions optionsOfRun(uint32_t seed, const Robot::Memory& memory) {
  const RigOptions usual;
  return {.seed = seed + memory.runs,
          .wallTime = usual.wallTime + memory.elapsed,
          .upTime = usual.upTime + memory.elapsed,
          .locale = seed % 4 == 0 ? "zh_CN" : "en_US"};
}

}  // namespace

Robot::Memory Robot::play(uint32_t seed, const std::optional<Player>& player, int spins,
                          const std::vector<const char*>& moreStages) {
  Memory memory;
  while (!memory.done && !testing::Test::HasFailure()) {
    const std::string remembered = earlierRun([&] {
      Robot robot(seed, player, memory);
      robot.playRun(spins, moreStages);
      return robot.remember().dump();
    });
    if (remembered.empty()) break;
    memory = Memory::parse(remembered);
  }
  return memory;
}

Robot::Robot(uint32_t seed, const std::optional<Player>& player, Memory memory)
    : _seed(seed),
      _memory(std::move(memory)),
      _dice(seed + kDiceOfRun * _memory.runs),
      _rig({.server = playOverlay(), .rig = optionsOfRun(seed, _memory)}),
      _mischief(_rig, _dice) {
  // Said first, because a crash leaves no chance to say it.
  std::cout << "Repeat this game with SLOTS_ROBOT_SEED=" << _seed << "; run " << _memory.runs + 1 << std::endl;
  if (_dice.oneIn(2)) _mischief.breakServer();
  if (_memory.runs > 0) {
    _ledger.emplace(_memory.books);
    _rig.launchGame();
    _ledger->resume();
  } else {
    if (player) {
      _rig.launchAs(*player);
    } else {
      _rig.launchGame();
    }
    _ledger.emplace();
  }
  _spinsSeen = _ledger->spins();
  _rig.setWatcher([this] { _ledger->audit(); });
}

Robot::~Robot() { report(); }

void Robot::playRun(int spins, const std::vector<const char*>& moreStages) {
  _stagesToLeaveAt.assign(kStagesBroughtAbout.begin(), kStagesBroughtAbout.end());
  _stagesToLeaveAt.insert(_stagesToLeaveAt.end(), moreStages.begin(), moreStages.end());
  const int longestVisit = std::clamp(spins / static_cast<int>(game().unlockedSlots.size() + 2), 1, kLongestVisit);
  const auto hasMoreToDo = [&] {
    return _ledger->spins() < spins || !machinesToDo().empty() ||
           ((hasExitsToDo() || hasGamesToCutOff()) && _ledger->spins() < kMostSpins * spins);
  };
  try {
    for (int visits = 0; hasMoreToDo(); ++visits) {
      std::vector<int> choices = machinesToDo();
      if (choices.empty()) choices = machinesToCutOffIn();
      if (choices.empty()) choices.assign(game().unlockedSlots.begin(), game().unlockedSlots.end());
      const int machine = _dice.pick(choices);
      visit(machine, 1 + _dice.below(longestVisit));
      returnToMap();
      if (visits % kVisitsPerLeakCheck == 0) checkForLeaks();
      _rig.java().clearCalls();
      _rig.sounds().clear();
    }
    checkForLeaks();
    _memory.done = true;
  } catch (const EndOfRun&) {
  }
}

Robot::Memory Robot::remember() const {
  Memory memory = _memory;
  ++memory.runs;
  memory.elapsed = std::chrono::duration_cast<std::chrono::seconds>(*tav::ManualClock::upTime()) - RigOptions().upTime;
  memory.books = _ledger->books();
  return memory;
}

std::vector<int> Robot::machinesToDo() const {
  std::vector<int> machines;
  for (const int machine : game().unlockedSlots) {
    const bool isNew = !(hasBonusGame(machine) ? _memory.bonusGamesPlayed : _memory.machinesPlayed).contains(machine);
    const bool goesOn = game().bonusPlays.contains(machine) || game().cardGames.contains(machine);
    if (isNew || goesOn || game().bonusGames.contains(machine)) machines.push_back(machine);
  }
  return machines;
}

void Robot::visit(int machine, int spins) {
  const auto isThere = [machine] { return game().curSlotId == machine; };
  pursue("reach a machine", isThere, [&] { headFor(machine); });

  const int goal = _ledger->spins() + spins;
  const auto isOver = [&] {
    return !isThere() || (_ledger->spins() >= goal && !LogicMan::getInstance()->isBonusGameOwed());
  };
  pursue("spin", isOver, [this] { playMachine(); });
  restoreOdds();
}

void Robot::returnToMap() {
  pursue(
      "return to the map", [this] { return isClear() && _rig.find<MapScene>(); }, [this] { leaveMachine(); });
}

// What a map holds depends on its world and on the hour, so the count is taken with the map put away.
void Robot::checkForLeaks() {
  director().replaceScene(make<Scene>());
  _rig.step();
  LogicMan::getInstance()->purgeCachedData();
  if (isClear()) _liveObjects.push_back(RefCounted::liveCount());
  if (!_liveObjects.empty() && _liveObjects.back() > _liveObjects.front()) {
    throw std::runtime_error(
        tav::formatText("the live objects have grown from %d to %d", _liveObjects.front(), _liveObjects.back()));
  }
  LogicMan::getInstance()->returnMap();
  _rig.step();
}

void Robot::checkCoinLabel() {
  const auto isRight = [this] {
    return _rig.showsText(ShowUtils::showCoin(game().coins, "", true), _rig.find<StatusBar>());
  };
  _rig.runUntil([&] { return isRight() || game().autoSpin || !isClear(); }, 15);
}

void Robot::pursue(const char* goal, const std::function<bool()>& isDone, const std::function<void()>& move) {
  for (_frameOfProgress = _rig.frames(); !isDone(); _rig.step(1 + _dice.below(30))) {
    takeNotes();
    if (_rig.frames() - _frameOfProgress > kPatienceFrames) {
      throw std::runtime_error(tav::formatText("there is no way to %s; in view are:\n%s", goal, _rig.describe()));
    }
    if (isEarnest() || _dice.oneIn(100)) _mischief.mendServer();

    if (!_hasStartedSecondGame && LogicMan::getInstance()->isBonusGameOwed()) startSecondGame();
    if (wantsToEnd(kKill)) die();
    if (wantsToCutOff()) {
      _memory.gamesCutOff.insert(sideGameOnScreen());
      _ledger->expectToGoOn();
      throw EndOfRun();
    }
    if (director().overlay()) {
      answerDialog();
    } else if (wantsToEnd(kBackKey)) {
      _isQuitting = true;
      _rig.pressBack();
    } else if (!isEarnest() && _dice.oneIn(12)) {
      _mischief.strike();
    } else if (auto* popup = _rig.find<tav::ModalLayer>()) {
      handlePopup(popup);
    } else if (_rig.board() || _rig.find<MapScene>()) {
      move();
    } else {
      playSideGame();
    }
  }
  takeNotes();
}

void Robot::takeNotes() {
  if (_spinsSeen == _ledger->spins()) return;
  _spinsSeen = _ledger->spins();
  _frameOfProgress = _rig.frames();
  _memory.machinesPlayed.insert(game().curSlotConfig->id);
  restoreOdds();
}

bool Robot::isEarnest() const { return _rig.frames() - _frameOfProgress > kPlayfulFrames; }

bool Robot::isClear() const {
  return !director().overlay() && !director().nextScene() && !_rig.find<tav::ModalLayer>();
}

void Robot::answerDialog() {
  const bool asksToQuit = _rig.showsText(tav::localized("quitdialog.title"));
  if (asksToQuit && std::exchange(_isQuitting, false)) return quit();
  if (asksToQuit || _dice.oneIn(8)) return _rig.pressBack();
  _mischief.tapAnyButton(director().overlay());
}

bool Robot::wantsToEnd(const char* way) {
  const char* stage = stageOfRound();
  if (isEarnest() || _memory.runs + 1 >= kMostRuns) return false;
  return _dice.oneIn(stage && !hasLeftDuring(way, stage) ? kEndAtNewStage : kEndAnyway);
}

// The game saves as it ends, so the next run must find the player as the ledger has it.
void Robot::quit() {
  takeExit(kBackKey, [this] { _rig.tapText(tav::localized("quitdialog.confirm"), director().overlay()); });
  if (!director().hasEnded()) throw std::runtime_error("the quit dialog did not end the game");
  throw EndOfRun();
}

// The game is to have saved all that the player has seen, so the next run must find the player as the ledger has it.
void Robot::die() {
  takeExit(kKill, [] {});
  throw EndOfRun();
}

const char* Robot::sideGameOnScreen() const {
  if (_rig.find<HiLoBonusScene>()) return kHigherOrLower;
  if (_rig.find<ChooseBonusScene>()) return kChooseUntilStop;
  if (_rig.find<MatchTwoBonusScene>()) return kMatchTwo;
  if (_rig.find<WheelBonusScene>()) return kPrizeWheel;
  if (_rig.find<DoubleWinScene>()) return kCardGame;
  return nullptr;
}

// The game is to have saved each move as it was made, so the next run must go on with the side game from there.
bool Robot::wantsToCutOff() {
  const char* sideGame = sideGameOnScreen();
  if (!sideGame) _sideGameMoves = 0;
  if (!sideGame || _memory.gamesCutOff.contains(sideGame) || isEarnest() || _memory.runs + 1 >= kMostRuns) return false;
  // The wheel pays once, at its end, so until then a spin that is turning has more to come.
  const bool turnsToPay = sideGame == kPrizeWheel && game().result.bonusWin == 0;
  const bool inView = !director().overlay() && !_rig.find<tav::ModalLayer>();
  return _sideGameMoves > 0 && inView && (turnsToPay || !sideGameChoices().empty()) && _dice.oneIn(3);
}

std::vector<MenuItem*> Robot::sideGameChoices() const {
  constexpr Vec2 kBackButton{18, 464};
  Node* sideGame = _rig.find<BonusScene>();
  if (!sideGame) sideGame = _rig.find<DoubleWinScene>();
  std::vector<MenuItem*> choices = _rig.findAll<MenuItem>(sideGame);
  // The sleigh flies over any scene, and its gift stays behind a game that has ended.
  std::set<MenuItem*> flying;
  for (Node* sleigh : _rig.findAll<SantasNode>(sideGame))
    std::ranges::copy(_rig.findAll<MenuItem>(sleigh), std::inserter(flying, flying.end()));
  std::erase_if(choices, [&](MenuItem* item) {
    return !item->isEnabled() || item->contains(kBackButton) || flying.contains(item);
  });
  return choices;
}

bool Robot::isToCutOff(const char* sideGame) const { return sideGame && !_memory.gamesCutOff.contains(sideGame); }

// Any machine's win can be staked at the card table.
bool Robot::hasGamesToCutOff() const { return isToCutOff(kCardGame) || !machinesToCutOffIn().empty(); }

std::vector<int> Robot::machinesToCutOffIn() const {
  std::vector<int> machines;
  std::ranges::copy_if(game().unlockedSlots, std::back_inserter(machines),
                       [this](int machine) { return isToCutOff(sideGameOf(machine)); });
  return machines;
}

// A second game on the player's folder would play a copy of the player, and undo this run's play whenever it saved. It
// is to leave the folder as it is and end at once.
void Robot::startSecondGame() {
  _hasStartedSecondGame = true;
  const auto saved = [] {
    std::string bytes;
    tav::CommonUtils::readFile(LogicMan::getInstance()->getDataPath(), bytes);
    return bytes;
  };
  const std::string before = saved();
  const TempFolder output;
  ChildProcess second(
      {launcher::installDirectory() / "slots", "--data-dir", dataDirectory(), "--gate", "http://127.0.0.1:1"},
      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, output / "said");
  // A game that did start would never end by itself; one turned away ends as soon as its launch allows, which on a
  // busy machine may be long.
  const std::optional<int> exitCode = second.waitFor(std::chrono::minutes(2));
  const std::string said = output.read("said");
  if (!exitCode || *exitCode == 0 || said.find("another game is using") == std::string::npos) {
    throw std::runtime_error("a second game started on the player's folder, and said: " + said);
  }
  if (saved() != before) throw std::runtime_error("a second game changed the player file");
  ++_memory.secondGamesTurnedAway;
}

void Robot::handlePopup(tav::ModalLayer* popup) {
  _memory.popupsSeen.insert(typeOf(*popup));
  const auto tapIfShown = [&](const char* textKey) {
    const std::string text = tav::localized(textKey);
    const bool shown = _rig.showsText(text, popup);
    if (shown) _rig.tapText(text, popup);
    return shown;
  };
  // Coins are on the shop's first page.
  if (isBroke() && _rig.showsPicture("shop_left_btn", popup)) return _rig.tapPicture("shop_left_btn", popup);
  if (isBroke() && (tapIfShown("nocoin.buy") || tapIfShown("shop.buy"))) return;
  if (_isLeaving && _rig.showsText(tav::localized("menu.map"), popup)) {
    return takeExit(kMenuMap, [&] { _rig.tapText(tav::localized("menu.map"), popup); });
  }

  // A level-up popup that the run is still to leave by is kept open for it, until the robot grows earnest.
  const char* stage = stageOfRound();
  const bool isToLeaveBy = stage == kLevelUp && std::ranges::count(_stagesToLeaveAt, kLevelUp) > 0 &&
                           !(hasLeftDuring(kBackKey, kLevelUp) && hasLeftDuring(kKill, kLevelUp));
  if (isToLeaveBy && !isEarnest()) return;

  // Closing is not always the way out: it may bring up a question whose own close button leads back.
  const bool closes = _dice.oneIn(4) || (isEarnest() && !_dice.oneIn(4));
  if (closes && _rig.showsPicture("close_btn", popup)) {
    return takeExit(kLevelUpClose, [&] { _rig.tapPicture("close_btn", popup); });
  }
  if (_dice.oneIn(8)) {
    const Vec2 from = _dice.pointIn(winSize());
    return _rig.drag(from, _dice.pointIn(winSize()));
  }
  _mischief.tapAnyButton(popup);
}

// The back button is left to the mischief, so that it cannot hide a game that never ends.
void Robot::playSideGame() {
  if (_rig.find<BonusScene>()) _memory.bonusGamesPlayed.insert(game().curSlotId);
  std::vector<MenuItem*> choices = sideGameChoices();
  // A colour is an even bet, so a card game to be cut off mostly outlives its first move that way.
  if (sideGameOnScreen() == kCardGame && isToCutOff(kCardGame)) {
    std::erase_if(choices, [this](MenuItem* item) {
      return !_rig.showsPicture("dbg/black_btn", item) && !_rig.showsPicture("dbg/red_btn", item);
    });
  }
  if (choices.empty()) return;
  _rig.tap(_dice.pick(choices));
  if (sideGameOnScreen()) ++_sideGameMoves;
}

void Robot::headFor(int machine) {
  MapScene* map = _rig.find<MapScene>();
  _isLeaving = !map;
  if (!map) return leaveMachine();
  if (!isEarnest() && _dice.oneIn(2)) return lookAround();

  const catalogue::World& world = map->world();
  const int index = machine - world.firstSlotId;
  // Towards a machine of another map, its harbour; a machine of this map that has no spot the map leaves out.
  const catalogue::Machine& goal = *catalogue::findMachine(machine);
  std::optional<catalogue::Spot> spot;
  if (goal.world != world.index) {
    spot = index < 0 ? world.previous : world.next;
  } else if (index < std::ssize(world.machines)) {
    spot = world.machines[index];
  }
  if (!spot) {
    ADD_FAILURE() << "machine " << goal.name << " cannot be reached: "
                  << (goal.world == world.index ? "it has no spot on map " : "there is no harbour towards it on map ")
                  << world.index;
    throw EndOfRun();
  }

  const Vec2 point = _rig.find<ScrollView>(map)->children().front()->toWorld({spot->x, spot->y});
  const Vec2 middle = winSize().center();
  if (std::abs(point.x - middle.x) < middle.x - 10) return _rig.tap(point);
  _rig.drag(middle, {point.x < middle.x ? winSize().width : 0, middle.y});
}

void Robot::lookAround() {
  if (_dice.oneIn(5)) return checkCoinLabel();
  // The map never brings these out by itself.
  auto* treasures = _rig.find<MapTreasures>();
  if (_dice.oneIn(4)) treasures->checkChest();

  Node* sleigh = _rig.find<SantasNode>();
  if (sleigh && _mischief.tapAnyButton(sleigh)) return;
  if (!_mischief.tapAnyButton(treasures)) _mischief.tapAnyButton();
}

void Robot::leaveMachine() {
  _isLeaving = true;
  if (_rig.board()) _rig.tapPicture("menu_btn");
}

bool Robot::wantsToLeave() {
  const char* stage = stageOfRound();
  if (!stage || isEarnest()) return false;
  if (_memory.bonusGamesLeftBehind == 0 && LogicMan::getInstance()->isBonusGameOwed()) return _dice.oneIn(3);
  return _dice.oneIn(hasLeftDuring(kMenuMap, stage) ? 200 : 6);
}

bool Robot::hasExitsToDo() const {
  for (const char* way : {kBackKey, kKill}) {
    if (std::ranges::any_of(_stagesToLeaveAt, [&](const char* stage) { return !hasLeftDuring(way, stage); })) {
      return true;
    }
  }
  if (std::ranges::any_of(kMenuStages, [&](const char* stage) { return !hasLeftDuring(kMenuMap, stage); })) return true;
  return _memory.bonusGamesLeftBehind == 0;
}

bool Robot::hasLeftDuring(const char* exit, const char* stage) const {
  const auto taken = _memory.exitsTaken.find(exit);
  return taken != _memory.exitsTaken.end() && taken->second.contains(stage);
}

const char* Robot::stageOfRound() const {
  // A level reached on a machine that was left before it was told is told on the map, where no round is under way.
  if (game().curSlotId == Game::kNoSlot) return nullptr;
  if (_rig.find<BigWinFlash>()) return kBigWin;
  if (_rig.find<LevelUpPopup>()) return kLevelUp;
  if (_rig.find<BonusWelcomeFlash>()) return kBonusWelcome;
  if (_rig.find<FreeSpinWelcomeFlash>()) return kFreeSpinWelcome;
  if (!_rig.board()) return nullptr;
  if (game().result.isInFreeSpin()) return kFreeSpins;
  if (_rig.isSpinning()) return kReelsStopping;
  const auto* win = _rig.find<CountUpLabel>(_rig.find<ControlBar>());
  if (win->text() != ShowUtils::showCoin(win->target(), "", true)) return kCountingUp;
  // A machine that has just been entered shows all its lines, standing still.
  if (game().slotSession.spins > 0 && _rig.showsPicture("/line/")) return kLineBlinks;
  return nullptr;
}

void Robot::takeExit(const char* exit, const std::function<void()>& tap) {
  const char* stage = stageOfRound();
  const bool wasAtMachine = game().curSlotId != Game::kNoSlot;
  const bool owed = LogicMan::getInstance()->isBonusGameOwed();
  tap();
  const bool hasLeft = exit == kKill || game().curSlotId == Game::kNoSlot || director().hasEnded();
  if (!stage || !wasAtMachine || !hasLeft) return;
  _memory.exitsTaken[exit].insert(stage);
  if (owed) ++_memory.bonusGamesLeftBehind;
}

void Robot::playMachine() {
  _isLeaving = false;
  // The lines of a round go on blinking, and its win counting up, once the controls are back.
  if (wantsToLeave()) return leaveMachine();
  if (!_rig.hasControls()) {
    if (!isEarnest() && _dice.oneIn(6)) _rig.tap(SlotRig::kSpinButton);
    return;
  }
  if (_dice.oneIn(30)) return checkCoinLabel();
  if (_rig.isEnabled(SlotRig::kDoubleWinButton) && (isToCutOff(kCardGame) || _dice.oneIn(4))) {
    return _rig.tap(SlotRig::kDoubleWinButton);
  }
  const auto hasLeftEveryWay = [this](const char* stage) {
    return hasLeftDuring(kBackKey, stage) && hasLeftDuring(kKill, stage);
  };
  // The bet is the experience of a spin, so raising it brings the next level-up sooner.
  const bool wantsLevels = std::ranges::count(_stagesToLeaveAt, kLevelUp) > 0 && !hasLeftEveryWay(kLevelUp);
  if (_dice.oneIn(10)) return _rig.tap(_dice.oneIn(2) || wantsLevels ? SlotRig::kRaiseBetButton : kLowerBetButton);

  const bool lacksBonusGame = hasBonusGame(game().curSlotId) && !_memory.bonusGamesPlayed.contains(game().curSlotId);
  if (lacksBonusGame || isToCutOff(sideGameOf(game().curSlotId)) || _dice.oneIn(40)) favour(kSymbolBonus);
  if (_dice.oneIn(hasLeftEveryWay(kFreeSpins) && hasLeftDuring(kMenuMap, kFreeSpins) ? 40 : 8)) favour(kSymbolScatter);
  if (_dice.oneIn(hasLeftEveryWay(kBigWin) ? 60 : 8)) favour(SlotRig::kPlainSymbol);
  switch (_dice.below(8)) {
    case 0: return _rig.hold(SlotRig::kSpinButton, 1.5);
    case 1: return _rig.drag({160, 260}, {165, 140});
    default: return _rig.tap(SlotRig::kSpinButton);
  }
}

void Robot::favour(int symbol) {
  const SlotConfig& machine = *game().curSlotConfig;
  if (!machine.symbols().contains(symbol)) return;
  size_t groups = 0;
  for (const auto& [id, config] : tables().getSlotConfigs()) groups = std::max(groups, config.symbolProbs().size());
  std::vector<MachineWeights> odds(groups);
  for (const auto& [id, config] : tables().getSlotConfigs()) {
    if (config.unlockLevel == SlotConfig::kSwitchedOff) continue;
    if (config.symbolProbs().size() < groups) {
      throw std::runtime_error(tav::formatText("machine %s has symbol weights in %d of the %d groups",
                                               catalogue::findMachine(id)->name, config.symbolProbs().size(), groups));
    }
    for (size_t group = 0; group < groups; ++group) odds[group][id] = config.symbolProbs()[group];
  }
  if (_fairOdds.empty()) _fairOdds = odds;

  for (MachineWeights& group : odds) {
    uint32_t total = 0;
    for (const auto& [id, weight] : group[machine.id]) total += weight;
    group[machine.id][symbol] = shareOf(symbol, total);
  }
  tables().setSymbolProbs(odds);
}

void Robot::restoreOdds() {
  if (!_fairOdds.empty()) tables().setSymbolProbs(std::exchange(_fairOdds, {}));
}

void Robot::report() const {
  std::cout << "Seed " << _seed << ", run " << _memory.runs + 1 << ": " << _ledger->spins() << " spins in "
            << _rig.frames() << " frames, to level " << game().level << "; " << _memory.machinesPlayed.size()
            << " machines, " << _memory.bonusGamesPlayed.size() << " bonus games, " << _mischief.backgroundTrips()
            << " trips to the background, " << _mischief.outages() << " outages\n";
  for (const auto& [name, account] : _ledger->accounts()) {
    std::cout << "  " << name << ": " << account.entries << " entries, " << account.sum << '\n';
  }
  std::cout << "  popups: " << testing::PrintToString(_memory.popupsSeen) << '\n';
  for (const auto& [exit, stages] : _memory.exitsTaken) {
    std::cout << "  left by " << exit << " during: " << testing::PrintToString(stages) << '\n';
  }
  std::cout << "  bonus games left behind: " << _memory.bonusGamesLeftBehind << '\n';
  std::cout << "  killed within: " << testing::PrintToString(_memory.gamesCutOff) << '\n';
  std::cout << "  second games turned away: " << _memory.secondGamesTurnedAway << '\n';
  if (_liveObjects.empty()) return;
  std::cout << "  live objects: " << _liveObjects.front() << " at the first of " << _liveObjects.size() << " counts, "
            << _liveObjects.back() << " at the last\n";
}

}  // namespace test
