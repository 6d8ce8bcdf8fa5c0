/*
 * Turns a file name into a full path and reads the bytes there. A full path that begins with a
 * slash is a file on disk and any other is an asset in the package; exists() and readFullPath()
 * both choose by that. A relative name is tried with each resolution folder under the first search
 * path before the next search path gets its turn, and the first hit wins. The search order is
 * guarded by _mutex.
 */
#include "platform/engine/resource/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/base/Immortal.h"
#include "platform/ndk/AppContext.h"

namespace engine {
namespace {

const std::string& packageRoot() {
  static const Immortal<std::string> root(ndk::AssetManager::kPrefix);
  return *root;
}

// Returns the slot itself, so that setDelegate() can replace its content. That destroys the
// previous object, so a pointer from getInstance() must not be kept across it.
std::unique_ptr<FileUtils>& installed() {
  static Immortal<std::unique_ptr<FileUtils>> instance(std::make_unique<FileUtils>());
  return *instance;
}

// An empty path stays empty; a slash would turn it into the root of the disk.
std::string asFolder(const std::string& path) { return path.empty() || path.ends_with('/') ? path : path + '/'; }

bool exists(const std::string& fullPath) {
  std::error_code unreadable;
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  if (fullPath.starts_with('/')) return std::filesystem::is_regular_file(fullPath, unreadable);
  return ndk::appContext().assets && ndk::appContext().assets->contains(fullPath);
}

}  // namespace

bool isSafeRelativePath(std::string_view path) {
  // The length is explicit because the view would otherwise end at the zero byte that it has to
  // contain.
  constexpr std::string_view kForbidden("\\\0", 2);
  return !path.empty() && !path.starts_with('/') && path.find_first_of(kForbidden) == std::string_view::npos &&
         ('/' + std::string(path) + '/').find("/../") == std::string::npos;
}

std::string siblingPath(const std::string& path, const std::string& name) {
  // Without a slash, rfind() gives npos and adding 1 wraps to 0, so the name comes back alone.
  // "a/b.png" with "c.png" gives "a/c.png".
  return path.substr(0, path.rfind('/') + 1) + name;
}

FileUtils* FileUtils::getInstance() { return installed().get(); }

void FileUtils::setDelegate(std::unique_ptr<FileUtils> delegate) { installed() = std::move(delegate); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  const std::scoped_lock lock(_mutex);
  _searchOrder.paths.clear();
  for (const std::string& path : paths) {
    _searchOrder.paths.push_back(asFolder(path.starts_with('/') ? path : packageRoot() + path));
  }
  // The package root comes last, so it is searched even when the list is empty.
  _searchOrder.paths.push_back(packageRoot());
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
  const std::scoped_lock lock(_mutex);
  _searchOrder.resolutions.clear();
  for (const std::string& directory : directories) _searchOrder.resolutions.push_back(asFolder(directory));
  // The empty entry makes the search fall back to the file outside the resolution folders.
  _searchOrder.resolutions.emplace_back();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.starts_with('/') || filename.starts_with(packageRoot())) return exists(filename) ? filename : "";
  if (!isSafeRelativePath(filename)) return "";

  // Working on a copy means that the lock is not held while files are looked up.
  const SearchOrder order = searchOrder();
  for (const std::string& searchPath : order.paths) {
    for (const std::string& resolution : order.resolutions) {
      if (std::string found = getPathForFilename(filename, resolution, searchPath); !found.empty()) return found;
    }
  }
  return "";
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& filename) const {
  return readFullPath(fullPathForFilename(filename));
}

std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
  // The resolution folder goes between the name's own folder and the file: "ui/a.png" with "hd/"
  // under "/data/" gives "/data/ui/hd/a.png". Without a slash in the name, nameStart wraps to 0.
  const size_t nameStart = filename.rfind('/') + 1;
  return getFullPathForDirectoryAndFilename(searchPath + filename.substr(0, nameStart) + resolutionDirectory,
                                            filename.substr(nameStart));
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename) {
  std::string fullPath = asFolder(directory) + filename;
  return exists(fullPath) ? fullPath : "";
}

std::optional<std::string> FileUtils::readFullPath(const std::string& fullPath) {
  std::optional<std::string> bytes;
  if (fullPath.starts_with('/')) {
    std::ostringstream content;
    content << std::ifstream(fullPath, std::ios::binary).rdbuf();
    bytes = std::move(content).str();
  } else if (ndk::appContext().assets) {
    bytes = ndk::appContext().assets->read(fullPath);
  }
  // A disk file that cannot be opened also leaves the content empty, so empty bytes count as no
  // data.
  if (bytes && bytes->empty()) bytes.reset();
  return bytes;
}

FileUtils::SearchOrder FileUtils::searchOrder() const {
  const std::scoped_lock lock(_mutex);
  return _searchOrder;
}

}  // namespace engine
