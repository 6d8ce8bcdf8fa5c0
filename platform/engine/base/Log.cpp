/*
 * Passes each line to the installed sink or, without one, to standard error, under a mutex that
 * also guards replacing the sink.
 */
#include "platform/engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/engine/base/Immortal.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogSink sink;
};

LogState& state() {
  static Immortal<LogState> instance;
  return *instance;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  const std::scoped_lock lock(state().mutex);
  return std::exchange(state().sink, std::move(sink));
}

void logLine(std::string_view line) {
  const std::scoped_lock lock(state().mutex);
  if (state().sink) {
    // The sink runs under the lock, so it must neither log nor call setLogSink().
    state().sink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace engine
