#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/Framing.h"
#include "core/thread/Cond.h"

namespace tav {

/// A frame is its payload's length in four big-endian bytes, then the payload.
inline constexpr size_t kFrameHeaderSize = 4;
inline constexpr size_t kMaxFrameSize = kFrameHeaderSize + MessageFraming::kMaxMessageSize;

/// Puts the bytes of a stream back together into payloads, wherever the stream was cut.
class FrameReader {
 public:
  /// How many bytes the next call of take() may bring.
  size_t room() const { return kMaxFrameSize - _buffer.size(); }
  /// The payloads that `bytes` complete; nothing, and a log line, when a frame is too long.
  std::optional<std::vector<std::string>> take(std::string_view bytes);

 private:
  std::string _buffer;
};

/// The frames that wait between the sending threads and the write thread.
class FrameQueue {
 public:
  void push(std::string_view payload);
  /// Moves whole frames to the end of `buffer` for as long as it stays within kMaxFrameSize.
  void moveInto(std::string& buffer);

  /// Returns when there is a frame, when the queue is closed, or after `milliseconds`.
  void wait(int milliseconds);
  void close();

 private:
  Mutex _mutex;
  Cond _cond;
  std::deque<std::string> _frames;
  bool _closed = false;
};

}  // namespace tav
