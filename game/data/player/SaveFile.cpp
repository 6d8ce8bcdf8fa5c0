#include "game/data/player/SaveFile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/Log.h"

namespace {

void toggleMask(std::string& bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ settings::kSaveMask);
}

void reportCorrection(const std::string& key, const auto& value, const auto& kept) {
  engine::log("error:unpackSave ", key, " ", value, " is out of range; it becomes ", kept);
}

template <class Value>
void keepWithin(const std::string& key, Value& value, Value least, Value most = std::numeric_limits<Value>::max()) {
  const Value kept = std::clamp(value, least, most);
  if (kept == value) return;
  reportCorrection(key, value, kept);
  value = kept;
}

template <class Value>
void keepNotNegative(const std::string& key, Value& value) {
  keepWithin(key, value, Value{0});
}

void keepBuffInRange(const std::string& name, Buff& buff) {
  keepNotNegative(name + "StartTime", buff.startTime);
  keepNotNegative(name + "Duration", buff.duration);
  keepNotNegative(name + "LeftSpins", buff.leftSpins);
  // A buff is timed or counted by spins, and the game ends one with its time or its last spin: a buff with neither
  // left, which a start time brought back from below nothing can make, would multiply every spin for ever.
  if (buff.multiply >= 1 && buff.startTime == 0 && buff.leftSpins == 0) {
    engine::log("error:unpackSave ", name, " ", buff.multiply, " has no time and no spins left; it ends");
    buff = {};
  }
}

/// A save that holds more slots than the game has loses the piles beyond them only when no slot of its own is free.
void keepInventoryInRange(Inventory& inventory) {
  std::vector<ItemData>& items = inventory.items;
  if (items.empty()) return;  // The flow gives it its slots and the starting items.
  const auto own = items.begin() + std::min<ptrdiff_t>(std::ssize(items), Inventory::kSlotCount);
  for (size_t slot = Inventory::kSlotCount; slot < items.size(); ++slot) {
    if (items[slot].isEmpty()) continue;
    const std::string key = "inventory.items." + std::to_string(slot);
    if (const auto room = std::ranges::find_if(items.begin(), own, &ItemData::isEmpty); room != own) {
      engine::log("error:unpackSave ", key, " lies beyond the slots; it moves to slot ", room - items.begin());
      *room = std::move(items[slot]);
    } else {
      engine::log("error:unpackSave ", key, " lies beyond the slots and none is free; its ", items[slot].num,
                  " of item ", items[slot].itemId, " are dropped");
    }
  }
  if (items.size() != Inventory::kSlotCount) {
    engine::log("error:unpackSave inventory.items holds ", items.size(), " slots; it becomes ", Inventory::kSlotCount);
    items.resize(Inventory::kSlotCount);
  }
  for (size_t slot = 0; slot < items.size(); ++slot) {
    if (!items[slot].isEmpty()) keepNotNegative("inventory.items." + std::to_string(slot) + ".num", items[slot].num);
  }
}

/// Brings each value that the game could not have written into the range that it writes, and says so. Everything
/// else stays as it is, items and machines that the tuning in force does not define included: a later one may.
void keepInRange(PlayerRecord& player) {
  keepNotNegative("level", player.level);
  keepNotNegative("exp", player.exp);
  keepInventoryInRange(player.inventory);
  for (auto entry = player.freespins.begin(); entry != player.freespins.end();) {
    if (entry->second.freespin >= 1) {
      ++entry;
      continue;
    }
    // The game keeps no entry for a machine without free spins.
    engine::log("error:unpackSave freespins.", entry->first, ".freespin ", entry->second.freespin,
                " is out of range; the entry is dropped");
    entry = player.freespins.erase(entry);
  }
  // What a kept game's moves may be is for its rule to say when it is rebuilt; only its amount has a range of its own.
  for (const auto& [key, kept] :
       {std::pair("bonusPlays.", &player.bonusPlays), std::pair("cardGames.", &player.cardGames)}) {
    for (auto& [machine, play] : *kept) keepNotNegative(key + std::to_string(machine) + ".paid", play.paid);
  }
  keepNotNegative("bonusTimeV2", player.bonusTimeV2);
  keepNotNegative("chestTime", player.chestTime);
  keepNotNegative("meteorTime", player.meteorTime);
  keepNotNegative("fishFood", player.fishFood);
  keepNotNegative("fishCoin", player.fishCoin);
  // The game caps its own fish's drops by what the extra fish have left room for.
  keepWithin("extraFishShowCoinCount", player.extraFishShowCoinCount, 0, PlayerRecord::kMaxDropsInTank);
  keepWithin("fishShowCoinCount", player.fishShowCoinCount, 0,
             PlayerRecord::kMaxDropsInTank - player.extraFishShowCoinCount);
  for (auto& [id, shown] : player.notification) {
    const std::string key = "notification." + std::to_string(id);
    keepNotNegative(key + ".totalNotifyTimes", shown.totalNotifyTimes);
    keepNotNegative(key + ".dailyNotifyTimes", shown.dailyNotifyTimes);
  }
  keepNotNegative("lastShareTime", player.lastShareTime);
  keepNotNegative("symbolProbGroup", player.symbolProbGroup);
  keepNotNegative("purchaseProtectProbTimes", player.purchaseProtectProbTimes);
  keepBuffInRange("expMultiply", player.expBuff);
  keepBuffInRange("winMultiply", player.winBuff);
  for (auto& [species, start] : player.extraFish) keepNotNegative("extraFish." + std::to_string(species), start);
}

}  // namespace

std::string packSave(const PlayerRecord& player) { return sealSave(encodeRecord(player)); }

std::string encodeRecord(const PlayerRecord& player) { return tav::KeyedStream().push(player).data(); }

std::string sealSave(std::string record) {
  tav::CommonUtils::digestData(record);
  toggleMask(record);
  return record;
}

bool unpackSave(std::string bytes, PlayerRecord& player) {
  toggleMask(bytes);
  if (!tav::CommonUtils::checksumData(bytes)) return false;
  // Strings and lists are read by appending, so a record that already holds them would end up with them twice.
  PlayerRecord loaded;
  try {
    tav::KeyedStream(std::move(bytes)).pop(loaded);
  } catch (const tav::BinaryStreamException&) {
    return false;
  }
  keepInRange(loaded);
  player = std::move(loaded);
  return true;
}
