/*
 * Loads the resource map and answers from it: first where a resource lies under its scrambled
 * name, then how to restore the bytes read from there. init reads the digest file, follows it to
 * the meta list, and publishes the parsed tables in one step. Each lookup takes a shared pointer
 * to the tables, so a reload can replace them while a reader finishes with the old ones.
 */
#include "core/res/FileMap.h"

#include <algorithm>
#include <memory>
#include <span>
#include <sstream>

#include "core/codec/Crypt.h"
#include "core/thread/Mutex.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/resource/FileUtils.h"

namespace tav {
namespace {

/// One loaded map. It never changes, so its readers need no lock.
struct Tables {
  std::string metaDigest;
  std::string metaListPath;
  FileMap::Files byPath;
  // Points into byPath, whose nodes keep their addresses. Copying a Tables would leave the copy
  // pointing into the original.
  std::map<std::string, const FileMap::FileInfo*> byMapName;
};

// Guards only the pointer and the switch; the tables behind the pointer are read without the lock.
class CurrentMap {
 public:
  std::shared_ptr<const Tables> lastLoaded() const {
    const ScopedMutex lock(_mutex);
    return _tables;
  }

  /// Null while mapping is switched off.
  std::shared_ptr<const Tables> inUse() const {
    const ScopedMutex lock(_mutex);
    return _loaded ? _tables : nullptr;
  }

  void switchOff() {
    const ScopedMutex lock(_mutex);
    // The tables stay, so the digest and file list of the last load can still be asked for while
    // mapping is off.
    _loaded = false;
  }

  void use(std::shared_ptr<const Tables> tables) {
    const ScopedMutex lock(_mutex);
    _tables = std::move(tables);
    _loaded = true;
  }

 private:
  mutable Mutex _mutex;
  // Starts as empty tables rather than null, so the getters that read the last loaded map work
  // before the first init.
  std::shared_ptr<const Tables> _tables = std::make_shared<Tables>();
  bool _loaded = false;
};

CurrentMap& currentMap() {
  static engine::Immortal<CurrentMap> instance;
  return *instance;
}

std::string readMapFile(const std::string& relativePath) {
  return engine::FileUtils::getInstance()->getStringFromFile(FileMap::getMapDirPrefix() + relativePath);
}

/// Unlike >>, leaves `field` alone when it fails.
template <class Field>
void readField(std::istream& line, Field& field) {
  if (Field value{}; line >> value) field = value;
}

void appendMissingSlash(std::string& directory) {
  // An empty directory stays empty, since a slash alone would turn a relative path into an
  // absolute one.
  if (!directory.empty() && !directory.ends_with('/')) directory += '/';
}

void undoDisguise(const FileMap::FileInfo& info, std::string& data) {
  if (info.type == FileMap::FileInfo::kEnciphered) {
    Crypt::decrypt(data, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask);
  } else if (info.type == FileMap::FileInfo::kLeadingBytesMasked) {
    // A file shorter than the limit is masked throughout: of 50 bytes all 50 are flipped, of 1,000
    // only the first 128. XOR with the same mask restores them.
    for (char& byte : std::span(data.data(), std::min<size_t>(kFileMapMaxBitFlipNum, data.size()))) {
      byte = static_cast<char>(byte ^ kFileMapCryptMask);
    }
  }
  // Inflating needs the plain bytes, so it comes after the cipher or mask is undone.
  if (info.compressed != 0) CommonUtils::decompressData(data);
}

}  // namespace

bool FileMap::isInited() { return currentMap().inUse() != nullptr; }

bool FileMap::init() {
  // The map's own files are read unmapped.
  currentMap().switchOff();
  std::string digestFile = readMapFile(kFileMapMetaMD5FileRelPath);
  if (!decode(digestFile)) return false;

  const auto tables = std::make_shared<Tables>();
  std::string metaDir;
  // The file holds two words, a directory and a digest: "012 ab34" gives the list path "012/ab34",
  // below the directory prefix.
  std::istringstream(digestFile) >> metaDir >> tables->metaDigest;
  tables->metaListPath = metaDir + "/" + tables->metaDigest;
  if (!parseMetaFile(readMapFile(tables->metaListPath), tables->byPath)) return false;
  if (tables->byPath.empty()) return false;

  // When two resources share a mapName, the later path in sort order wins, whatever their
  // directories.
  for (const auto& [path, info] : tables->byPath) tables->byMapName[info.mapName] = &info;
  currentMap().use(tables);
  return true;
}

bool FileMap::parseMetaFile(std::string encoded, Files& files) {
  if (!decode(encoded)) return false;
  std::istringstream lines(encoded);
  // Reading stops at the first empty line, and anything after it is ignored.
  for (std::string text; std::getline(lines, text) && !text.empty();) {
    std::istringstream line(text);
    std::string path;
    line >> path;
    // The line "ui/a.png 3 9f2c 1200 2 1" puts ui/a.png at 3/9f2c, with size 1200, its leading
    // bytes masked, and compressed. Once a field is missing or unreadable, it and those after it
    // keep their values: the defaults, or those of an earlier line for the same path.
    FileInfo& info = files[path];
    readField(line, info.mapDir);
    readField(line, info.mapName);
    readField(line, info.size);
    readField(line, info.type);
    readField(line, info.compressed);
  }
  return true;
}

std::string FileMap::getMetaFileMD5() { return currentMap().lastLoaded()->metaDigest; }

std::string FileMap::getMetaFileRelPath() { return currentMap().lastLoaded()->metaListPath; }

FileMap::Files FileMap::getFileMap() { return currentMap().lastLoaded()->byPath; }

std::string FileMap::getMapDirPrefix() {
  std::string prefix = kFileMapDirPrefix;
  appendMissingSlash(prefix);
  return prefix;
}

void FileMap::mapFileAndPath(std::string& directory, std::string& name) {
  const auto tables = currentMap().inUse();
  if (!tables) return;
  std::string path = directory;
  appendMissingSlash(path);
  const auto entry = tables->byPath.find(path + name);
  if (entry == tables->byPath.end()) return;
  // If ui/a.png is listed under 3/9f2c, "ui" and "a.png" become "MapRes/3/" and "9f2c". A resource
  // that is not listed keeps its place.
  directory = getMapDirPrefix() + entry->second.mapDir + "/";
  name = entry->second.mapName;
}

void FileMap::transformFileData(const std::string& path, std::string& data) {
  const auto tables = currentMap().inUse();
  if (!tables) return;
  const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
  // The file was opened under its scrambled name, so that name is the key here. Without a slash
  // rfind gives npos, and adding 1 wraps to 0, which takes the whole path.
  const auto entry = tables->byMapName.find(fullPath.substr(fullPath.rfind('/') + 1));
  if (entry != tables->byMapName.end()) undoDisguise(*entry->second, data);
}

bool FileMap::encode(std::string& data) {
  return CommonUtils::encodeData(data, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask, true);
}

bool FileMap::decode(std::string& data) {
  return CommonUtils::decodeData(data, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask, true);
}

}  // namespace tav
