#include "core/stream/ProtocolCoder.h"

#include <json/value.h>

#include "core/stream/GuardedDecode.h"
#include "core/stream/JsonStream.h"
#include "core/stream/JsonText.h"
#include "core/stream/KeyedStream.h"
#include "core/stream/StreamCoder.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

template <class Stream>
std::unique_ptr<Protocol> decodeByTypeId(const Stream& stream) {
  Protocol head;
  head.decode(stream);
  if constexpr (std::is_same_v<Stream, BinaryStream>) stream.beginRead();

  std::unique_ptr<Protocol> protocol = Protocol::create(head.type);
  if (protocol) protocol->decode(stream);
  return protocol;
}

}  // namespace

void BinaryProtocolCoder::encode(const Protocol* protocol, std::string& out) const {
  BinaryStreamCoder().encode(*protocol, out);
}

std::unique_ptr<Protocol> BinaryProtocolCoder::decode(const std::string& text) const {
  return guardedDecode("BinaryProtocolCoder", [&] { return decodeByTypeId(BinaryStream(text)); });
}

const JsonProtocolCoder* JsonProtocolCoder::getDefaultInstance() {
  static engine::Immortal<JsonProtocolCoder> instance;
  return instance.get();
}

void JsonProtocolCoder::encode(const Protocol* protocol, std::string& out) const {
  JsonStreamCoder().encode(*protocol, out);
}

std::unique_ptr<Protocol> JsonProtocolCoder::decode(const std::string& text) const {
  return guardedDecode("JsonProtocolCoder", [&] {
    Json::Value value;
    return parseJson(text, value) ? decodeByTypeId(JsonStream(value)) : nullptr;
  });
}

void KeyedProtocolCoder::encode(const Protocol* protocol, std::string& out) const {
  KeyedStreamCoder().encode(*protocol, out);
}

std::unique_ptr<Protocol> KeyedProtocolCoder::decode(const std::string& text) const {
  return guardedDecode("KeyedProtocolCoder", [&] { return decodeByTypeId(KeyedStream(text)); });
}

}  // namespace tav
