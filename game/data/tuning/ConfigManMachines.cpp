/*
 * Builds the machines from the catalogue when the singleton is first asked for, then lets the
 * tuning change their unlock levels, pay tables and symbol weights in place. The three tuning
 * setters walk the machines held here rather than the incoming table, so an unknown id is never
 * looked at.
 */
#include <utility>

#include "game/data/tuning/ConfigMan.h"
#include "platform/engine/base/Log.h"

ConfigMan* ConfigMan::getInstance() {
  static engine::Immortal<ConfigMan> instance;
  return instance.get();
}

ConfigMan::ConfigMan() {
  // The schemes must be complete before the machines, since each machine looks up its own by
  // layout and `at` throws for a missing one.
  for (const catalogue::Layout* layout : catalogue::kLayouts) _schemes.try_emplace(layout, *layout);
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    SymbolsById symbols;
    for (const catalogue::Symbol& symbol : catalogue::symbolsOf(machine)) {
      symbols[symbol.id] = {.id = symbol.id, .kind = symbol.kind, .height = symbol.height};
    }
    addSlotConfig(SlotConfig(machine, _schemes.at(machine.layout), std::move(symbols)));
  }
}

// For an id already present this assigns into the existing map node, so pointers from
// `getSlotConfig` stay valid and see the new content.
void ConfigMan::addSlotConfig(const SlotConfig& config) { _slotConfigs.insert_or_assign(config.id, config); }

const SlotConfig* ConfigMan::getSlotConfig(int slotId) const {
  return _slotConfigs.contains(slotId) ? &_slotConfigs.at(slotId) : nullptr;
}

void ConfigMan::addBonusConfig(BonusConfig config) {
  // Read before the move, which may leave `config` without its contents.
  const int bonusId = config.id;
  _bonusConfigs[bonusId] = std::move(config);
}

const BonusConfig* ConfigMan::getBonusConfig(int bonusId) const {
  return _bonusConfigs.contains(bonusId) ? &_bonusConfigs.at(bonusId) : nullptr;
}

engine::Ref<engine::Scene> ConfigMan::createBonusScene(int bonusId) const {
  const BonusConfig* config = getBonusConfig(bonusId);
  return config ? config->createBonusScene() : nullptr;
}

void ConfigMan::setSlotUnlockLevels(const std::map<int, int>& levels) {
  for (auto& [id, slot] : _slotConfigs) {
    if (levels.contains(id)) slot.unlockLevel = levels.at(id);
  }
}

void ConfigMan::setPayTables(const MachinePayTables& payTables) {
  for (auto& [id, slot] : _slotConfigs) {
    if (slot.unlockLevel != SlotConfig::kSwitchedOff && payTables.contains(id)) slot.setPayTables(payTables.at(id));
  }
}

void ConfigMan::setSymbolProbs(const std::vector<MachineWeights>& groups) {
  for (auto& [id, slot] : _slotConfigs) {
    if (slot.unlockLevel == SlotConfig::kSwitchedOff) continue;
    std::vector<SymbolWeights> weights;
    // A group without this machine still adds an empty entry, so that positions keep matching
    // group numbers: if the second of three groups lacks it, the third stays third.
    for (const MachineWeights& group : groups) weights.push_back(group.contains(id) ? group.at(id) : SymbolWeights{});
    if (!slot.setSymbolProbs(std::move(weights))) {
      engine::log("error:ConfigMan::setSymbolProbs slotSymbolProbs is unusable for machine ", id,
                  ", which keeps its weights");
    }
  }
}
