/*
 * Runs a non-blocking TCP socket on two threads. The write thread finishes connecting, starts the
 * read thread, then moves queued frames into a buffer and sends them, until a close reason is set
 * and cleanUp ends both. The read thread polls, receives and passes complete payloads to the
 * owner. Both, like outside callers, meet at _stateMutex, which guards the state, the close reason
 * and the owner. Closing only records a reason and wakes the writer; the descriptor is released by
 * the write thread alone.
 */
#include "core/net/socket/ClientSocket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "core/net/socket/ClientConnection.h"
#include "platform/engine/base/Log.h"

namespace tav {
namespace {

constexpr int kKernelBufferSize = 1638400;
constexpr int kWaitMilliseconds = 3000;

enum class Readiness { Ready, TimedOut, Failed };

Readiness waitFor(const FileDescriptor& socket, short event, int64_t milliseconds) {
  pollfd watched{.fd = socket.get(), .events = event};
  // The cap matters for long timeouts: 3,000,000 seconds are 3,000,000,000 ms, more than an int
  // holds, and a negative value would make poll wait without end. A signal restarts the wait at
  // its full length.
  const auto ready = TEMP_FAILURE_RETRY(poll(&watched, 1, static_cast<int>(std::min<int64_t>(milliseconds, INT_MAX))));
  if (ready < 0) return Readiness::Failed;
  // An error or a hang-up also counts as ready; the call that follows finds out which it was.
  return ready == 0 ? Readiness::TimedOut : Readiness::Ready;
}

void setOption(const FileDescriptor& socket, int option, int value) {
  setsockopt(socket.get(), SOL_SOCKET, option, &value, sizeof value);
}

// A non-blocking connect leaves its result in SO_ERROR. A socket whose connect was refused becomes
// writable too, so writability alone proves nothing.
bool hasPendingError(const FileDescriptor& socket) {
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

bool isWorthRetrying(int error) { return error == EAGAIN || error == EINTR; }

}  // namespace

SharedPtr<ClientSocket> ClientSocket::createSocket(ClientConnection* owner, unsigned connectTimeoutSeconds) {
  // The constructor is private, which std::make_shared cannot reach; a local subclass can.
  struct Constructible : ClientSocket {
    Constructible(ClientConnection* owner, unsigned timeout) : ClientSocket(owner, timeout) {}
  };
  const SharedPtr<ClientSocket> socket = std::make_shared<Constructible>(owner, connectTimeoutSeconds);
  // This cycle keeps the socket alive while its threads run, even after the connection has dropped
  // it. destroy() has to break it.
  socket->_self = socket;
  return socket;
}

bool ClientSocket::connect(const std::string& host, uint16_t port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    engine::log("error:ClientSocket::inet_pton failed: ", host, ':', port);
    return false;
  }
  _descriptor = FileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!_descriptor) {
    engine::log("error:ClientSocket::create socket failed");
    return false;
  }
  setOption(_descriptor, SO_REUSEADDR, 1);
  // Set before connecting, because TCP settles its window scaling during the handshake.
  setOption(_descriptor, SO_RCVBUF, kKernelBufferSize);
  setOption(_descriptor, SO_SNDBUF, kKernelBufferSize);

  // Such a failure leaves no pending error behind, so it is kept for the write thread to report.
  _connectFailedAtOnce =
      ::connect(_descriptor.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS;
  const ScopedMutex lock(_stateMutex);
  // Must be set before the write thread looks, or doWrite would skip finishConnecting and the
  // reader would never start.
  _state = State::Connecting;
  return _writeThread.start();
}

bool ClientSocket::send(const std::string& payload) {
  // Held while queueing, so that a frame which is accepted lies before any close request.
  const ScopedMutex lock(_stateMutex);
  if (_reason != kStillOpen) {
    engine::log("error:ClientSocket::send: socket is in closed state");
    return false;
  }
  _outgoing.push(payload);
  return true;
}

void ClientSocket::close(CloseReason reason) {
  const ScopedMutex lock(_stateMutex);
  closeWithoutMutex(reason);
}

void ClientSocket::closeWithoutMutex(CloseReason reason) {
  if (reason == kClosedByRequest) {
    // Connecting goes on, for the sake of the frames that are queued.
    if (_state != State::Connecting) _state = State::NotConnected;
    if (_reason == kStillOpen) _reason = reason;
  } else {
    _state = State::NotConnected;
    _reason = reason == kStillOpen ? kClosedByError : reason;
  }
  // Wakes the write thread at once; otherwise it could sleep out its wait before noticing the
  // reason.
  _outgoing.close();
}

void ClientSocket::onConnectionDeleted() {
  // Callbacks run under this lock, so taking it waits for one that is under way on another thread.
  // Each place that calls the owner checks _owner under the same lock, so clearing it stops later
  // calls.
  const ScopedMutex lock(_stateMutex);
  closeWithoutMutex(kClosedByRequest);
  _owner = nullptr;
}

CloseReason ClientSocket::isClosed() const {
  const ScopedMutex lock(_stateMutex);
  return _reason;
}

void ClientSocket::destroy() {
  // Declared before the lock: it may be the last hold on the socket, and so on the mutex.
  SharedPtr<ClientSocket> self;
  const ScopedMutex lock(_stateMutex);
  self.swap(_self);
}

int ClientSocketReadThread::run() { return _socket.doRead(); }

int ClientSocketWriteThread::run() { return _socket.doWrite(); }

ClientSocket::State ClientSocket::state() const {
  const ScopedMutex lock(_stateMutex);
  return _state;
}

int ClientSocket::doRead() {
  // Waits without the lock, so that sending and closing are not held up for three seconds. The
  // socket may be closed meanwhile, hence the second look at the reason.
  const Readiness readiness = waitFor(_descriptor, POLLIN, kWaitMilliseconds);
  const ScopedMutex lock(_stateMutex);
  if (_reason != kStillOpen) return ClientSocketReadThread::kFinished;
  if (readiness == Readiness::Ready) receive();
  if (readiness == Readiness::Failed) closeWithoutMutex(kClosedByError);
  // Also after an error: the next round sees the reason and finishes.
  return ClientSocketReadThread::kRunAgain;
}

void ClientSocket::receive() {
  // The room is at least one byte, since take() leaves only an incomplete frame behind. With an
  // empty buffer recv would return 0, which below means that the peer has closed.
  std::string bytes(_incoming.room(), '\0');
  const ssize_t count = recv(_descriptor.get(), bytes.data(), bytes.size(), 0);
  if (count < 0 && isWorthRetrying(errno)) return;
  if (count <= 0) {
    closeWithoutMutex(count == 0 ? kClosedByPeer : kClosedByError);
    return;
  }

  bytes.resize(count);
  auto packets = _incoming.take(bytes);
  if (!packets) {
    closeWithoutMutex(kClosedByError);
  } else if (_owner != nullptr && !packets->empty()) {
    _owner->onNewPackets(*packets);
  }
}

int ClientSocket::doWrite() {
  // May block for the whole connect timeout. Frames sent meanwhile wait in the queue.
  if (state() == State::Connecting) finishConnecting();

  // Read before the queue: a close request that is seen here has all its frames queued already.
  const CloseReason reason = isClosed();
  _outgoing.moveInto(_writeBuffer);
  // After a close by request the rounds go on until everything is written. After an error or a
  // close by the peer, whatever is left is dropped.
  const bool mayWrite = reason == kStillOpen || reason == kClosedByRequest;
  if (mayWrite && !_writeBuffer.empty()) {
    // An empty buffer would have taken any waiting frame, so finding it empty after moveInto means
    // the queue was empty as well.
    transmit();
  } else if (reason == kStillOpen) {
    _outgoing.wait(kWaitMilliseconds);
  } else {
    cleanUp();
    return ClientSocketWriteThread::kGone;
  }
  return ClientSocketWriteThread::kRunAgain;
}

void ClientSocket::finishConnecting() {
  const bool reached = !_connectFailedAtOnce &&
                       waitFor(_descriptor, POLLOUT, int64_t{_connectTimeoutSeconds} * 1000) == Readiness::Ready &&
                       !hasPendingError(_descriptor);

  // The reader needs this lock for its first packet, which therefore comes after onConnected.
  const ScopedMutex lock(_stateMutex);
  // A close for an error during the wait has reset the state, and the owner then gets onClosed
  // without onConnected. A close by request leaves it at Connecting and passes.
  if (_state != State::Connecting) return;
  const bool connected = reached && _readThread.start();
  if (connected) _state = State::Connected;
  if (_owner != nullptr) _owner->onConnected(connected);
  // Comes after onConnected(false), so an owner that is still attached hears of the failure first
  // and gets onClosed from cleanUp later.
  if (!connected) closeWithoutMutex(kClosedByError);
}

void ClientSocket::transmit() {
  const Readiness readiness = waitFor(_descriptor, POLLOUT, kWaitMilliseconds);
  // The buffer is kept, and the next round looks at the close reason before trying again.
  if (readiness == Readiness::TimedOut) return;
  if (readiness == Readiness::Ready) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // ends the process by default.
    const ssize_t count = ::send(_descriptor.get(), _writeBuffer.data(), _writeBuffer.size(), MSG_NOSIGNAL);
    // The kernel may take only a part: if it accepts 4,000 of 10,000 bytes, the other 6,000 stay
    // at the front for the next round.
    if (count >= 0) _writeBuffer.erase(0, count);
    if (count >= 0 || isWorthRetrying(errno)) return;
  }
  close(kClosedByError);
}

void ClientSocket::cleanUp() {
  {
    const ScopedMutex lock(_stateMutex);
    // The owner is cleared before the call, so onClosed comes at most once and no callback follows
    // it.
    if (ClientConnection* owner = std::exchange(_owner, nullptr)) owner->onClosed(_reason);
  }
  // Shutting down wakes the reader. The descriptor's number must stay ours until the reader has let go of it.
  _readThread.stop();
  shutdown(_descriptor.get(), SHUT_RDWR);
  _readThread.waitStop();
  _descriptor = {};
  // This may free the socket, so doWrite returns kGone afterwards without touching a member.
  destroy();
}

}  // namespace tav
