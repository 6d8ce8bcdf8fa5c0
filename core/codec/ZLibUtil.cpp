#include "core/codec/ZLibUtil.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace tav {
namespace {

constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 9;
constexpr size_t kChunkSize = 16384;
/// Output is reserved generously up to this size, and sparingly above it.
constexpr size_t kSmallOutput = 262144;

/// The deflate or the inflate half of zlib.
struct Direction {
  int (*step)(z_stream*, int flush);
  int flush;
  int (*end)(z_stream*);
  size_t maxOutput;
};

constexpr Direction kDeflating = {::deflate, Z_FINISH, deflateEnd, std::numeric_limits<size_t>::max()};

bool fitsOnePass(const std::string& in) { return !in.empty() && in.size() <= std::numeric_limits<uInt>::max(); }

/// Runs an initialised stream over `in` and ends it.
bool pump(z_stream& stream, const Direction& direction, size_t expectedSize, const std::string& in, std::string& out) {
  stream.next_in = reinterpret_cast<const Bytef*>(in.data());
  stream.avail_in = static_cast<uInt>(in.size());

  std::string result;
  result.reserve(expectedSize);
  std::array<char, kChunkSize> chunk;
  int status = Z_OK;
  while (status == Z_OK && result.size() <= direction.maxOutput) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = direction.step(&stream, direction.flush);
    result.append(chunk.data(), chunk.size() - stream.avail_out);
  }

  if (direction.end(&stream) != Z_OK || status != Z_STREAM_END || result.size() > direction.maxOutput) return false;
  out = std::move(result);
  return true;
}

}  // namespace

bool ZLibUtil::deflate(const std::string& in, std::string& out) {
  z_stream stream{};
  if (!fitsOnePass(in) ||
      deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    return false;
  }
  const size_t generous = 2 * in.size();
  return pump(stream, kDeflating, generous <= kSmallOutput ? generous : in.size() * 3 / 2, in, out);
}

bool ZLibUtil::inflate(const std::string& in, std::string& out, size_t maxSize) {
  z_stream stream{};
  if (!fitsOnePass(in) || inflateInit2(&stream, kRawWindowBits) != Z_OK) return false;
  const size_t generous = 5 * in.size();
  const size_t expected = generous <= kSmallOutput ? generous : 2 * in.size();
  return pump(stream, {::inflate, Z_NO_FLUSH, inflateEnd, maxSize}, std::min(expected, maxSize), in, out);
}

}  // namespace tav
