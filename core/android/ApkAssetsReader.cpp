/*
 * Looks up and reads package entries through the asset manager in the app context; without a
 * manager no entry exists and reads give null.
 */
#include "core/android/ApkAssetsReader.h"

#include "platform/ndk/AppContext.h"

namespace tav {

ApkAssetsReader* ApkAssetsReader::getInstance() {
  static ApkAssetsReader instance;
  return &instance;
}

bool ApkAssetsReader::isFileExist(const std::string& path) const {
  const auto& assets = ndk::appContext().assets;
  return assets && assets->contains(path);
}

// When null is returned, size keeps the caller's value.
Buffer ApkAssetsReader::getFileData(const std::string& path, int64_t& size) const {
  const auto& assets = ndk::appContext().assets;
  const auto bytes = assets ? assets->read(path) : std::nullopt;
  return bytes ? toBuffer(*bytes, size) : nullptr;
}

}  // namespace tav
