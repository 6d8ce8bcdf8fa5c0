#pragma once

namespace tav {

class BinaryStream;
class JsonStream;
class KeyedStream;

/// A record that writes itself to JSON and reads itself back.
class JsonStreamObj {
 public:
  virtual ~JsonStreamObj() = default;
  virtual void encode(JsonStream& stream) const = 0;
  virtual void decode(const JsonStream& stream) = 0;
};

/// A record that writes itself as bare values in a fixed order.
class BinaryStreamObj {
 public:
  virtual ~BinaryStreamObj() = default;
  virtual void encode(BinaryStream& stream) const = 0;
  virtual void decode(const BinaryStream& stream) = 0;
};

/// A record that writes each field under a name, so that its stored form survives added and dropped fields.
class KeyedStreamObj {
 public:
  virtual ~KeyedStreamObj() = default;
  virtual void encode(KeyedStream& stream) const = 0;
  virtual void decode(const KeyedStream& stream) = 0;
};

/// A record for all three streams; the forms that it does not override are empty.
class StreamObj : public JsonStreamObj, public BinaryStreamObj, public KeyedStreamObj {
 public:
  void encode(JsonStream&) const override {}
  void decode(const JsonStream&) override {}
  void encode(BinaryStream&) const override {}
  void decode(const BinaryStream&) override {}
  void encode(KeyedStream&) const override {}
  void decode(const KeyedStream&) override {}
};

}  // namespace tav
