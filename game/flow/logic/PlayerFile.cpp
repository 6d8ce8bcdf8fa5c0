#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/app/PlatformIds.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/SaveFile.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "platform/engine/base/Log.h"

using namespace neighbours;

namespace {

constexpr int64_t kStartingCoins = 2000 * kOneCoin;
/// Twenty spins of double wins, and twenty of double experience.
constexpr int kStartingItemIds[] = {2, 1};

/// Whatever has the name counts, also when it is no regular file or cannot be examined.
bool isTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

void moveAside(const std::string& path) {
  constexpr int kMaxKept = 100;
  std::string aside = path + ".rejected";
  for (int number = 2; number <= kMaxKept && isTaken(aside); ++number)
    aside = path + ".rejected-" + std::to_string(number);

  std::error_code error;
  std::filesystem::rename(path, aside, error);
  engine::log("error:LogicMan::loadData cannot use ", path, error ? ", nor move it to " : "; it is kept as ", aside);
}

}  // namespace

const std::string& LogicMan::getDataPath() const {
  static const engine::Immortal<std::string> path(tav::ClientUtils::getInternalDocumentDirectory() + "/game.data");
  return *path;
}

bool LogicMan::saveData() { return writeSave(encodeRecord(game())); }

void LogicMan::saveChanges() {
  std::string record = encodeRecord(game());
  if (record != _savedRecord) writeSave(std::move(record));
}

bool LogicMan::writeSave(std::string record) {
  const bool written = tav::CommonUtils::writeFile(getDataPath(), sealSave(record));
  const int error = errno;
  _savedRecord = std::move(record);
  if (written) {
    _saveFailing = false;
    return true;
  }
  const std::string reason = std::strerror(error);
  engine::log("error:LogicMan::saveData cannot write ", getDataPath(), ": ", reason);
  if (!std::exchange(_saveFailing, true) && _saveFailureOnShow.empty()) {
    _saveFailureOnShow = reason;
    showSaveFailure();
  }
  return false;
}

void LogicMan::showSaveFailure() {
  Screens::present(
      screens().createSaveFailurePopup(tav::ClientUtils::getInternalDocumentDirectory(), _saveFailureOnShow));
}

void LogicMan::onSaveFailureSeen() { _saveFailureOnShow.clear(); }

void LogicMan::loadData() {
  if (!isTaken(getDataPath())) {
    initData();
    return;
  }
  std::string bytes;
  if (tav::CommonUtils::readFile(getDataPath(), bytes) && unpackSave(std::move(bytes), game())) {
    _savedRecord = encodeRecord(game());
  } else {
    moveAside(getDataPath());
  }
  if (game().inventory.items.empty()) {
    game().inventory.init();
    addInitItems();
  }
}

void LogicMan::initData() {
  game().setCoins(kStartingCoins, /*silent=*/false);
  game().inventory.init();
  addInitItems();
  Track::signUp(tav::AccountType::kAndroid, tav::ClientUtils::getUDID());
}

void LogicMan::addInitItems() {
  for (const int itemId : kStartingItemIds) {
    const ItemConfig* config = ItemManager::getInstance()->getItemConfig(itemId);
    if (config) game().inventory.addItem(config->createItemData(1));
  }
  game().inventoryNewItemFlag = true;
}
