#pragma once

#include <memory>
#include <string>

#include "core/stream/Protocol.h"

namespace tav {

/// Turns a message into bytes, and bytes into a message of the kind that their type id names.
class ProtocolCoder {
 public:
  virtual ~ProtocolCoder() = default;
  virtual void encode(const Protocol* protocol, std::string& out) const = 0;
  /// Null when the bytes are malformed or no kind is registered for their id. Never throws.
  virtual std::unique_ptr<Protocol> decode(const std::string& text) const = 0;
};

/// Codes messages as bare values behind their id.
class BinaryProtocolCoder final : public ProtocolCoder {
 public:
  void encode(const Protocol* protocol, std::string& out) const override;
  std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

/// Codes messages as styled JSON text, the form that the servers speak.
class JsonProtocolCoder final : public ProtocolCoder {
 public:
  static const JsonProtocolCoder* getDefaultInstance();

  void encode(const Protocol* protocol, std::string& out) const override;
  std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

/// Codes messages as keyed trees.
class KeyedProtocolCoder final : public ProtocolCoder {
 public:
  void encode(const Protocol* protocol, std::string& out) const override;
  std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

}  // namespace tav
