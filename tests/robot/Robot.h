#pragma once

#include <array>
#include <chrono>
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
namespace engine {
class MenuItem;
}

namespace test {

/// Plays the game by touch alone, from machine to machine, with mischief in between. The same seed plays the same game.
///
/// When it has got nowhere for a while it turns earnest: it mends the server, stops the mischief and closes what is
/// open. If that does not help either, the game has no way on, and it throws, as it does when the ledger disagrees.
///
/// Now and then it ends the game, by the back key's quit dialog or by killing it, and starts it again where the player
/// file left it. Each such run of the game is a process of its own, and the robot remembers from one to the next.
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
  static constexpr const char* kBackKey = "the back key's quit dialog";
  /// The process ends, with nothing saved but what the game has saved by itself.
  static constexpr const char* kKill = "a kill";
  /// Those that the robot makes the game show, by the odds it sets.
  static constexpr std::array kStagesBroughtAbout{kReelsStopping, kBigWin,          kCountingUp, kLineBlinks,
                                                  kBonusWelcome,  kFreeSpinWelcome, kFreeSpins};
  /// Those during which the menu can be reached.
  static constexpr std::array kMenuStages{kReelsStopping, kCountingUp, kLineBlinks, kFreeSpins};
  /// The games beside the reels, within each of which the robot kills the game once a move has been made.
  static constexpr const char* kHigherOrLower = "higher or lower";
  static constexpr const char* kChooseUntilStop = "choose until stop";
  static constexpr const char* kMatchTwo = "match two";
  static constexpr const char* kPrizeWheel = "the prize wheel";
  static constexpr const char* kCardGame = "the card game";
  static constexpr std::array kSideGames{kHigherOrLower, kChooseUntilStop, kMatchTwo, kPrizeWheel, kCardGame};

  /// What the robot has done in the runs of the game so far, and the books of its ledger.
  struct Memory {
    int runs = 0;
    /// The robot has played all that it set out to.
    bool done = false;
    /// On the clocks, over all runs.
    std::chrono::seconds elapsed{0};
    Ledger::Books books;
    std::set<int> machinesPlayed;
    std::set<int> bonusGamesPlayed;
    std::set<std::string> popupsSeen;
    /// By the way out, the stages of a round during which the robot left the machine that way.
    std::map<std::string, std::set<std::string>> exitsTaken;
    /// Of these exits, those that left a bonus game behind, to be played on the next visit.
    int bonusGamesLeftBehind = 0;
    /// The side games that a run has been killed in after a move.
    std::set<std::string> gamesCutOff;
    /// Games started on the player's folder beside a run, while it owed a bonus game, that left the folder to it.
    int secondGamesTurnedAway = 0;

    std::string dump() const;
    static Memory parse(const std::string& text);
  };

  /// Plays at least so many spins, and goes on until it has played every open machine and its bonus game, and every
  /// bonus game that it left behind. Meanwhile it tries to leave a machine at every stage of a round that it brings
  /// about, and at `moreStages`. The game is launched for a new player unless one is given. Gives what the last run
  /// remembers.
  static Memory play(uint32_t seed, const std::optional<Player>& player, int spins,
                     const std::vector<const char*>& moreStages = {});

 private:
  /// Thrown when the robot has ended a run of the game.
  struct EndOfRun {};

  /// Launches the game, or starts it again after the runs that `memory` tells of.
  Robot(uint32_t seed, const std::optional<Player>& player, Memory memory);
  ~Robot();

  /// Plays one run of the game.
  void playRun(int spins, const std::vector<const char*>& moreStages);
  Memory remember() const;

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
  /// Now and then, and soon at a stage of a round at which no run has ended that way yet.
  bool wantsToEnd(const char* way);
  void quit();
  void die();
  /// The side game on screen, or null when none is.
  const char* sideGameOnScreen() const;
  /// Now and then, when a side game within which no run has been killed yet waits for a move after one.
  bool wantsToCutOff();
  /// Whether no run has been killed yet within the side game, which may be null.
  bool isToCutOff(const char* sideGame) const;
  /// Whether the open machines lead to some side game that is to be cut off.
  bool hasGamesToCutOff() const;
  /// The open machines whose bonus game is to be cut off.
  std::vector<int> machinesToCutOffIn() const;
  /// What can be tapped in a side game, apart from the back button.
  std::vector<engine::MenuItem*> sideGameChoices() const;
  /// Once a run, while a bonus game is owed.
  void startSecondGame();
  void handlePopup(tav::ModalLayer* popup);
  void playSideGame();
  void headFor(int machine);
  void lookAround();
  void leaveMachine();
  /// Now and then, while a round is being shown.
  bool wantsToLeave();
  /// Whether some exit is yet to be taken at a stage that the robot is to leave at.
  bool hasExitsToDo() const;
  bool hasLeftDuring(const char* exit, const char* stage) const;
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
  Memory _memory;
  Dice _dice;
  SlotRig _rig;
  Mischief _mischief;
  std::optional<Ledger> _ledger;
  std::vector<MachineWeights> _fairOdds;

  /// Those brought about, and those asked for.
  std::vector<const char*> _stagesToLeaveAt;
  int64_t _frameOfProgress = 0;
  int _spinsSeen = 0;
  bool _isLeaving = false;
  bool _isQuitting = false;
  /// Made by the robot in the side game on screen.
  int _sideGameMoves = 0;
  bool _hasStartedSecondGame = false;
  /// At each check for leaks.
  std::vector<int> _liveObjects;
};

}  // namespace test
