/*
 * Lists the assets of a zip package once, when it is opened, and later finds them by name without
 * walking the archive again. Reading an asset or asking for its range moves the one zip handle to
 * the remembered directory offset, so both hold the mutex from openEntry until the entry is
 * closed. The list does not change after open, so lookups need no lock.
 */
#include "platform/ndk/AssetManager.h"

#include <unzip.h>

#include <array>

namespace ndk {
namespace {

constexpr uLong kMethodStored = 0;
constexpr size_t kMaxNameLength = 1024;
/// An entry that claims more is damaged, and must not decide how much is allocated.
constexpr uint64_t kMaxAssetSize = 256 << 20;

}  // namespace

void AssetManager::ZipCloser::operator()(void* zip) const { unzClose(zip); }

std::unique_ptr<AssetManager> AssetManager::open(const std::string& packagePath) {
  auto manager = std::make_unique<AssetManager>();
  manager->_zip.reset(unzOpen64(packagePath.c_str()));
  unzFile zip = manager->_zip.get();
  if (!zip) return nullptr;

  // The spare last byte stays zero, so a name of 1024 bytes or more, which minizip leaves
  // unterminated, still ends there.
  std::array<char, kMaxNameLength + 1> buffer{};
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), kMaxNameLength, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    const std::string_view name = buffer.data();
    if (!name.starts_with(kPrefix) || name.ends_with('/')) continue;
    manager->_entries.emplace(name.substr(kPrefix.size()), Entry{unzGetOffset64(zip), info.uncompressed_size,
                                                                 info.compression_method == kMethodStored});
  }
  return manager;
}

std::optional<std::string> AssetManager::read(std::string_view name) const {
  const Entry* entry = find(name);
  // The bound, 268435456 bytes, also keeps the size within the unsigned and int used below.
  if (!entry || entry->size > kMaxAssetSize) return std::nullopt;

  std::string bytes(entry->size, '\0');
  const std::scoped_lock lock(_zipMutex);
  if (!openEntry(*entry)) return std::nullopt;
  const int count = unzReadCurrentFile(_zip.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
  // Closing is what reports a wrong checksum, and only once the whole entry was read, hence the
  // test of the count as well.
  const bool checksumMatches = unzCloseCurrentFile(_zip.get()) == UNZ_OK;
  if (!checksumMatches || count != static_cast<int>(bytes.size())) return std::nullopt;
  return bytes;
}

std::optional<AssetManager::Range> AssetManager::rangeOf(std::string_view name) const {
  const Entry* entry = find(name);
  if (!entry || !entry->stored) return std::nullopt;

  const std::scoped_lock lock(_zipMutex);
  if (!openEntry(*entry)) return std::nullopt;
  // Once the entry is open, the stream position is that of its first data byte, past the local
  // header.
  const Range range{static_cast<int64_t>(unzGetCurrentFileZStreamPos64(_zip.get())), static_cast<int64_t>(entry->size)};
  unzCloseCurrentFile(_zip.get());
  return range;
}

const AssetManager::Entry* AssetManager::find(std::string_view name) const {
  if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

bool AssetManager::openEntry(const Entry& entry) const {
  return unzSetOffset64(_zip.get(), entry.directoryOffset) == UNZ_OK && unzOpenCurrentFile(_zip.get()) == UNZ_OK;
}

}  // namespace ndk
