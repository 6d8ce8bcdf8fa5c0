/*
 * Keeps one current socket and puts message framing between it and the subclass. Outgoing bytes
 * are framed and queued on the socket; received payloads come back on its read thread, are
 * unframed, decoded and handed on as protocols. Sockets that were replaced stay listed weakly, so
 * that detaching can silence them too.
 */
#include "core/net/socket/ClientConnection.h"

#include "platform/engine/base/Log.h"

namespace tav {

bool ClientConnection::connect(const std::string& host, uint16_t port, unsigned connectTimeoutSeconds) {
  close(false);
  const SharedPtr<ClientSocket> socket = ClientSocket::createSocket(this, connectTimeoutSeconds);
  {
    // In place before the threads start, so that onConnected can send.
    const ScopedMutex lock(_mutex);
    _socket = socket;
    std::erase_if(_callers, [](const auto& caller) { return caller.expired(); });
    _callers.push_back(socket);
  }
  if (socket->connect(host, port)) return true;

  // Closing takes the socket out of _socket, and destroy() then breaks its hold on itself. Without
  // both it would never be freed.
  close(false, kClosedByError);
  socket->destroy();
  return false;
}

bool ClientConnection::send(const std::string& bytes) {
  const SharedPtr<ClientSocket> socket = currentSocket();
  if (!socket) {
    engine::log("error:ClientConnection::send, connection is in closed state");
    return false;
  }
  const auto payload = frameMessage(bytes, "ClientConnection::send");
  return payload && socket->send(*payload);
}

void ClientConnection::close(bool detach, CloseReason reason) {
  SharedPtr<ClientSocket> socket;
  std::vector<std::weak_ptr<ClientSocket>> detached;
  {
    // Only the pointers are taken under the lock; the sockets are called after it is released.
    const ScopedMutex lock(_mutex);
    socket.swap(_socket);
    if (detach) detached = _callers;
  }

  if (socket && !detach) socket->close(reason);
  for (const auto& caller : detached) {
    if (const auto alive = caller.lock()) alive->onConnectionDeleted();
  }
  // A callback that was under way may have connected again.
  if (detach && currentSocket()) close(true);
}

void ClientConnection::onNewPackets(std::vector<std::string>& packets) {
  for (std::string& packet : packets) {
    packet = unframe(std::move(packet));
    onNewPacket(packet);
  }
}

void ClientConnection::onNewPacket(std::string& packet) {
  if (std::unique_ptr<Protocol> protocol = coder->decode(packet)) {
    onNewProtocol(std::move(protocol));
    return;
  }
  engine::log("error:ClientConnection::onNewPacket, received invalid protocol");
  // Fetched before the callback, which may connect again: the close below must not hit the new
  // socket.
  const SharedPtr<ClientSocket> socket = currentSocket();
  onProtocolError();
  if (socket) socket->close(kClosedByRequest);
}

SharedPtr<ClientSocket> ClientConnection::currentSocket() const {
  const ScopedMutex lock(_mutex);
  return _socket;
}

}  // namespace tav
