#pragma once

#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that is removed with all it holds when this object dies.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  /// Absolute, and without a "/" at the end.
  const std::string& path() const { return _path; }
  std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

  /// Writes a file with the folders that it needs, and returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;
  /// Empty when there is no such file.
  std::string read(std::string_view name) const;

 private:
  std::string _path;
};

}  // namespace test
