#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/data/tuning/TuningTables.h"
#include "tests/robot/Ledger.h"
#include "tests/robot/Mischief.h"
#include "tests/support/rig/SlotRig.h"

namespace tav {
class ModalLayer;
}

namespace test {

/// Plays the game by touch alone, from machine to machine, with mischief in between. The same seed plays the same game.
///
/// When it has got nowhere for a while it turns earnest: it mends the server, stops the mischief and closes what is
/// open. If that does not help either, the game has no way on, and it throws, as it does when the ledger disagrees.
class Robot {
 public:
  /// The stages of a round's result, as the robot tells them apart.
  static constexpr const char* kReelsStopping = "the reels stopping";
  static constexpr const char* kBigWin = "the big-win flash";
  static constexpr const char* kLevelUp = "the level-up popup";
  static constexpr const char* kCountingUp = "the win counting up";
  static constexpr const char* kLineBlinks = "the line blinks";
  static constexpr const char* kBonusWelcome = "the bonus welcome";
  static constexpr const char* kFreeSpinWelcome = "the free-spin welcome";
  static constexpr const char* kFreeSpins = "the free spins";
  /// The ways out of a machine.
  static constexpr const char* kMenuMap = "the menu's map row";
  static constexpr const char* kLevelUpClose = "the level-up popup's close";

  /// Launches the game, for a new player unless one is given.
  Robot(uint32_t seed, const std::optional<Player>& player);
  ~Robot();

  /// Plays at least so many spins, and goes on until it has played every open machine and its bonus game, and every
  /// bonus game that it left behind. Meanwhile it tries to leave a machine at every stage of a round.
  void play(int spins);

  const std::set<int>& machinesPlayed() const { return _machinesPlayed; }
  const std::set<int>& bonusGamesPlayed() const { return _bonusGamesPlayed; }
  /// By the way out, the stages of a round during which the robot left the machine that way.
  const std::map<std::string, std::set<std::string>>& exitsTaken() const { return _exitsTaken; }
  /// Of these exits, those that left a bonus game behind, to be played on the next visit.
  int bonusGamesLeftBehind() const { return _bonusGamesLeftBehind; }

 private:
  std::vector<int> machinesToDo() const;
  void visit(int machine, int spins);
  void returnToMap();
  void checkForLeaks();
  /// Left alone, the status bar must come to show the balance.
  void checkCoinLabel();

  /// Makes moves until `isDone()`; on a machine or a map with nothing over it, the move is `move()`.
  void pursue(const char* goal, const std::function<bool()>& isDone, const std::function<void()>& move);
  void takeNotes();
  bool isEarnest() const;
  bool isClear() const;

  void answerDialog();
  void handlePopup(tav::ModalLayer* popup);
  void playSideGame();
  void headFor(int machine);
  void lookAround();
  void leaveMachine();
  /// Now and then, while a round is being shown.
  bool wantsToLeave();
  bool hasLeftDuring(const char* stage) const;
  /// What the round on screen is at, or null when none is.
  const char* stageOfRound() const;
  /// Notes the stage, if `tap` leaves the machine.
  void takeExit(const char* exit, const std::function<void()>& tap);
  void playMachine();
  /// Makes a special symbol come up often on the current machine, until restoreOdds().
  void favour(int symbol);
  void restoreOdds();

  void report() const;

  const uint32_t _seed;
  Dice _dice;
  SlotRig _rig;
  Mischief _mischief;
  std::optional<Ledger> _ledger;
  std::vector<MachineWeights> _fairOdds;

  int64_t _frameOfProgress = 0;
  int _spinsSeen = 0;
  bool _isLeaving = false;
  std::set<int> _machinesPlayed;
  std::set<int> _bonusGamesPlayed;
  std::set<std::string> _popupsSeen;
  std::map<std::string, std::set<std::string>> _exitsTaken;
  int _bonusGamesLeftBehind = 0;
  /// At each check for leaks.
  std::vector<int> _liveObjects;
};

}  // namespace test
