#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// One file of an app package, named as in the zip file: "assets/map/bg.png".
struct PackageEntry {
  std::string name;
  std::string bytes;
  bool compressed = false;
};

/// Writes an app package of a test's own into the data directory, and returns its path.
std::filesystem::path writePackage(const std::vector<PackageEntry>& entries);

}  // namespace test
