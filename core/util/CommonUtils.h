#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Buffer.h"

namespace tav {

class KeyedStreamObj;

/// Files, strings and the encoded form of stored data, for any thread. Unless an operation works in place, a
/// failure leaves its output as it was.
struct CommonUtils {
  /// The length that makes preadFile read all that is left.
  static constexpr int64_t kToEnd = -1;
  /// Takes one line and tells whether to go on.
  using LineReader = std::function<bool(std::string& line)>;

  static bool isFileExist(const std::string& path);
  static bool isDirExist(const std::string& path);
  /// 0 when the size cannot be had.
  static int64_t getFileSize(const std::string& path);
  static int64_t getDirSize(const std::string& path);
  /// Appends the paths of the regular files below `path`, leaving out every name that begins with ".".
  static bool traverseDir(const std::string& path, std::vector<std::string>& files);
  /// Creates the directories of `path` up to its last "/".
  static bool mkdir(const std::string& path);
  static bool rmFile(const std::string& path);

  /// Both create the missing directories, and replace the file in one step once the new bytes are on the disk:
  /// whatever fails, and whenever the process is killed, the file is either the old one or the new one. A killed writer
  /// leaves at most one hidden file beside it, which the next write of it takes over. Writers in one folder take turns.
  /// A failed one leaves errno as the failing call set it, and no hidden file.
  static bool writeFile(const std::string& path, std::string_view data);
  static bool copyFile(const std::string& source, const std::string& destination);
  /// Removes the hidden files that killed writers of those two have left in `folder` and the folders below it, and
  /// nothing else: no file of a write that is under way, in this process or another, and no folder behind a link.
  static void removeStaleTemporaries(const std::string& folder);

  /// Renames the file at `path`, whatever it is, to the first of `path.rejected`, `path.rejected-2`... that is free,
  /// and never over another file. Gives the new name, or empty with errno set.
  static std::string keepAside(const std::string& path);

  static bool readFile(const std::string& path, std::string& out);
  static Buffer readFile(const std::string& path, int64_t& size);
  /// Reads exactly `length` bytes. `offset` must lie inside the file.
  static bool preadFile(const std::string& path, int64_t offset, void* buffer, int64_t length);
  /// Reads `length` bytes, or as many as are left. `offset` must lie inside the file.
  static Buffer preadFile(const std::string& path, int64_t offset, int64_t length, int64_t& lengthRead);

  /// These five work in place and know ASCII only.
  static std::string& ltrim(std::string& text);
  static std::string& rtrim(std::string& text);
  static std::string& trim(std::string& text);
  static std::string& toLowerCase(std::string& text);
  static std::string& toUpperCase(std::string& text);

  /// Hands on the lines that are not empty; false when the reader stopped it.
  static bool readLinesFromContent(std::string_view content, const LineReader& readLine);
  static bool readLinesFromFile(const std::string& path, const LineReader& readLine);
  /// Appends the pieces of `text`. An empty piece at the end is never appended.
  static void splitString(std::string_view text, std::string_view separator, bool skipEmpty,
                          std::vector<std::string>& pieces);
  /// Makes `out` a run of `length` characters of `alphabet`, or of any bytes when that is empty.
  static std::string& randomStr(std::string& out, size_t length, std::string_view alphabet);

  /// By how many local calendar days the time `first` lies after the time `second`.
  static int datediff(int64_t first, int64_t second);

  /// Appends the raw MD5 digest.
  static void digestData(std::string& data);
  /// Takes the digest off again; false unless it is right and stands behind at least one byte.
  static bool checksumData(std::string& data);
  static bool compressData(std::string& data);
  static bool decompressData(std::string& data);

  /// The encoded form is the payload and its digest, deflated when `compress` is set, and enciphered by Crypt.
  /// An empty key fails.
  static bool encodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress);
  static bool decodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress);
  static bool saveDataToFile(const std::string& path, std::string data, const std::string& key, uint8_t offset,
                             uint8_t mask, bool compress);
  /// Reads the file as engine::readKeptFile does.
  static bool loadDataFromFile(const std::string& path, std::string& out, const std::string& key, uint8_t offset,
                               uint8_t mask, bool compress);
  static bool saveObjectToFile(const std::string& path, const KeyedStreamObj& object, const std::string& key,
                               uint8_t offset, uint8_t mask, bool compress);
  /// Throws BinaryStreamException for a payload that has the right digest but is no keyed stream.
  static bool loadObjectFromFile(const std::string& path, KeyedStreamObj& object, const std::string& key,
                                 uint8_t offset, uint8_t mask, bool compress);
};

}  // namespace tav
