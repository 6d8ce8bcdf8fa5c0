/*
 * Runs the local server as a command: reads the options, loads the overlay, prints the address and
 * waits for SIGINT or SIGTERM. Wrong arguments exit with kExitUsage and the usage text, a failure
 * to start with 1, and an interrupted run with 0.
 */
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/util/CommonUtils.h"
#include "tools/server/LocalServer.h"

namespace {

constexpr int kExitUsage = 2;

constexpr char kUsage[] = R"(Usage: slots_server [--port PORT] [--overlay FILE]
Stands in for the game's servers, on loopback, until it is interrupted. Prints its address once it listens.

  --port PORT     8080 unless given; 0 takes any free one
  --overlay FILE  JSON that is laid over the built-in tuning, such as config/server.json
)";

struct Options {
  uint16_t port = 8080;
  std::string overlayFile;
  /// Says what is wrong with the arguments; empty when nothing is.
  std::string error;
};

Options parse(std::span<char*> arguments) {
  Options options;
  // Options come as a name and its value, so each round moves on by two. A repeated option keeps
  // its last value.
  for (; !arguments.empty(); arguments = arguments.subspan(std::min<size_t>(2, arguments.size()))) {
    const std::string_view name = arguments[0];
    if (name != "--overlay" && name != "--port") return {.error = "unknown option " + std::string(name)};
    if (arguments.size() < 2) return {.error = std::string(name) + " needs a value"};
    const std::string_view value = arguments[1];
    if (name == "--overlay") {
      options.overlayFile = value;
      continue;
    }
    // The type of `port` sets the range: 65536 comes back as out of range and -1 as invalid. "80x"
    // parses as 80 but leaves `end` at the x, which the next test refuses.
    const auto [end, error] = std::from_chars(value.begin(), value.end(), options.port);
    if (error != std::errc() || end != value.end()) {
      return {.error = "--port takes a number from 0 to 65535, not " + std::string(value)};
    }
  }
  return options;
}

void serve(const Options& options) {
  std::string overlay = "{}";
  if (!options.overlayFile.empty() && !tav::CommonUtils::readFile(options.overlayFile, overlay)) {
    throw std::runtime_error("cannot read " + options.overlayFile);
  }

  // Blocked before the server's threads exist, so that they inherit it and only the wait below hears them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const server::LocalServer server(overlay, options.port);
    // std::endl flushes, so a program that reads the address through a pipe gets it before the
    // wait.
    std::cout << server.address() << std::endl;
    int ending = 0;
    // Returns on either signal; leaving the block then destroys the server, which stops and joins
    // its threads.
    sigwait(&endings, &ending);
  } catch (const std::invalid_argument& refusal) {
    // The server sees only the overlay's text, so the file's name is added here.
    throw std::invalid_argument(options.overlayFile + ": " + refusal.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  const Options options = parse({argv + 1, argv + argc});
  if (!options.error.empty()) {
    std::cerr << "slots_server: " << options.error << "\n\n" << kUsage;
    return kExitUsage;
  }
  try {
    serve(options);
  } catch (const std::exception& failure) {
    std::cerr << "slots_server: " << failure.what() << '\n';
    return 1;
  }
}
