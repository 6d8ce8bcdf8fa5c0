#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/Settings.h"

// These must match the map files that ship with the app.
inline constexpr bool kFileMapEnabled = true;
inline constexpr char kFileMapDirPrefix[] = "MapRes";
inline constexpr char kFileMapMetaMD5FileRelPath[] = "007/5D1C0B7E94A3F268C41E8B0D7F3A9652";
inline constexpr const char* kFileMapCryptKey = settings::kFileMapKey;
inline constexpr int32_t kFileMapCryptOffset = settings::kFileMapOffset;
inline constexpr int32_t kFileMapCryptMask = settings::kFileMapMask;
inline constexpr uint32_t kFileMapMaxBitFlipNum = 128;
inline constexpr int kFileMapMaxDir = 20;

namespace tav {

/// Where each resource lies under its scrambled name, and how its bytes are disguised. The table comes from an
/// encoded meta list, which an encoded digest file names. Any thread may ask while the main thread reloads.
class FileMap {
 public:
  struct FileInfo {
    /// Any other type counts as plain.
    enum Type : int32_t { kPlain, kEnciphered, kLeadingBytesMasked };

    std::string mapDir;
    std::string mapName;
    uint32_t size = 0;
    int32_t type = kPlain;
    int32_t compressed = 0;

    std::string getMapPath() const { return mapDir + "/" + mapName; }
  };
  /// By resource path.
  using Files = std::map<std::string, FileInfo>;

  static bool isEnabled() { return kFileMapEnabled; }
  static bool isInited();
  /// Loads the map through the engine's search paths. A failure leaves mapping switched off.
  static bool init();
  static bool parseMetaFile(std::string encoded, Files& files);

  /// The digest, the place of the meta list below the directory prefix and the table of the last map that was loaded.
  static std::string getMetaFileMD5();
  static std::string getMetaFileRelPath();
  static Files getFileMap();
  /// Ends with "/".
  static std::string getMapDirPrefix();

  /// Replaces the place of a mapped resource by its scrambled one.
  static void mapFileAndPath(std::string& directory, std::string& name);
  /// Undoes the disguise of the bytes that were read for `path`.
  static void transformFileData(const std::string& path, std::string& data);

  /// The encoded form of the map's own files and of the updater's list.
  static bool encode(std::string& data);
  static bool decode(std::string& data);
};

}  // namespace tav
