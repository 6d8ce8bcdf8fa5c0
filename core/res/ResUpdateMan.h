#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/net/loader/ResLoader.h"
#include "core/res/ResUpdateEvents.h"
#include "core/res/ResUpdatePlan.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

/// Brings the mapped resources up to date from resource servers, into a cache that is searched before the package.
/// The map in use changes only once every file has come; a check that fails leaves a list of those that have, and
/// the next one skips them. Main thread only.
class ResUpdateMan : public WEventDispatcher {
 public:
  static ResUpdateMan* getInstance();

  /// Appends the directories in which downloaded resources may lie.
  void addSearchPath(std::vector<std::string>& paths) const;
  const std::string& getResCacheRootDir() const { return _cacheRoot; }

  void addResServer(const std::string& baseUrl);
  bool hasResServer() const { return !_servers.empty(); }

  /// Updates to the meta list of that directory and digest; the outcome follows as events. False, and nothing else,
  /// without a server. A check that is still under way is given up for the new one.
  bool checkUpdate(const std::string& metaDir, const std::string& metaDigest);

  /// The digest of the meta list in use.
  std::string getResVersion() const { return FileMap::getMetaFileMD5(); }
  /// Of the check under way, up to and including its last event; otherwise 0.
  int64_t getToDownloadSize() const { return _check ? _check->plan.toDownloadSize : 0; }
  int64_t getDownloadedSize() const { return _check ? _check->downloadedSize : 0; }
  /// As found by the latest comparison of two lists.
  int32_t getToDownloadFileNum() const { return _toDownloadFileNum; }
  /// Over all checks of the process.
  int32_t getDownloadedFileNum() const { return _downloadedFileNum; }

 private:
  friend class engine::Immortal<ResUpdateMan>;

  /// The state of one check. Its downloads and listeners may outlast it, so each step asks whether it is current.
  struct Check {
    std::string metaDir;
    std::string metaDigest;
    std::string metaContent;
    ResUpdatePlan plan;
    /// The mapped paths that this check and unfinished earlier ones have downloaded.
    std::set<std::string> updated;
    bool updating = false;
    int inFlight = 0;
    int64_t downloadedSize = 0;

    std::string metaListPath() const { return metaDir + "/" + metaDigest; }
  };

  struct LoadCallbacks {
    std::function<void()> start;
    std::function<void(const std::string& content)> complete;
    std::function<void()> failure;
  };

  /// One file being fetched for a check.
  struct Load {
    std::list<ResLoader>::iterator loader;
    std::string url;
    LoadCallbacks callbacks;
    std::shared_ptr<Check> check;
  };

  ResUpdateMan();

  /// Fetches one file in up to three attempts. The callbacks run only while the present check is the current one.
  void load(const std::string& relativePath, bool save, LoadCallbacks callbacks);
  void onLoaderStart(const Load& load);
  void onLoaderComplete(const Load& load);
  void onLoaderFailed(const Load& load);
  void onLoaderSaveFailed(const Load& load);
  bool isWanted(const Load& load) const { return load.check == _check; }

  void onMetaFileLoaded(const std::string& content);
  void onMetaFileLoadFailed();
  bool checkUpdateList();
  void onStartUpdate();
  void updateFiles();
  void onLoadFileStart(const std::string& path);
  void onUpdateFileLoaded(const std::string& path, const FileMap::FileInfo& info);
  /// Tells whether the check is still the current one afterwards.
  bool onLoadFileComplete(const std::string& path);
  void onLoadFileFailed(const std::string& path);
  void onFinishUpdate(bool success);
  bool installMetaList() const;
  void cleanLocalCacheFiles() const;

  /// Raises an event, and tells whether the check is still the current one afterwards.
  bool raise(WEvent&& event);
  /// Raises the check's last event and forgets the check.
  void finish(WEvent&& event);

  std::set<std::string> loadUpdatedFileList() const;
  void saveUpdatedFileList() const;
  std::string getResServerUrl(const std::string& relativePath) const;
  std::string getResCachePath(const std::string& relativePath) const;

  const std::string _cacheRoot;
  const std::string _updateListPath;
  std::vector<std::string> _servers;
  std::shared_ptr<Check> _check;
  std::list<ResLoader> _loaders;
  int32_t _toDownloadFileNum = 0;
  int32_t _downloadedFileNum = 0;
};

}  // namespace tav
