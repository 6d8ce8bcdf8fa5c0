#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Log.h"

namespace test {

/// Collects the log lines of every thread for as long as it lives, and keeps them off standard error.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> lines() const;
  /// The lines so far, which are then forgotten.
  std::vector<std::string> take();
  /// Whether any line holds `text`.
  bool contains(std::string_view text) const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  engine::LogSink _previous;
};

}  // namespace test
