#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/JavaPart.h"
#include "tests/support/LogCapture.h"

namespace test {

/// A test of services against the real Java part. It fails when a bridge misses its method or an export its function.
class ServiceTest : public testing::Test {
 protected:
  using Calls = std::vector<std::string>;

  void TearDown() override {
    java.settle();
    EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::ContainsRegex("error:(jni|JavaThread)"))));
  }

  /// Lets the Java part answer, and returns the calls that it has taken since the last time.
  Calls takeCalls(std::string_view prefix = {}) {
    java.settle();
    Calls calls = java.calls(prefix);
    java.clearCalls();
    return calls;
  }

  LogCapture log;
  JavaPart java;
};

}  // namespace test
