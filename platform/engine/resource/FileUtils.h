#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether a path from outside stays below the folder that it is appended to: it is not empty or absolute, and has
/// no ".." segment, backslash or NUL.
bool isSafeRelativePath(std::string_view path);

/// The file `name` in the same folder as `path`.
std::string siblingPath(const std::string& path, const std::string& name);

/// Finds and reads resources. A full path is either absolute or names an entry of the app package, "assets/...".
/// Safe on any thread once it is installed.
class FileUtils {
 public:
  virtual ~FileUtils() = default;

  static FileUtils* getInstance();
  /// Puts a subclass in the engine's place; call it before other threads run.
  static void setDelegate(std::unique_ptr<FileUtils> delegate);

  /// Folders to look in, in order, before the package's root. A relative one lies in the package.
  void setSearchPaths(const std::vector<std::string>& paths);
  /// Sub-folders to try beside a file's own place, in order, before that place itself.
  void setSearchResolutionsOrder(const std::vector<std::string>& directories);

  /// Empty when the file is nowhere, or when a relative name climbs with "..".
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

  /// Nothing when the file is absent or empty.
  virtual std::optional<std::string> getDataFromFile(const std::string& filename) const;
  std::string getStringFromFile(const std::string& filename) const { return getDataFromFile(filename).value_or(""); }

 protected:
  /// One candidate of the search: the file's full path if it is there, otherwise empty.
  /// Both folders are empty or end with "/".
  virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                         const std::string& searchPath) const;
  static std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename);
  /// Nothing when the file is absent or empty.
  static std::optional<std::string> readFullPath(const std::string& fullPath);

 private:
  struct SearchOrder {
    std::vector<std::string> paths{"assets/"};
    std::vector<std::string> resolutions{""};
  };

  SearchOrder searchOrder() const;

  mutable std::mutex _mutex;
  SearchOrder _searchOrder;
};

}  // namespace engine
