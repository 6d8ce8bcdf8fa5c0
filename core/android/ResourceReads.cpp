/*
 * Reads whole files or parts of them, from the file system or from the app package. A partial read
 * of an asset finds its range inside the package file and then reads that file directly, so the
 * bounds are checked here against the asset's own size.
 */
#include "core/android/ResourceReads.h"

#include "core/android/ApkAssetsReader.h"
#include "core/android/UtilsBridges.h"
#include "core/util/CommonUtils.h"
#include "platform/ndk/AppContext.h"

namespace tav {

Buffer ResourceReads::readRes(const std::string& path, bool inAsset, int64_t& size) {
  return inAsset ? ApkAssetsReader::getInstance()->getFileData(path, size) : CommonUtils::readFile(path, size);
}

// On failure `out` keeps what it held.
bool ResourceReads::readRes(const std::string& path, bool inAsset, std::string& out) {
  int64_t size = 0;
  const Buffer bytes = readRes(path, inAsset, size);
  if (bytes) out.assign(bytes.get(), bytes.get() + size);
  return bytes != nullptr;
}

bool ResourceReads::preadRes(const std::string& path, bool inAsset, int64_t offset, void* buffer, int64_t length) {
  if (!inAsset) return CommonUtils::preadFile(path, offset, buffer, length);

  int64_t start = 0;
  int64_t size = 0;
  // Comparing with what is left avoids a sum that could overflow. For a size of 100 and an offset
  // of 90, a length of 11 is refused.
  if (!getAssetStartOffsetSize(path, start, size) || offset < 0 || length < 0 || length > size - offset) return false;
  return CommonUtils::preadFile(ndk::appContext().packagePath, start + offset, buffer, length);
}

Buffer ResourceReads::preadRes(const std::string& path, bool inAsset, int64_t offset, int64_t length,
                               int64_t& lengthRead) {
  if (!inAsset) return CommonUtils::preadFile(path, offset, length, lengthRead);

  int64_t start = 0;
  int64_t size = 0;
  if (!getAssetStartOffsetSize(path, start, size) || offset < 0 || offset >= size) return nullptr;
  // kToEnd must become a real length here, or the read would run past the asset to the end of the
  // package.
  if (length == CommonUtils::kToEnd || length > size - offset) length = size - offset;
  return CommonUtils::preadFile(ndk::appContext().packagePath, start + offset, length, lengthRead);
}

bool ResourceReads::getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size) {
  const std::vector<int64_t> range = tav_android_getAssetStartOffsetSize(path);
  if (range.size() != 2) return false;
  start = range[0];
  size = range[1];
  return true;
}

bool ResourceReads::findResBundlePath(const std::string& path, std::string& out) {
  // An absolute path names a file on the device, never an asset.
  if (path.starts_with('/') || !ApkAssetsReader::getInstance()->isFileExist(path)) return false;
  out = path;
  return true;
}

}  // namespace tav
