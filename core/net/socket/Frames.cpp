/*
 * Converts between payloads and length-prefixed frames. The reader collects stream bytes until
 * whole frames are there and keeps the remainder for the next call; the queue builds frames on the
 * sending thread and lets the write thread collect them in batches.
 */
#include "core/net/socket/Frames.h"

#include <arpa/inet.h>

#include <cstring>

#include "platform/engine/base/Log.h"

namespace tav {

std::optional<std::vector<std::string>> FrameReader::take(std::string_view bytes) {
  _buffer += bytes;
  std::vector<std::string> payloads;
  std::string_view rest = _buffer;
  while (rest.size() >= kFrameHeaderSize) {
    uint32_t header = 0;
    std::memcpy(&header, rest.data(), kFrameHeaderSize);
    const uint32_t length = ntohl(header);
    // Checked before waiting for the payload, so an oversized length is refused as soon as its
    // header is in. The stream has no other mark to resume from, so the reader is of no use
    // afterwards.
    if (length > MessageFraming::kMaxMessageSize) {
      engine::log("error:ClientSocket::doRead, protocol length invalid, length=", static_cast<int32_t>(length));
      return std::nullopt;
    }
    // With a length of 5 and only 3 payload bytes here, 7 is less than 9, so the frame waits for
    // more.
    if (rest.size() < kFrameHeaderSize + length) break;
    payloads.emplace_back(rest.substr(kFrameHeaderSize, length));
    rest.remove_prefix(kFrameHeaderSize + length);
  }
  // `rest` is a view into _buffer, so the consumed front is erased only once the loop is done with
  // it.
  _buffer.erase(0, _buffer.size() - rest.size());
  return payloads;
}

void FrameQueue::push(std::string_view payload) {
  const uint32_t header = htonl(payload.size());
  std::string frame(reinterpret_cast<const char*>(&header), kFrameHeaderSize);
  frame += payload;

  const ScopedMutex lock(_mutex);
  _frames.push_back(std::move(frame));
  _cond.broadcast();
}

void FrameQueue::moveInto(std::string& buffer) {
  const ScopedMutex lock(_mutex);
  // An empty buffer takes any frame, so that one which is too long cannot block the queue.
  while (!_frames.empty() && (buffer.empty() || buffer.size() + _frames.front().size() <= kMaxFrameSize)) {
    buffer += _frames.front();
    _frames.pop_front();
  }
}

void FrameQueue::wait(int milliseconds) {
  const ScopedMutex lock(_mutex);
  _cond.wait(_mutex, milliseconds, [this] { return _closed || !_frames.empty(); });
}

void FrameQueue::close() {
  const ScopedMutex lock(_mutex);
  _closed = true;
  _cond.broadcast();
}

}  // namespace tav
