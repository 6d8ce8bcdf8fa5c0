#pragma once

#include <string>

#include "core/stream/Protocol.h"
#include "core/stream/Record.h"

namespace test {

/// A message for all three streams, under an id that the game does not use.
struct Greeting : tav::JsonRecord<Greeting, tav::KeyedRecord<Greeting, tav::Protocol>> {
  static constexpr int kType = 9001;

  explicit Greeting(std::string words = {}) : text(std::move(words)) { type = kType; }

  using Record::decode;
  using Record::encode;
  void encode(tav::BinaryStream& stream) const override {
    Protocol::encode(stream);
    stream << text;
  }
  void decode(const tav::BinaryStream& stream) override {
    Protocol::decode(stream);
    stream >> text;
  }
  static void fields(auto& self, auto&& visit) { visit("text", self.text); }

  std::string text;
};

inline const tav::ProtocolRegister kGreetingKind(Greeting::kType, &tav::makeProtocol<Greeting>);

}  // namespace test
