#include "tests/support/JavaPart.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <mutex>

#include "core/thread/Thread.h"
#include "platform/engine/base/Immortal.h"
#include "platform/jni/Call.h"
#include "platform/launcher/DataFolder.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace test {
namespace {

constexpr char kScript[] = "tav/host/Script";

/// What the JVM has printed. It keeps quiet unless it has a complaint.
struct MachineOutput {
  std::mutex mutex;
  std::string text;
};

MachineOutput& machineOutput() {
  static engine::Immortal<MachineOutput> output;
  return *output;
}

[[gnu::format(printf, 2, 0)]] int collectOutput(FILE*, const char* format, va_list arguments) {
  std::array<char, 4096> piece{};
  const int length = std::vsnprintf(piece.data(), piece.size(), format, arguments);
  std::fputs(piece.data(), stderr);  // A fatal JNI error ends the process before the test can report it.
  const std::scoped_lock lock(machineOutput().mutex);
  machineOutput().text += piece.data();
  return length;
}

bool startMachine(const JavaPart::Options& options) {
  // The checked JVM would complain that the library ignores SIGPIPE, so it is told to tolerate other handlers. It then
  // leaves a sanitizer's in place too, although it faults on purpose and has to catch that itself.
  std::signal(SIGSEGV, SIG_DFL);

  // As the game holds its folder, so that a second game started on it meets what a player's would.
  if (const std::string problem = launcher::holdDataFolder(dataDirectory()); !problem.empty()) {
    ADD_FAILURE() << problem;
    return false;
  }
  const std::filesystem::path home = launcher::installDirectory();
  auto started = launcher::startJava({
      .dataDirectory = dataDirectory(),
      .packagePath = options.package.empty() ? home / "assets.zip" : options.package,
      .gateAddress = options.gateAddress,
      .extraJars = {home / "slots-tests.jar"},
      .extraFlags = {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers"},
      .print = collectOutput,
  });
  return started.get();
}

}  // namespace

const std::filesystem::path& dataDirectory() {
  static const TempFolder folder;
  static const std::filesystem::path path = folder.path();
  return path;
}

JavaPart::JavaPart(const Options& options) {
  static const bool started = startMachine(options);
  if (!started) throw std::runtime_error("the Java part did not start");
  tav::Thread::recordMainThreadId();
  jni::callStatic<void>(kScript, "begin");
  setReply("Opener.program", "true");
  setReply("Utils.getCurrentLanguage", "en_US");
  setReply("Utils.getLocaleISOCountryCode", "US");
}

JavaPart::~JavaPart() {
  const std::scoped_lock lock(machineOutput().mutex);
  EXPECT_EQ(std::exchange(machineOutput().text, {}), "") << "the JVM complained";
}

std::vector<std::string> JavaPart::calls(std::string_view prefix) const {
  auto calls = jni::callStatic<std::vector<std::string>>(kScript, "calls");
  std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
  return calls;
}

void JavaPart::clearCalls() { jni::callStatic<void>(kScript, "clearCalls"); }

void JavaPart::fail(std::string_view call, bool failing) {
  jni::callStatic<void>(kScript, "setFailing", call, failing);
}

void JavaPart::setReply(std::string_view name, std::string_view reply) {
  jni::callStatic<void>(kScript, "setReply", name, reply);
}

bool JavaPart::isIdle() const { return jni::callStatic<bool>("tav/host/JavaThread", "isIdle"); }

void JavaPart::settle() {
  pumpUntil([this] { return isIdle(); });
}

}  // namespace test
