#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The player's data directory of this test: empty at first, and removed when the test ends.
const std::filesystem::path& dataDirectory();

/// The real Java part in a real JVM, checked by -Xcheck:jni: a JNI warning fails the test. The calling thread becomes
/// the main thread, and no link is ever really opened. A call is named "Service.method", such as "Mail.send".
class JavaPart {
 public:
  struct Options {
    /// The app package; the built one when empty.
    std::filesystem::path package;
    std::string gateAddress;
  };

  JavaPart() : JavaPart(Options{}) {}
  explicit JavaPart(const Options& options);
  ~JavaPart();
  JavaPart(const JavaPart&) = delete;
  JavaPart& operator=(const JavaPart&) = delete;

  /// The calls taken so far that begin with `prefix`, oldest first, written as "Mail.send(a@b.c, Hello, Text)".
  std::vector<std::string> calls(std::string_view prefix = {}) const;
  void clearCalls();

  /// Makes the call fail from now on, or work again.
  void fail(std::string_view call, bool failing = true);

  /// Sets what a stand-in replies. "Dialog.button" answers every dialog unseen, with the button of that index.
  void setReply(std::string_view name, std::string_view reply);

  /// Whether the Java thread has given every answer that it owes.
  bool isIdle() const;

  /// Delivers events from other threads until the Java thread is idle. With a `Rig`, its frames do this.
  void settle();
};

}  // namespace test
