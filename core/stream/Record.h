#pragma once

#include <type_traits>

#include "core/stream/JsonStream.h"
#include "core/stream/KeyedStream.h"

namespace tav {

/// Gives `Self` its encode and decode for one kind of stream from a single list of its fields:
///
///   struct FishConfig : tav::JsonRecord<FishConfig> {
///     int outputMinutes = 0;
///     int64_t outputCoin = 0;
///
///     static void fields(auto& self, auto&& visit) {
///       visit("outputMinutes", self.outputMinutes);
///       visit("outputCoin", self.outputCoin);
///     }
///   };
///
/// `Base` is the record that it extends, whose fields go first; its constructors are inherited, and `Self` reaches
/// them as `Record(...)`. A record for both streams nests the two: `JsonRecord<X, KeyedRecord<X, StreamObj>>`.
template <class Self, class Stream, class Base>
class Record : public Base {
 public:
  using Base::Base;
  using Base::decode;
  using Base::encode;

  void encode(Stream& stream) const override {
    if constexpr (kExtendsRecord) Base::encode(stream);
    Self::fields(static_cast<const Self&>(*this),
                 [&](const char* name, const auto& field) { stream.push(name, field); });
  }

  void decode(const Stream& stream) override {
    if constexpr (kExtendsRecord) Base::decode(stream);
    Self::fields(static_cast<Self&>(*this), [&](const char* name, auto& field) { stream.pop(name, field); });
  }

  /// Hides the base's list, so that a record without fields of its own does not visit the base's twice.
  static void fields(auto& /*self*/, auto&& /*visit*/) {}

 private:
  static constexpr bool kExtendsRecord = !std::is_same_v<Base, JsonStreamObj> && !std::is_same_v<Base, KeyedStreamObj>;
};

template <class Self, class Base = JsonStreamObj>
using JsonRecord = Record<Self, JsonStream, Base>;

template <class Self, class Base = KeyedStreamObj>
using KeyedRecord = Record<Self, KeyedStream, Base>;

}  // namespace tav
