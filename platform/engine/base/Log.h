#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace engine {

/// Receives each finished log line, without a line feed, on the thread that logged it.
using LogSink = std::function<void(std::string_view line)>;

/// Sends the log to `sink` instead of standard error; an empty sink restores that. Returns the previous sink.
LogSink setLogSink(LogSink sink);

void logLine(std::string_view line);

/// Logs its arguments joined into one line, from any thread. Failures begin with "error:".
template <class... Pieces>
void log(const Pieces&... pieces) {
  std::ostringstream line;
  (line << ... << pieces);
  logLine(line.str());
}

}  // namespace engine
