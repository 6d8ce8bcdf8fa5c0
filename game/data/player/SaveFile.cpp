#include "game/data/player/SaveFile.h"

#include <utility>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"

namespace {

void toggleMask(std::string& bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ settings::kSaveMask);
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
  player = std::move(loaded);
  return true;
}
