/*
 * Resolves a file name and reads it either from the file system, when the full path is absolute,
 * or from the app package.
 */
#include "core/android/TAVAndroidFileUtils.h"

#include "platform/ndk/AppContext.h"
#include "platform/ndk/Log.h"

namespace tav {
namespace {

constexpr char kLogTag[] = "TAVAndroidFileUtils";

}  // namespace

// Defines the base class's factory, so that its callers get the reader that knows the package.
std::unique_ptr<TAVFileUtils> TAVFileUtils::createFileUtils() { return std::make_unique<TAVAndroidFileUtils>(); }

std::optional<std::string> TAVAndroidFileUtils::getRawData(const std::string& filename) const {
  const std::string fullPath = fullPathForFilename(filename);
  if (fullPath.starts_with('/')) return TAVFileUtils::getRawData(fullPath);

  const auto& assets = ndk::appContext().assets;
  if (!assets) {
    ndk::log(kLogTag, "the engine's asset manager is missing");
    return std::nullopt;
  }
  // Absence is an ordinary answer here; whoever needs the file logs its name.
  if (fullPath.empty()) return std::nullopt;

  std::optional<std::string> bytes = assets->read(fullPath);
  if (!bytes) ndk::log(kLogTag, "asset is nullptr");
  // An empty asset is answered like a missing one, but without the log line above.
  if (bytes && bytes->empty()) bytes.reset();
  return bytes;
}

}  // namespace tav
