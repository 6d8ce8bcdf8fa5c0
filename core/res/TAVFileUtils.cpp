#include "core/res/TAVFileUtils.h"

#include "core/res/FileMap.h"

namespace tav {

std::optional<std::string> TAVFileUtils::getDataFromFile(const std::string& filename) const {
  std::optional<std::string> data = getRawData(filename);
  if (data) FileMap::transformFileData(filename, *data);
  return data;
}

Buffer TAVFileUtils::getFileData(const std::string& filename, size_t& size) const {
  size = 0;
  const std::optional<std::string> data = getDataFromFile(filename);
  return data ? toBuffer(*data, size) : nullptr;
}

std::optional<std::string> TAVFileUtils::getRawData(const std::string& filename) const {
  const std::string fullPath = fullPathForFilename(filename);
  return fullPath.starts_with('/') ? readFullPath(fullPath) : std::nullopt;
}

std::string TAVFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                             const std::string& searchPath) const {
  const size_t nameStart = filename.rfind('/') + 1;
  std::string directory = filename.substr(0, nameStart) + resolutionDirectory;
  std::string name = filename.substr(nameStart);
  FileMap::mapFileAndPath(directory, name);
  return getFullPathForDirectoryAndFilename(searchPath + directory, name);
}

}  // namespace tav
