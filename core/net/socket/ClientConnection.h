#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/Framing.h"
#include "core/net/socket/ClientSocket.h"

namespace tav {

/// A lasting TCP connection that exchanges message records. The framing is set before connecting; every operation
/// is for any thread.
///
/// The callbacks run on the socket's threads, one at a time, and may send, close and connect again, but not destroy
/// the connection. A subclass calls close(true) in its destructor, so that none reaches it while it is half gone.
class ClientConnection : public MessageFraming {
 public:
  virtual ~ClientConnection() { close(true); }

  /// Starts connecting to a dotted IPv4 address, in place of any earlier socket. After true, onConnected tells how
  /// it went, and onClosed comes once at the end.
  bool connect(const std::string& host, uint16_t port, unsigned connectTimeoutSeconds);

  /// Whether the message was queued.
  bool send(const std::string& bytes);
  bool send(const Protocol& protocol) { return send(encodeMessage(protocol)); }

  /// With `detach` no callback follows, not even onClosed, and the close is one by request whatever `reason` says.
  void close(bool detach, CloseReason reason = kClosedByRequest);

  /// Takes the payloads of received frames from the socket.
  void onNewPackets(std::vector<std::string>& packets);

  virtual void onConnected(bool /*success*/) {}
  virtual void onClosed(CloseReason /*reason*/) {}
  virtual void onProtocolError() {}
  /// Decodes one unframed packet; one that is no message closes the connection by request.
  virtual void onNewPacket(std::string& packet);
  virtual void onNewProtocol(std::unique_ptr<Protocol> /*protocol*/) {}

 private:
  SharedPtr<ClientSocket> currentSocket() const;

  /// Never held while a socket is called: callbacks take the two locks in the other order.
  mutable Mutex _mutex;
  SharedPtr<ClientSocket> _socket;
  /// Every socket that may still call back, which a closed one does until it has written its last frames.
  std::vector<std::weak_ptr<ClientSocket>> _callers;
};

}  // namespace tav
