/*
 * Turns payloads into their stored form and back, and joins that to the files. Saving appends the
 * digest, deflates if asked, enciphers and writes; loading undoes these steps in reverse. Key,
 * offset, mask and compress are not stored with the data here, so a load must pass the same ones
 * as the save.
 */
#include "core/codec/Crypt.h"
#include "core/codec/MD5.h"
#include "core/codec/ZLibUtil.h"
#include "core/stream/KeyedStream.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/KeptFile.h"

namespace tav {

void CommonUtils::digestData(std::string& data) { data += MD5::digest(data); }

bool CommonUtils::checksumData(std::string& data) {
  // A bare digest, which is what an empty payload turns into, is refused too.
  if (data.size() <= MD5::kSize) return false;
  const std::string_view payload(data.data(), data.size() - MD5::kSize);
  if (!data.ends_with(MD5::digest(payload))) return false;
  // The digest is cut off only after it has matched, so data that fails the check stays whole.
  data.resize(payload.size());
  return true;
}

bool CommonUtils::compressData(std::string& data) { return ZLibUtil::deflate(data, data); }

bool CommonUtils::decompressData(std::string& data) { return ZLibUtil::inflate(data, data); }

bool CommonUtils::encodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress) {
  if (key.empty()) return false;
  // From here on data is changed, even if deflating then fails.
  digestData(data);
  if (compress && !compressData(data)) return false;
  Crypt::encrypt(data, key, offset, mask);
  return true;
}

bool CommonUtils::decodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress) {
  if (key.empty()) return false;
  // Nothing is tested at this step: a wrong key shows up only when inflating or in the digest.
  Crypt::decrypt(data, key, offset, mask);
  if (compress && !decompressData(data)) return false;
  return checksumData(data);
}

bool CommonUtils::saveDataToFile(const std::string& path, std::string data, const std::string& key, uint8_t offset,
                                 uint8_t mask, bool compress) {
  // The parameter is a copy, so encoding in place spares the caller's string. A failed encoding
  // never reaches writeFile, and the old file stays.
  return encodeData(data, key, offset, mask, compress) && writeFile(path, data);
}

bool CommonUtils::loadDataFromFile(const std::string& path, std::string& out, const std::string& key, uint8_t offset,
                                   uint8_t mask, bool compress) {
  std::string data;
  if (!engine::readKeptFile(path, data) || !decodeData(data, key, offset, mask, compress)) return false;
  out = std::move(data);
  return true;
}

bool CommonUtils::saveObjectToFile(const std::string& path, const KeyedStreamObj& object, const std::string& key,
                                   uint8_t offset, uint8_t mask, bool compress) {
  return saveDataToFile(path, KeyedStream().push(object).data(), key, offset, mask, compress);
}

bool CommonUtils::loadObjectFromFile(const std::string& path, KeyedStreamObj& object, const std::string& key,
                                     uint8_t offset, uint8_t mask, bool compress) {
  std::string data;
  if (!loadDataFromFile(path, data, key, offset, mask, compress)) return false;
  // Reached only once the digest has matched, so a file that fails earlier leaves the object
  // untouched. What pop throws goes on to the caller.
  KeyedStream(std::move(data)).pop(object);
  return true;
}

}  // namespace tav
