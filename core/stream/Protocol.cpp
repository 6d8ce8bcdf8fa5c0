#include "core/stream/Protocol.h"

#include <map>

#include "core/stream/JsonStream.h"
#include "core/stream/KeyedStream.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

constexpr char kTypeName[] = "type";

std::map<int, Protocol::Factory>& factories() {
  static engine::Immortal<std::map<int, Protocol::Factory>> instance;
  return *instance;
}

}  // namespace

std::unique_ptr<Protocol> Protocol::create(int id) {
  const auto factory = factories().find(id);
  return factory == factories().end() ? nullptr : factory->second();
}

void Protocol::encode(JsonStream& stream) const { stream.push(kTypeName, type); }
void Protocol::decode(const JsonStream& stream) { stream.pop(kTypeName, type); }
void Protocol::encode(BinaryStream& stream) const { stream << type; }
void Protocol::decode(const BinaryStream& stream) { stream >> type; }
void Protocol::encode(KeyedStream& stream) const { stream.push(kTypeName, type); }
void Protocol::decode(const KeyedStream& stream) { stream.pop(kTypeName, type); }

ProtocolRegister::ProtocolRegister(int id, Protocol::Factory factory) { factories()[id] = factory; }

}  // namespace tav
