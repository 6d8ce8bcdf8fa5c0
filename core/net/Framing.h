#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/stream/ProtocolCoder.h"

namespace tav {

/// How bytes travel to and from a peer: raw deflate, then RC4 from the start of its key stream. An empty key means
/// no cipher. The fields are set before the first use and only read afterwards, by any thread.
struct Framing {
  /// What a message may inflate to: the longest that a server sends, its information, takes some 85 KB.
  static constexpr size_t kMaxInflatedMessageSize = size_t{1} << 20;

  std::string receiveKey;
  std::string sendKey;
  bool compress = false;
  /// Only downloads go up to ZLibUtil::kMaxInflatedSize.
  size_t maxInflatedSize = kMaxInflatedMessageSize;

  /// Nothing, and a log line in the name of `sender`, when compression fails.
  std::optional<std::string> frame(std::string bytes, std::string_view sender) const;
  /// Empty when the bytes do not inflate, or would inflate past maxInflatedSize.
  std::string unframe(std::string bytes) const;
};

/// The framing of message records, which are coded first and must not be too long.
struct MessageFraming : Framing {
  static constexpr size_t kMaxMessageSize = 65536;

  const ProtocolCoder* coder = nullptr;

  std::string encodeMessage(const Protocol& protocol) const;
  /// As frame(), and fails likewise when the result is longer than kMaxMessageSize.
  std::optional<std::string> frameMessage(std::string text, std::string_view sender) const;
};

}  // namespace tav
