/*
 * Writes an image through the engine's codec and logs a failure instead of reporting it to the
 * caller.
 */
#include "services/device/SharedImage.h"

#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/base/Log.h"

namespace tav {

std::string saveSharedImage(const engine::Image& image, const std::string& fileName) {
  std::string path = ClientUtils::getInternalTempDirectory() + "/" + fileName;
  engine::ImageCodec* codec = engine::backend().images.get();
  // The chain stops at the first failure, so a null codec is not used and nothing is written if
  // mkdir fails.
  const bool saved = codec && CommonUtils::mkdir(path) && codec->save(image, path, /*toRgb=*/true);
  if (!saved) engine::log("error:saveSharedImage cannot write ", path);
  return path;
}

}  // namespace tav
