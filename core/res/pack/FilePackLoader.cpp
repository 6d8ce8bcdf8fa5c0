#include "core/res/pack/FilePackLoader.h"

#include <map>

#include "core/res/pack/FilePackReader.h"
#include "core/thread/Mutex.h"
#include "core/util/ClientUtils.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

/// Locked because the Java part asks from threads of its own.
struct Registry {
  Mutex mutex;
  std::vector<FilePack> filePacks;
  std::map<std::string, FilePackRecord> fileRecords;
};

Registry& registry() {
  static engine::Immortal<Registry> instance;
  return *instance;
}

/// The first result that is not false or null, asking the two sources as the load mode says.
template <class Source, class... Args>
auto byLoadMode(Source inPack, Source inScatter, Args&... args) {
  const FilePackLoader::LoadMode mode = FilePackLoader::_loadMode;
  const bool packLeads = mode == FilePackLoader::kPackOnly || mode == FilePackLoader::kPackFirst;
  const bool hasFallback = mode == FilePackLoader::kPackFirst || mode == FilePackLoader::kScatterFirst;

  auto result = (packLeads ? inPack : inScatter)(args...);
  if (!result && hasFallback) result = (packLeads ? inScatter : inPack)(args...);
  return result;
}

}  // namespace

bool FilePackLoader::loadPack(const std::string& name) {
  std::string path;
  bool inBundle = false;
  return ClientUtils::findResPath(name, path, inBundle) && loadPackAt(path, inBundle);
}

bool FilePackLoader::loadPackAt(const std::string& path, bool inBundle) {
  FilePack pack{.path = path, .inBundle = inBundle};
  const std::optional<FilePackHeader> header = FilePackReader::readCommonHeader(pack);
  if (!header) return false;
  pack.version = header->version;

  const FilePackReader* reader = FilePackReader::forVersion(pack.version);
  std::vector<std::string> names;
  std::vector<FilePackRecord> records;
  if (reader == nullptr || !reader->readHeader(pack, *header, names, records)) return false;

  const ScopedMutex lock(registry().mutex);
  for (size_t file = 0; file < names.size(); ++file) {
    records[file].packIndex = static_cast<int>(registry().filePacks.size());
    registry().fileRecords[names[file]] = records[file];
  }
  registry().filePacks.push_back(pack);
  return true;
}

bool FilePackLoader::existFile(const std::string& name) {
  return byLoadMode(existFileInPack, existFileInScatter, name);
}

Buffer FilePackLoader::loadFile(const std::string& name, int64_t& size) {
  return byLoadMode(loadFileInPack, loadFileInScatter, name, size);
}

bool FilePackLoader::existFileInPack(const std::string& name) {
  const ScopedMutex lock(registry().mutex);
  return registry().fileRecords.contains(name);
}

Buffer FilePackLoader::loadFileInPack(const std::string& name, int64_t& size) {
  FilePack pack;
  FilePackRecord record;
  if (!getFileInfo(name, pack, record)) return nullptr;
  return FilePackReader::forVersion(pack.version)->readFile(pack, record, size);
}

bool FilePackLoader::existFileInScatter(const std::string& name) {
  std::string path;
  bool inBundle = false;
  return ClientUtils::findResPath(name, path, inBundle);
}

Buffer FilePackLoader::loadFileInScatter(const std::string& name, int64_t& size) {
  std::string path;
  bool inBundle = false;
  return ClientUtils::findResPath(name, path, inBundle) ? ClientUtils::readRes(path, inBundle, size) : nullptr;
}

bool FilePackLoader::getFileInfo(const std::string& name, FilePack& pack, FilePackRecord& record) {
  const ScopedMutex lock(registry().mutex);
  const auto entry = registry().fileRecords.find(name);
  if (entry == registry().fileRecords.end()) return false;
  record = entry->second;
  pack = registry().filePacks[record.packIndex];
  return true;
}

void FilePackLoader::getFileNames(std::vector<std::string>& names) {
  const ScopedMutex lock(registry().mutex);
  for (const auto& [name, record] : registry().fileRecords) names.push_back(name);
}

bool FilePackLoader::getAudioFileReadContext(const std::string& name, AudioFileReadContext& context) {
  if (!existFile(name)) return false;
  context.path = name;
  return true;
}

}  // namespace tav
