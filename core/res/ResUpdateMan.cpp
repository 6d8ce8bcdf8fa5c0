#include "core/res/ResUpdateMan.h"

#include <sstream>

#include "core/net/HttpMan.h"
#include "core/res/CacheDirectories.h"
#include "core/util/CommonUtils.h"
#include "core/util/Random.h"

namespace tav {
namespace {

constexpr int kMaxFilesInFlight = 4;
constexpr int kMaxTries = 3;

bool saveEncoded(const std::string& path, std::string text) {
  return FileMap::encode(text) && CommonUtils::writeFile(path, text);
}

}  // namespace

ResUpdateMan::ResUpdateMan() : _cacheRoot(cacheDirectories().front()), _updateListPath(_cacheRoot + "/update.db") {}

ResUpdateMan* ResUpdateMan::getInstance() {
  static engine::Immortal<ResUpdateMan> instance;
  return instance.get();
}

void ResUpdateMan::addSearchPath(std::vector<std::string>& paths) const {
  for (const std::string& directory : cacheDirectories()) paths.push_back(directory);
}

void ResUpdateMan::addResServer(const std::string& baseUrl) {
  _servers.push_back(baseUrl.ends_with('/') ? baseUrl : baseUrl + "/");
}

bool ResUpdateMan::checkUpdate(const std::string& metaDir, const std::string& metaDigest) {
  if (!hasResServer()) return false;
  if (_check && _check->updating) saveUpdatedFileList();
  _check = std::make_shared<Check>(Check{.metaDir = metaDir, .metaDigest = metaDigest});
  if (!raise(ResUpdateCheckStartEvent())) return true;

  if (!FileMap::isEnabled() || metaDigest == getResVersion()) {
    finish(ResUpdateCompleteEvent(false));
  } else if (!isSafeMapPlace(metaDir, metaDigest) || nests(kFileMapMetaMD5FileRelPath, _check->metaListPath())) {
    // A list written over the digest file that is to name it would be read as its own list at the next start.
    finish(ResUpdateFailedEvent());
  } else {
    load(_check->metaListPath(), false,
         {.start = [] {},
          .complete = [this](const std::string& content) { onMetaFileLoaded(content); },
          .failure = [this] { onMetaFileLoadFailed(); }});
  }
  return true;
}

void ResUpdateMan::load(const std::string& relativePath, bool save, LoadCallbacks callbacks) {
  const auto loader = _loaders.emplace(_loaders.end(), save, save ? getResCachePath(relativePath) : "");
  const auto fetch = std::make_shared<const Load>(
      Load{.loader = loader, .url = getResServerUrl(relativePath), .callbacks = std::move(callbacks), .check = _check});
  loader->addEventListener(kEventTypeLoadStart, this, [this, fetch](WEvent*) { onLoaderStart(*fetch); });
  loader->addEventListener(kEventTypeLoadComplete, this, [this, fetch](WEvent*) { onLoaderComplete(*fetch); });
  loader->addEventListener(kEventTypeLoadFailed, this, [this, fetch](WEvent*) { onLoaderFailed(*fetch); });
  loader->addEventListener(kEventTypeResSaveFailed, this, [this, fetch](WEvent*) { onLoaderSaveFailed(*fetch); });
  loader->get(fetch->url, "", URLLoader::kDownloadTimeoutSeconds, HttpMan::kDownloadPriority);
}

void ResUpdateMan::onLoaderStart(const Load& load) {
  if (isWanted(load)) load.callbacks.start();
}

void ResUpdateMan::onLoaderComplete(const Load& load) {
  if (isWanted(load)) load.callbacks.complete(load.loader->getContent());
  _loaders.erase(load.loader);
}

// Tried again on the same server, unless the check is over.
void ResUpdateMan::onLoaderFailed(const Load& load) {
  if (++load.loader->tries < kMaxTries && isWanted(load)) {
    load.loader->get(load.url, "", URLLoader::kDownloadTimeoutSeconds, HttpMan::kDownloadPriority);
  } else {
    if (isWanted(load)) load.callbacks.failure();
    _loaders.erase(load.loader);
  }
}

// A file that cannot be saved is not fetched again.
void ResUpdateMan::onLoaderSaveFailed(const Load& load) {
  if (isWanted(load)) load.callbacks.failure();
  _loaders.erase(load.loader);
}

void ResUpdateMan::onMetaFileLoadFailed() { finish(ResUpdateFailedEvent()); }

void ResUpdateMan::onMetaFileLoaded(const std::string& content) {
  _check->metaContent = content;
  if (!checkUpdateList()) {
    finish(ResUpdateFailedEvent());
  } else if (_check->plan.toDownload.empty()) {
    onFinishUpdate(true);
  } else {
    onStartUpdate();
  }
}

bool ResUpdateMan::checkUpdateList() {
  FileMap::Files newer;
  if (!FileMap::parseMetaFile(_check->metaContent, newer)) return false;
  _check->updated = loadUpdatedFileList();
  const std::vector<std::string> mapFiles = {kFileMapMetaMD5FileRelPath, FileMap::getMetaFileRelPath(),
                                             _check->metaListPath()};
  std::optional<ResUpdatePlan> plan = ResUpdatePlan::make(FileMap::getFileMap(), newer, _check->updated, mapFiles);
  if (!plan) return false;
  _check->plan = std::move(*plan);
  _toDownloadFileNum = static_cast<int32_t>(_check->plan.toDownload.size());
  return true;
}

void ResUpdateMan::onStartUpdate() {
  _check->updating = true;
  if (raise(ResUpdateStartEvent())) updateFiles();
}

void ResUpdateMan::updateFiles() {
  FileMap::Files& waiting = _check->plan.toDownload;
  while (!waiting.empty() && _check->inFlight < kMaxFilesInFlight) {
    const auto file = waiting.extract(waiting.begin());
    const std::string& path = file.key();
    const FileMap::FileInfo& info = file.mapped();
    ++_check->inFlight;
    load(info.getMapPath(), true,
         {.start = [this, path] { onLoadFileStart(path); },
          .complete = [this, path, info](const std::string&) { onUpdateFileLoaded(path, info); },
          .failure = [this, path] { onLoadFileFailed(path); }});
  }
  if (_check->inFlight == 0) onFinishUpdate(true);
}

void ResUpdateMan::onLoadFileStart(const std::string& path) { raise(ResUpdateFileStartEvent(path)); }

// The loader has saved the file already.
void ResUpdateMan::onUpdateFileLoaded(const std::string& path, const FileMap::FileInfo& info) {
  ++_downloadedFileNum;
  _check->downloadedSize += info.size;
  --_check->inFlight;
  _check->updated.insert(info.getMapPath());
  if (onLoadFileComplete(path)) updateFiles();
}

bool ResUpdateMan::onLoadFileComplete(const std::string& path) { return raise(ResUpdateFileCompleteEvent(path)); }

void ResUpdateMan::onLoadFileFailed(const std::string& path) {
  if (raise(ResUpdateFileFailedEvent(path))) onFinishUpdate(false);
}

void ResUpdateMan::onFinishUpdate(bool success) {
  _check->updating = false;
  if (success && installMetaList()) {
    cleanLocalCacheFiles();
    finish(ResUpdateCompleteEvent(_check->plan.bringsNewFiles));
  } else {
    saveUpdatedFileList();
    finish(ResUpdateFailedEvent());
  }
}

bool ResUpdateMan::installMetaList() const {
  // The digest file goes last: writing it is what switches from the old list to the new.
  return CommonUtils::writeFile(getResCachePath(_check->metaListPath()), _check->metaContent) &&
         saveEncoded(getResCachePath(kFileMapMetaMD5FileRelPath), _check->metaDir + " " + _check->metaDigest + "\n") &&
         FileMap::init();
}

void ResUpdateMan::cleanLocalCacheFiles() const {
  CommonUtils::rmFile(_updateListPath);
  for (const std::string& mapPath : _check->plan.obsolete) CommonUtils::rmFile(getResCachePath(mapPath));
}

bool ResUpdateMan::raise(WEvent&& event) {
  const std::shared_ptr<Check> check = _check;
  dispatchEvent(&event);
  return check == _check;
}

void ResUpdateMan::finish(WEvent&& event) {
  if (raise(std::move(event))) _check.reset();
}

std::set<std::string> ResUpdateMan::loadUpdatedFileList() const {
  std::string text;
  if (!CommonUtils::readFile(_updateListPath, text) || !FileMap::decode(text)) return {};
  std::set<std::string> mapPaths;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line) && !line.empty();) mapPaths.insert(line);
  return mapPaths;
}

void ResUpdateMan::saveUpdatedFileList() const {
  std::string text;
  for (const std::string& mapPath : _check->updated) text += mapPath + "\n";
  saveEncoded(_updateListPath, text);
}

std::string ResUpdateMan::getResServerUrl(const std::string& relativePath) const {
  return _servers[_servers.size() == 1 ? 0 : Random::i64RandomUniform(_servers.size() - 1)] + relativePath;
}

std::string ResUpdateMan::getResCachePath(const std::string& relativePath) const {
  return _cacheRoot + "/" + FileMap::getMapDirPrefix() + relativePath;
}

}  // namespace tav
