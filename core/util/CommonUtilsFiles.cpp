#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/util/CommonUtils.h"
#include "core/util/FileDescriptor.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kDirectoryMode = 0755;
constexpr mode_t kFileMode = 0666;
constexpr size_t kCopyChunkSize = size_t{4} << 20;
constexpr size_t kReadChunkSize = size_t{64} << 10;

FileDescriptor openForReading(const std::string& path) {
  return FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

bool writeAll(const FileDescriptor& file, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.get(), data.data(), data.size()));
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

/// Hands the rest of `file` to `take` chunk by chunk; false when reading fails or `take` does.
template <class Take>
bool readChunks(const FileDescriptor& file, size_t chunkSize, Take take) {
  std::string chunk(chunkSize, '\0');
  while (true) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), chunk.data(), chunk.size()));
    if (count <= 0) return count == 0;
    if (!take(std::string_view(chunk).substr(0, count))) return false;
  }
}

constexpr size_t kLongestName = 200;
constexpr std::string_view kTemporaryEnd = ".new";

/// The hidden file beside `path` that a new version is written into. Every writer of one target uses the same one, so a
/// writer that was killed leaves at most one behind, and the next write of that target takes it over. Long names are
/// shortened to stay within the file system's limit; targets that then share a temporary file are still written whole.
std::string temporaryOf(const std::string& folder, const std::string& path) {
  return folder + "." + path.substr(folder.size(), kLongestName) + std::string(kTemporaryEnd);
}

bool isTemporaryName(std::string_view name) {
  const size_t extra = 1 + kTemporaryEnd.size();
  return name.size() > extra && name.size() <= extra + kLongestName && name.starts_with('.') &&
         name.ends_with(kTemporaryEnd);
}

/// Removes the temporary files in `folder`, then goes on below it.
void removeTemporariesIn(const FileDescriptor& folder) {
  std::vector<std::string> below;
  {
    // Whoever writes in the folder holds its lock for as long as the temporary file exists. So once the lock is taken
    // here, every temporary file is one that a killed writer left; while someone writes, the folder is left alone.
    const bool isIdle = TEMP_FAILURE_RETRY(flock(folder.get(), LOCK_EX | LOCK_NB)) == 0;
    const int copy = dup(folder.get());
    DIR* const listing = copy < 0 ? nullptr : fdopendir(copy);
    if (!listing) {
      if (copy >= 0) close(copy);
      return;
    }
    while (const dirent* entry = readdir(listing)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      // Most file systems tell the kind of an entry in the listing; a link is never followed.
      unsigned char kind = entry->d_type;
      struct stat status {};
      if (kind == DT_UNKNOWN && fstatat(folder.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        kind = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (kind == DT_DIR) below.emplace_back(name);
      if (kind == DT_REG && isIdle && isTemporaryName(name)) unlinkat(folder.get(), entry->d_name, 0);
    }
    closedir(listing);
    // Writers need not wait for the folders below.
    if (isIdle) flock(folder.get(), LOCK_UN);
  }
  for (const std::string& name : below) {
    removeTemporariesIn(
        FileDescriptor(openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
  }
}

/// The errno of a step that has just failed, never 0.
int lastError() { return errno != 0 ? errno : EIO; }

/// Lets `fill` write the temporary file of `path`, and renames that into place once it is on the disk. Gives the errno
/// of the step that failed, or 0.
template <class Fill>
int replaceFile(const std::string& path, Fill fill) {
  if (!CommonUtils::mkdir(path)) return lastError();
  const std::string folder = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/') + 1);
  const std::string temporary = temporaryOf(folder, path);

  // Writers in one folder take turns, in this process and in others: the lock is the descriptor's, so a killed
  // writer holds none, and unlike the temporary file the folder is never renamed under a writer that waits for it.
  const FileDescriptor directory = openForReading(folder.empty() ? "." : folder);
  if (!directory || TEMP_FAILURE_RETRY(flock(directory.get(), LOCK_EX)) != 0) return lastError();

  const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode));
  if (!file) return lastError();
  if (!fill(file) || fsync(file.get()) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = lastError();
    CommonUtils::rmFile(temporary);
    return error;
  }
  // The new file is in place by now, so a folder that cannot be synced is no failure.
  fsync(directory.get());
  return 0;
}

/// Turns the result of replaceFile into the usual form, once its files are closed.
bool succeeded(int error) {
  if (error != 0) errno = error;
  return error == 0;
}

}  // namespace

bool CommonUtils::isFileExist(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool CommonUtils::isDirExist(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

int64_t CommonUtils::getFileSize(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

int64_t CommonUtils::getDirSize(const std::string& path) {
  std::vector<std::string> files;
  if (!traverseDir(path, files)) return 0;
  int64_t size = 0;
  for (const std::string& file : files) size += getFileSize(file);
  return size;
}

bool CommonUtils::traverseDir(const std::string& path, std::vector<std::string>& files) {
  std::error_code error;
  for (fs::directory_iterator entry(path, error); entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.')) continue;
    const std::string child = path + "/" + name;
    struct stat status {};
    if (stat(child.c_str(), &status) != 0) continue;

    if (S_ISDIR(status.st_mode)) {
      if (!traverseDir(child, files)) return false;
    } else if (S_ISREG(status.st_mode)) {
      files.push_back(child);
    } else {
      std::fprintf(stderr, "skip non-regular file %s\n", child.c_str());
    }
  }
  if (error) std::fprintf(stderr, "traverse dir %s failed\n", path.c_str());
  return !error;
}

bool CommonUtils::mkdir(const std::string& path) {
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash + 1);
    // Another thread may create it between the first look and the attempt.
    if (isDirExist(prefix) || ::mkdir(prefix.c_str(), kDirectoryMode) == 0) continue;
    const int error = errno;
    if (isDirExist(prefix)) continue;
    errno = error;
    return false;
  }
  return true;
}

bool CommonUtils::rmFile(const std::string& path) { return unlink(path.c_str()) == 0; }

void CommonUtils::removeStaleTemporaries(const std::string& folder) {
  const FileDescriptor top(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (top) removeTemporariesIn(top);
}

bool CommonUtils::writeFile(const std::string& path, std::string_view data) {
  return succeeded(replaceFile(path, [&](const FileDescriptor& file) { return writeAll(file, data); }));
}

bool CommonUtils::copyFile(const std::string& source, const std::string& destination) {
  return succeeded(replaceFile(destination, [&](const FileDescriptor& copy) {
    const FileDescriptor original = openForReading(source);
    return original && readChunks(original, kCopyChunkSize, [&](auto chunk) { return writeAll(copy, chunk); });
  }));
}

std::string CommonUtils::keepAside(const std::string& path) {
  constexpr int kMostTried = 10'000;
  for (int number = 1; number <= kMostTried; ++number) {
    const std::string aside = path + ".rejected" + (number == 1 ? "" : "-" + std::to_string(number));
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    // A file system that cannot rename without replacing is asked first whether the name is free.
    if (errno != EINVAL) return {};
    std::error_code error;
    if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
  }
  errno = EEXIST;
  return {};
}

bool CommonUtils::readFile(const std::string& path, std::string& out) {
  std::string bytes;
  const auto append = [&](std::string_view chunk) {
    bytes += chunk;
    return true;
  };
  const FileDescriptor file = openForReading(path);
  if (!file || !readChunks(file, kReadChunkSize, append)) return false;
  out = std::move(bytes);
  return true;
}

Buffer CommonUtils::readFile(const std::string& path, int64_t& size) {
  std::string bytes;
  return readFile(path, bytes) ? toBuffer(bytes, size) : nullptr;
}

bool CommonUtils::preadFile(const std::string& path, int64_t offset, void* buffer, int64_t length) {
  const int64_t size = getFileSize(path);
  if (offset < 0 || offset >= size || length < 0 || length > size - offset) return false;
  const FileDescriptor file = openForReading(path);
  if (!file) return false;

  char* const bytes = static_cast<char*>(buffer);
  for (int64_t done = 0; done < length;) {
    const ssize_t count = TEMP_FAILURE_RETRY(pread(file.get(), bytes + done, length - done, offset + done));
    if (count <= 0) return false;
    done += count;
  }
  return true;
}

Buffer CommonUtils::preadFile(const std::string& path, int64_t offset, int64_t length, int64_t& lengthRead) {
  const int64_t size = getFileSize(path);
  if (offset < 0 || offset >= size || length < kToEnd) return nullptr;
  if (length == kToEnd || length > size - offset) length = size - offset;

  Buffer buffer = std::make_unique<unsigned char[]>(length);
  if (!preadFile(path, offset, buffer.get(), length)) return nullptr;
  lengthRead = length;
  return buffer;
}

}  // namespace tav
