#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ndk {

/// Reads the assets of an app package: the entries of a zip file below "assets/". Safe on any thread.
/// An asset's name may be given with or without that prefix.
class AssetManager {
 public:
  static constexpr std::string_view kPrefix = "assets/";

  /// Where an asset's bytes lie inside the package file.
  struct Range {
    int64_t start = 0;
    int64_t size = 0;
  };

  /// Null when the file is missing or is no zip file.
  static std::unique_ptr<AssetManager> open(const std::string& packagePath);

  bool contains(std::string_view name) const { return find(name) != nullptr; }

  /// Nothing when the asset is missing or damaged.
  std::optional<std::string> read(std::string_view name) const;

  /// Only an asset that is stored uncompressed has a range.
  std::optional<Range> rangeOf(std::string_view name) const;

 private:
  struct Entry {
    uint64_t directoryOffset;
    uint64_t size;
    bool stored;
  };
  struct ZipCloser {
    void operator()(void* zip) const;
  };

  const Entry* find(std::string_view name) const;
  bool openEntry(const Entry& entry) const;

  std::map<std::string, Entry, std::less<>> _entries;
  mutable std::mutex _zipMutex;  // The zip handle has one current entry.
  std::unique_ptr<void, ZipCloser> _zip;
};

}  // namespace ndk
