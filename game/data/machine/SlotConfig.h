#pragma once

#include <string>
#include <vector>

#include "game/data/catalogue/Machines.h"
#include "game/data/machine/BonusConfig.h"
#include "game/data/machine/Evaluator.h"
#include "game/data/machine/SchemeConfig.h"
#include "game/data/machine/SpinOutcome.h"
#include "game/data/machine/SymbolConfig.h"
#include "game/data/machine/SymbolDraw.h"

/// One slot machine: its window, symbols, odds and pays, and the spins that they give.
/// A probability group outside the machine's weights counts as the nearest one inside.
class SlotConfig {
 public:
  /// The unlock level of a machine that is switched off.
  static constexpr int kSwitchedOff = -1;

  /// `scheme` must outlive the machine. Until it is given weights, all its symbols are equally likely.
  SlotConfig(const catalogue::Machine& machine, const SchemeConfig& scheme, SymbolsById symbols);

  const SymbolsById& symbols() const { return _symbols; }
  /// By probability group.
  const std::vector<SymbolWeights>& symbolProbs() const { return _symbolProbs; }

  /// Replaces the pay tables of the symbols named; the bonus, the fish food and unknown ids are passed over.
  void setPayTables(const std::map<int, PayTable>& payTables);
  /// Replaces the weights of all groups, dropping unknown ids. Changes nothing and gives false when a group is
  /// unusable.
  bool setSymbolProbs(std::vector<SymbolWeights> groups);

  /// One symbol that may appear on `reel`; a `maxHeight` below 1 admits every height.
  int genSymbol(int group, int reel, bool weighted, int maxHeight) const;
  void genSymbols(int group, SymbolGrid& grid) const;
  /// Draws the grid of `outcome` and evaluates it.
  void spin(int group, int lineCount, SpinOutcome& outcome) const;
  /// Fills `outcome` from its grid, which holds symbols of this machine, playing the first `lineCount` paylines.
  void evaluate(int lineCount, SpinOutcome& outcome) const { _evaluator.evaluate(lineCount, outcome); }

  /// Null when its bonus game is not registered or cannot be built.
  engine::Ref<engine::Scene> createBonusScene() const;

  std::string getSlotRoot() const;
  std::string getSymbolImage(int symbolId) const;
  std::string getSymbolAnim(int symbolId, const std::string& suffix) const;

  int id;
  int unlockLevel;
  /// Also the name of the machine's art folder.
  std::string name;
  int bonusId;
  int rows;
  int reels;
  /// The first reel whose stop may start the near-miss anticipation; negative for no anticipation and no stop sounds.
  int anticipationReel;
  /// Bit r: reel r plays the special stop sound when it shows a bonus or a scatter.
  int stopSoundReelMask;
  const SchemeConfig* scheme;

 private:
  const SymbolDraw& drawOf(int group) const;

  SymbolsById _symbols;
  std::vector<SymbolWeights> _symbolProbs;
  /// Never empty.
  std::vector<SymbolDraw> _draws;
  Evaluator _evaluator;
};
