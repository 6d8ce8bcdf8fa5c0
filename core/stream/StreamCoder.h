#pragma once

#include <string>

#include "core/stream/StreamObj.h"

namespace tav {

/// Turns a record into bytes and back. Decoding never throws: it answers false, and the record may then hold the
/// fields that were read before the failure.
class StreamCoder {
 public:
  virtual ~StreamCoder() = default;
  virtual void encode(const StreamObj& record, std::string& out) const = 0;
  virtual bool decode(const std::string& text, StreamObj& record) const = 0;
};

/// A coder of one stream form. It also takes records that have that form alone.
template <class FormObj>
class FormCoder : public StreamCoder {
 public:
  void encode(const StreamObj& record, std::string& out) const final { write(record, out); }
  bool decode(const std::string& text, StreamObj& record) const final { return read(text, record); }
  void encode(const FormObj& record, std::string& out) const { write(record, out); }
  bool decode(const std::string& text, FormObj& record) const { return read(text, record); }

 private:
  virtual void write(const FormObj& record, std::string& out) const = 0;
  virtual bool read(const std::string& text, FormObj& record) const = 0;
};

/// Codes records as bare values; bytes left over are ignored.
class BinaryStreamCoder final : public FormCoder<BinaryStreamObj> {
  void write(const BinaryStreamObj& record, std::string& out) const override;
  bool read(const std::string& text, BinaryStreamObj& record) const override;
};

/// Codes records as styled JSON text.
class JsonStreamCoder final : public FormCoder<JsonStreamObj> {
 public:
  static const JsonStreamCoder* getDefaultInstance();

 private:
  void write(const JsonStreamObj& record, std::string& out) const override;
  bool read(const std::string& text, JsonStreamObj& record) const override;
};

/// Codes records as keyed trees.
class KeyedStreamCoder final : public FormCoder<KeyedStreamObj> {
  void write(const KeyedStreamObj& record, std::string& out) const override;
  bool read(const std::string& text, KeyedStreamObj& record) const override;
};

}  // namespace tav
