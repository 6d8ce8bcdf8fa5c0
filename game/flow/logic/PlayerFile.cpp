/*
 * Keeps the player's state on disk. Saving encodes game(), seals the record and writes it; loading
 * reads it back, or sets up a new player when there is no usable file. _savedRecord remembers the
 * last record handed to the writer, which lets saveChanges skip an unchanged state. What the
 * player must be told waits in _saveFailureOnShow and _unreadSave until the matching "seen" method
 * clears it.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/SaveFile.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "platform/engine/base/KeptFile.h"
#include "platform/engine/base/Log.h"

using namespace neighbours;

namespace {

constexpr int64_t kStartingCoins = 2000 * kOneCoin;
/// Twenty spins of double wins, and twenty of double experience.
constexpr int kStartingItemIds[] = {2, 1};

/// Whatever has the name counts, also when it is no regular file or cannot be examined.
bool isTaken(const std::string& path) {
  // The overload with an error code does not throw, and symlink_status does not follow links, so a
  // dangling link counts as taken too.
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

/// The common reasons in the player's language; the others as the system tells them.
std::string reasonFor(int error) {
  static constexpr std::pair<int, const char*> kReasons[] = {
      {ENOSPC, "oserror.nospace"}, {EDQUOT, "oserror.nospace"}, {EFBIG, "oserror.toolarge"}, {EACCES, "oserror.denied"},
      {EPERM, "oserror.denied"},   {EROFS, "oserror.readonly"}, {EISDIR, "oserror.folder"},
  };
  for (const auto& [code, key] : kReasons) {
    // A reason without a text in the current language falls through to the system's wording.
    if (code == error && tav::Localization::getInstance()->hasLocalizedString(key)) return tav::localized(key);
  }
  return std::strerror(error);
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
  // Read at once, because later calls, such as logging, may overwrite errno.
  const int error = errno;
  // Remembered after a failed write as well, so saveChanges does not try again until the state
  // changes; saveData writes regardless.
  _savedRecord = std::move(record);
  if (written) {
    _saveFailing = false;
    return true;
  }
  engine::log("error:LogicMan::saveData cannot write ", getDataPath(), ": ", std::strerror(error));
  // The popup comes once per run of failures: a successful write arms it again, and a message
  // still unseen holds back another.
  if (!std::exchange(_saveFailing, true) && _saveFailureOnShow.empty()) {
    _saveFailureOnShow = reasonFor(error);
    showSaveFailure();
  }
  return false;
}

void LogicMan::showSaveFailure() {
  Screens::present(
      screens().createSaveFailurePopup(tav::ClientUtils::getInternalDocumentDirectory(), _saveFailureOnShow));
}

void LogicMan::onSaveFailureSeen() { _saveFailureOnShow.clear(); }

// Needs _unreadSave to hold a value, which loadData sets when it cannot use the file.
void LogicMan::showUnreadSave() { Screens::present(screens().createSaveUnreadPopup(*_unreadSave)); }

void LogicMan::onUnreadSaveSeen() { _unreadSave.reset(); }

void LogicMan::loadData() {
  const std::string& path = getDataPath();
  // Only a name that is not there means a new player. A file that exists but cannot be used is
  // moved aside below, so that the next save does not overwrite it.
  if (!isTaken(path)) {
    initData();
    return;
  }
  std::string bytes;
  if (engine::readKeptFile(path, bytes) && unpackSave(std::move(bytes), game())) {
    // Encoded afresh from game(), so that the first saveChanges finds no difference and writes
    // nothing.
    _savedRecord = encodeRecord(game());
    // A save without items gets the same starting items as a new player.
    if (game().inventory.items.empty()) {
      game().inventory.init();
      addInitItems();
    }
    return;
  }
  // The player starts anew, as without a file, and is told where the old one lies.
  const std::string keptAs = tav::CommonUtils::keepAside(path);
  const std::string where =
      keptAs.empty() ? std::string(", nor move it aside: ") + std::strerror(errno) : "; it is kept as " + keptAs;
  engine::log("error:LogicMan::loadData cannot use ", path, where);
  // Set even when the move failed and the name is empty, so the player still hears of it.
  _unreadSave = keptAs;
  initData();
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
