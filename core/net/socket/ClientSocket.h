#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/net/socket/CloseReason.h"
#include "core/net/socket/Frames.h"
#include "core/thread/Thread.h"
#include "core/util/FileDescriptor.h"

namespace tav {

class ClientConnection;
class ClientSocket;

template <class T>
using SharedPtr = std::shared_ptr<T>;

/// Reads a socket's frames, a round at a time.
class ClientSocketReadThread : public Thread {
 public:
  using Thread::kFinished;
  using Thread::kRunAgain;

  explicit ClientSocketReadThread(ClientSocket& socket) : _socket(socket) {}

 private:
  int run() override;

  ClientSocket& _socket;
};

/// Connects a socket, writes its frames a round at a time, and cleans up after it.
class ClientSocketWriteThread : public Thread {
 public:
  using Thread::kGone;
  using Thread::kRunAgain;

  explicit ClientSocketWriteThread(ClientSocket& socket) : _socket(socket) {}

 private:
  int run() override;

  ClientSocket& _socket;
};

/// One TCP connection with its read thread and its write thread. The write thread also connects and cleans up.
/// A socket keeps itself alive until it is closed, and is never opened again. Its operations are for any thread.
class ClientSocket {
 public:
  static SharedPtr<ClientSocket> createSocket(ClientConnection* owner, unsigned connectTimeoutSeconds);

  /// Starts connecting to a dotted IPv4 address. After false, no thread runs and the caller calls destroy().
  bool connect(const std::string& host, uint16_t port);
  /// Queues one frame; false once the socket is closed.
  bool send(const std::string& payload);

  /// A request leaves an earlier reason in place; any other reason replaces it.
  void close(CloseReason reason);
  /// For a callback of the owner, which already holds the state lock.
  void closeWithoutMutex(CloseReason reason);
  /// Closes by request. When this returns the owner is not being called on another thread, and never is again.
  void onConnectionDeleted();
  CloseReason isClosed() const;
  /// Lets go of the socket's hold on itself.
  void destroy();

 private:
  friend class ClientSocketReadThread;
  friend class ClientSocketWriteThread;

  enum class State { NotConnected, Connecting, Connected };

  ClientSocket(ClientConnection* owner, unsigned connectTimeoutSeconds)
      : _connectTimeoutSeconds(connectTimeoutSeconds), _owner(owner) {}

  State state() const;
  int doRead();
  void receive();
  int doWrite();
  void finishConnecting();
  void transmit();
  void cleanUp();

  const unsigned _connectTimeoutSeconds;
  FileDescriptor _descriptor;
  bool _connectFailedAtOnce = false;

  /// Guards the four members below, and is held while the owner is called.
  mutable Mutex _stateMutex{true};
  State _state = State::NotConnected;
  CloseReason _reason = kStillOpen;
  ClientConnection* _owner;
  SharedPtr<ClientSocket> _self;

  FrameReader _incoming;
  FrameQueue _outgoing;
  std::string _writeBuffer;
  ClientSocketReadThread _readThread{*this};
  ClientSocketWriteThread _writeThread{*this};
};

}  // namespace tav
