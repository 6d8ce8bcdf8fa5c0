#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/res/FileMap.h"

namespace tav {

/// What it takes to get from the file map in use to a newer one. Only its mapped name tells that a file has changed.
struct ResUpdatePlan {
  /// One resource for each mapped file that is still missing.
  FileMap::Files toDownload;
  int64_t toDownloadSize = 0;
  /// The mapped paths of dropped resources, unless the newer map uses them for others.
  std::set<std::string> obsolete;
  /// Whether any resource is new or changed, also when all have been downloaded before.
  bool bringsNewFiles = false;

  /// `downloaded` holds the mapped paths that an earlier, unfinished update has fetched, and `mapFiles` the places of
  /// the map's own files, the digest file and the lists, which no mapped file may take, hold or lie in.
  /// Nothing when the newer map is empty or names a place outside the cache or one of the map's own.
  static std::optional<ResUpdatePlan> make(const FileMap::Files& current, const FileMap::Files& newer,
                                           const std::set<std::string>& downloaded,
                                           const std::vector<std::string>& mapFiles);
};

/// Whether a folder and a name from a server may become a path in the cache and two words of a map file.
bool isSafeMapPlace(const std::string& directory, const std::string& name);
/// Whether one of two relative paths is the other or lies below it, however they spell their folders.
bool nests(const std::string& first, const std::string& second);

}  // namespace tav
