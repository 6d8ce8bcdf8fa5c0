#pragma once

#include <cstdint>
#include <memory>

#include "core/stream/DecodeBudget.h"
#include "core/stream/StreamObj.h"

namespace tav {

/// A message record. Its type id comes first in every stream form, so that a receiver can make a record of the
/// right kind before decoding the rest:
///
///   struct S2CNews : tav::JsonRecord<S2CNews, tav::Protocol> {
///     S2CNews() : Record(kS2CNews) {}
///     ...
///   };
///   const tav::ProtocolRegister kNews(kS2CNews, &tav::makeProtocol<S2CNews>);
class Protocol : public StreamObj {
 public:
  using Factory = std::unique_ptr<Protocol> (*)();

  explicit Protocol(int32_t type = 0) : type(type) {}

  /// An empty record of the kind registered for `id`, or null.
  static std::unique_ptr<Protocol> create(int id);

  void encode(JsonStream& stream) const override;
  void decode(const JsonStream& stream) override;
  void encode(BinaryStream& stream) const override;
  void decode(const BinaryStream& stream) override;
  void encode(KeyedStream& stream) const override;
  void decode(const KeyedStream& stream) override;

  int32_t type;
};

/// The factory of a record kind, built from constant constructor arguments. A record made while a message is
/// decoded draws its size from the budget of that message.
template <class Message, auto... arguments>
std::unique_ptr<Protocol> makeProtocol() {
  DecodeBudget::spend(sizeof(Message));
  return std::make_unique<Message>(arguments...);
}

/// Registers a record kind by being constructed, in place of any earlier one of that id.
/// Meant for static objects: the registry has no lock, and workers read it once the library is loaded.
struct ProtocolRegister {
  ProtocolRegister(int id, Protocol::Factory factory);
};

}  // namespace tav
