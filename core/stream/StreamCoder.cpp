#include "core/stream/StreamCoder.h"

#include <json/value.h>

#include "core/stream/GuardedDecode.h"
#include "core/stream/JsonStream.h"
#include "core/stream/JsonText.h"
#include "core/stream/KeyedStream.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

void BinaryStreamCoder::write(const BinaryStreamObj& record, std::string& out) const {
  BinaryStream stream;
  out = (stream << record).data();
}

bool BinaryStreamCoder::read(const std::string& text, BinaryStreamObj& record) const {
  return guardedDecode("BinaryStreamCoder", [&] {
    record.decode(BinaryStream(text));
    return true;
  });
}

const JsonStreamCoder* JsonStreamCoder::getDefaultInstance() {
  static engine::Immortal<JsonStreamCoder> instance;
  return instance.get();
}

void JsonStreamCoder::write(const JsonStreamObj& record, std::string& out) const {
  Json::Value value;
  JsonStream(value).push(record);
  out = styledJson(value);
}

bool JsonStreamCoder::read(const std::string& text, JsonStreamObj& record) const {
  return guardedDecode("JsonStreamCoder", [&] {
    Json::Value value;
    if (!parseJson(text, value)) return false;
    record.decode(JsonStream(value));
    return true;
  });
}

void KeyedStreamCoder::write(const KeyedStreamObj& record, std::string& out) const {
  out = KeyedStream().push(record).data();
}

bool KeyedStreamCoder::read(const std::string& text, KeyedStreamObj& record) const {
  return guardedDecode("KeyedStreamCoder", [&] {
    record.decode(KeyedStream(text));
    return true;
  });
}

}  // namespace tav
