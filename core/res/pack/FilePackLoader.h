#pragma once

#include <string>
#include <vector>

#include "core/res/pack/FilePack.h"
#include "core/util/Buffer.h"

namespace tav {

/// Finds files in the registered packs and among the loose ("scatter") resources. Any thread may ask.
class FilePackLoader {
 public:
  enum LoadMode : int { kPackOnly, kScatterOnly, kPackFirst, kScatterFirst };

  /// A sound that is known to exist.
  struct AudioFileReadContext {
    std::string path;
  };

  static inline LoadMode _loadMode = kPackFirst;

  /// Registers the pack that ClientUtils::findResPath finds under that name.
  static bool loadPack(const std::string& name);
  /// Registers the pack at a known place. Its files replace earlier ones of the same names; a bad pack adds nothing.
  static bool loadPackAt(const std::string& path, bool inBundle);

  /// These two look where the load mode says.
  static bool existFile(const std::string& name);
  static Buffer loadFile(const std::string& name, int64_t& size);

  static bool existFileInPack(const std::string& name);
  static Buffer loadFileInPack(const std::string& name, int64_t& size);
  static bool existFileInScatter(const std::string& name);
  static Buffer loadFileInScatter(const std::string& name, int64_t& size);

  static bool getFileInfo(const std::string& name, FilePack& pack, FilePackRecord& record);
  /// Appends the names of all packed files, in ascending order.
  static void getFileNames(std::vector<std::string>& names);
  static bool getAudioFileReadContext(const std::string& name, AudioFileReadContext& context);
};

}  // namespace tav
