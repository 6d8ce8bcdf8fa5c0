#include "core/res/ResUpdatePlan.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/resource/FileUtils.h"

namespace tav {

bool nests(const std::string& first, const std::string& second) {
  const std::filesystem::path one = std::filesystem::path(first).lexically_normal();
  const std::filesystem::path other = std::filesystem::path(second).lexically_normal();
  const auto [endOfOne, endOfOther] = std::ranges::mismatch(one, other);
  return endOfOne == one.end() || endOfOther == other.end();
}

std::optional<ResUpdatePlan> ResUpdatePlan::make(const FileMap::Files& current, const FileMap::Files& newer,
                                                 const std::set<std::string>& downloaded,
                                                 const std::vector<std::string>& mapFiles) {
  // A download over one of the map's own files, or a removal of one, would keep the next start from loading the map.
  const auto hasSafePlace = [&mapFiles](const FileMap::Files::value_type& file) {
    const std::string place = file.second.getMapPath();
    return isSafeMapPlace(file.second.mapDir, file.second.mapName) &&
           std::ranges::none_of(mapFiles, [&](const std::string& own) { return !own.empty() && nests(own, place); });
  };
  // An empty map does not load, so installing one would switch mapping off for good.
  if (newer.empty() || !std::ranges::all_of(newer, hasSafePlace)) return std::nullopt;

  ResUpdatePlan plan;
  std::set<std::string> provided = downloaded;
  const auto require = [&](const std::string& path, const FileMap::FileInfo& info) {
    plan.bringsNewFiles = true;
    if (!provided.insert(info.getMapPath()).second) return;
    plan.toDownload.emplace(path, info);
    plan.toDownloadSize += info.size;
  };

  for (const auto& file : current) {
    const auto successor = newer.find(file.first);
    if (successor == newer.end()) {
      if (hasSafePlace(file)) plan.obsolete.insert(file.second.getMapPath());
    } else if (successor->second.mapName != file.second.mapName) {
      require(file.first, successor->second);
    }
  }
  for (const auto& [path, info] : newer) {
    if (!current.contains(path)) require(path, info);
    plan.obsolete.erase(info.getMapPath());
  }
  return plan;
}

bool isSafeMapPlace(const std::string& directory, const std::string& name) {
  const bool hasWhiteSpace = (directory + name).find_first_of(" \t\n\v\f\r") != std::string::npos;
  return !hasWhiteSpace && engine::isSafeRelativePath(directory) && engine::isSafeRelativePath(name);
}

}  // namespace tav
