#pragma once

#include <string>

namespace tav {

/// Raw deflate, without a header or a checksum. An empty input fails, and a failure leaves `out` as it was.
/// `in` and `out` may be the same.
struct ZLibUtil {
  /// Inflating fails past a limit, so that a few hostile bytes cannot exhaust memory. This one is for files and
  /// downloads; messages have a far smaller one of their own.
  static constexpr size_t kMaxInflatedSize = size_t{64} << 20;

  static bool deflate(const std::string& in, std::string& out);
  /// Bytes behind the end of the deflate stream are ignored. Fails when the result would be longer than `maxSize`.
  static bool inflate(const std::string& in, std::string& out, size_t maxSize = kMaxInflatedSize);
};

}  // namespace tav
