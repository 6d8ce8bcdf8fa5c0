#pragma once

#include <functional>

namespace test {

/// Delivers the events of other threads on the calling one, which must be the main thread, until `isDone()` holds.
/// A wait far longer than any honest one fails the test.
void pumpUntil(const std::function<bool()>& isDone);

/// Pumps until every HTTP request has been answered and handled.
void pumpUntilHttpIsIdle();

}  // namespace test
