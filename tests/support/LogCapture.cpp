/*
 * Swaps in a log sink that stores each line under a mutex, and puts the previous sink back at the
 * end.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <utility>

namespace test {

LogCapture::LogCapture() {
  _previous = engine::setLogSink([this](std::string_view line) {
    const std::scoped_lock lock(_mutex);
    _lines.emplace_back(line);
  });
}

// Captures that overlap must end in reverse order, or an older sink replaces a newer one.
LogCapture::~LogCapture() { engine::setLogSink(std::move(_previous)); }

std::vector<std::string> LogCapture::lines() const {
  const std::scoped_lock lock(_mutex);
  return _lines;
}

std::vector<std::string> LogCapture::take() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_lines, {});
}

bool LogCapture::contains(std::string_view text) const {
  // Searches a copy, so logging threads are not held up meanwhile.
  return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace test
