/*
 * Runs one slot machine: a draw fills the grid by the weights of a group, then the evaluator works
 * out its worth. The draws are made from the weights and the evaluator keeps its own copy of the
 * pays, so a change to either must rebuild what depends on it. Bonus scenes and picture paths are
 * looked up by the machine's id and names.
 */
#include "game/data/machine/SlotConfig.h"

#include <algorithm>
#include <utility>

#include "game/data/catalogue/Pictures.h"
#include "game/data/tuning/ConfigMan.h"

// The evaluator reads the members `rows`, `reels` and `_symbols`, so it must stay declared after
// them; the parameter `symbols` has been moved from by then.
SlotConfig::SlotConfig(const catalogue::Machine& machine, const SchemeConfig& scheme, SymbolsById symbols)
    : id(machine.id),
      unlockLevel(machine.unlockLevel),
      name(machine.name),
      bonusId(machine.bonusId),
      rows(machine.layout->rows),
      reels(machine.layout->reels),
      anticipationReel(machine.layout->anticipationReel),
      stopSoundReelMask(machine.layout->stopSoundReelMask),
      scheme(&scheme),
      _symbols(std::move(symbols)),
      _evaluator(scheme, rows, reels, _symbols) {
  SymbolWeights even;
  for (const auto& [symbolId, symbol] : _symbols) even[symbolId] = 1;
  // Gives `drawOf` one group to fall back on before any weights are set; `value` throws if no draw
  // can be made.
  _draws.push_back(SymbolDraw::make(even, _symbols, reels).value());
}

// A symbol that the map does not name keeps its present table.
void SlotConfig::setPayTables(const std::map<int, PayTable>& payTables) {
  for (auto& [symbolId, symbol] : _symbols) {
    if (symbolId == kSymbolBonus || symbolId == kSymbolFishFood) continue;
    if (const auto table = payTables.find(symbolId); table != payTables.end()) symbol.payTable = table->second;
  }
  // Without this, spins would go on paying by the old tables.
  _evaluator = Evaluator(*scheme, rows, reels, _symbols);
}

bool SlotConfig::setSymbolProbs(std::vector<SymbolWeights> groups) {
  // The new draws are gathered aside, so a bad group, even the last, leaves the weights and draws
  // in force untouched.
  std::vector<SymbolDraw> draws;
  for (SymbolWeights& weights : groups) {
    std::erase_if(weights, [this](const auto& entry) { return !_symbols.contains(entry.first); });
    const std::optional<SymbolDraw> draw = SymbolDraw::make(weights, _symbols, reels);
    if (!draw) return false;
    draws.push_back(*draw);
  }
  // An empty list is refused because `drawOf` needs at least one draw to clamp to.
  if (draws.empty()) return false;
  _symbolProbs = std::move(groups);
  _draws = std::move(draws);
  return true;
}

// With three groups, 7 gives the last one, index 2, and -1 gives index 0.
const SymbolDraw& SlotConfig::drawOf(int group) const {
  return _draws[std::clamp(group, 0, static_cast<int>(_draws.size()) - 1)];
}

int SlotConfig::genSymbol(int group, int reel, bool weighted, int maxHeight) const {
  // The weights may name nothing but stacked symbols. Every machine has the wild, and it is one cell high.
  return drawOf(group).drawSymbol(_symbols, reel, weighted, maxHeight).value_or(kSymbolWild);
}

void SlotConfig::genSymbols(int group, SymbolGrid& grid) const { drawOf(group).drawGrid(rows, reels, grid); }

// The order matters: evaluation reads the grid that has just been drawn into the same outcome.
void SlotConfig::spin(int group, int lineCount, SpinOutcome& outcome) const {
  genSymbols(group, outcome.grid);
  evaluate(lineCount, outcome);
}

engine::Ref<engine::Scene> SlotConfig::createBonusScene() const {
  return ConfigMan::getInstance()->createBonusScene(bonusId);
}

std::string SlotConfig::getSlotRoot() const { return catalogue::machineRoot(name); }

std::string SlotConfig::getSymbolImage(int symbolId) const {
  return catalogue::symbolPicture(name, scheme->name, symbolId);
}

std::string SlotConfig::getSymbolAnim(int symbolId, const std::string& suffix) const {
  return catalogue::symbolEffect(name, symbolId) + suffix;
}
