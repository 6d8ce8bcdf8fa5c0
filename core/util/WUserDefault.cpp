/*
 * Holds a map of keyed streams in memory, filled when the instance is made and written back whole
 * at each save. The primary file and the mirror get the same payload, and the mirror is read only
 * when the primary cannot be loaded or decoded.
 */
#include "core/util/WUserDefault.h"

#include "config/Settings.h"
#include "core/android/AndroidUtils.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

constexpr char kFileName[] = "/.userdefault";

// Must pass the same key, offset and mask as readStore, or what was saved can no longer be read.
void writeStore(const std::string& path, const std::string& payload) {
  CommonUtils::saveDataToFile(path, payload, settings::kUserDefaultsKey, settings::kFileMapOffset,
                              settings::kFileMapMask, true);
}

bool readStore(const std::string& path, std::string& payload) {
  return CommonUtils::loadDataFromFile(path, payload, settings::kUserDefaultsKey, settings::kFileMapOffset,
                                       settings::kFileMapMask, true);
}

}  // namespace

WUserDefault* WUserDefault::getInstance() {
  static engine::Immortal<WUserDefault> instance;
  return instance.get();
}

WUserDefault::WUserDefault()
    : _primaryPath(AndroidUtils::getInternalDocumentDirectory() + kFileName),
      _mirrorPath(AndroidUtils::getExternalPublicDirectory() + kFileName) {
  readData();
}

void WUserDefault::readData() {
  _values.clear();
  // A damaged primary file must not hide the mirror: the next put would overwrite both.
  if (!readFrom(_primaryPath) && AndroidUtils::isExternalReadable()) readFrom(_mirrorPath);
}

void WUserDefault::saveData() const {
  BinaryStream stream;
  stream << _values;
  writeStore(_primaryPath, stream.data());
  if (AndroidUtils::isExternalWritable()) writeStore(_mirrorPath, stream.data());
}

// The map is assigned only once the payload has decoded, so a payload that throws leaves `_values`
// as readData cleared it.
bool WUserDefault::readFrom(const std::string& path) {
  std::string payload;
  if (!readStore(path, payload)) return false;
  try {
    _values = BinaryStream(std::move(payload)).pop<decltype(_values)>();
    return true;
  } catch (const BinaryStreamException&) {
    return false;
  }
}

}  // namespace tav
