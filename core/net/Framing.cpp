/*
 * Applies the framing steps in mirrored order: compress, then encrypt on the way out; decrypt,
 * then inflate on the way in.
 */
#include "core/net/Framing.h"

#include "core/codec/RC4.h"
#include "core/codec/ZLibUtil.h"
#include "platform/engine/base/Log.h"

namespace tav {

std::optional<std::string> Framing::frame(std::string bytes, std::string_view sender) const {
  if (compress && !ZLibUtil::deflate(bytes, bytes)) {
    engine::log("error:", sender, ", compress failed, length=", bytes.size());
    return std::nullopt;
  }
  // The cipher must come second, since encrypted bytes hardly compress.
  if (!sendKey.empty()) RC4(sendKey).crypt(bytes, bytes);
  return bytes;
}

std::string Framing::unframe(std::string bytes) const {
  if (!receiveKey.empty()) RC4(receiveKey).crypt(bytes, bytes);
  if (compress && !ZLibUtil::inflate(bytes, bytes, maxInflatedSize)) return {};
  return bytes;
}

std::string MessageFraming::encodeMessage(const Protocol& protocol) const {
  std::string text;
  coder->encode(&protocol, text);
  return text;
}

std::optional<std::string> MessageFraming::frameMessage(std::string text, std::string_view sender) const {
  std::optional<std::string> bytes = frame(std::move(text), sender);
  // The limit applies to the framed bytes: a text of 100000 bytes passes if it compresses to 65536
  // or less.
  if (bytes && bytes->size() > kMaxMessageSize) {
    engine::log("error:", sender, ", protocol length invalid, length=", bytes->size());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace tav
