#pragma once

#include "core/res/TAVFileUtils.h"

namespace tav {

/// Reads the assets of the app package as well as the file system.
class TAVAndroidFileUtils : public TAVFileUtils {
 public:
  std::optional<std::string> getRawData(const std::string& filename) const override;
};

}  // namespace tav
