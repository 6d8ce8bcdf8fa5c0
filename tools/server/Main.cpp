#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "core/util/CommonUtils.h"
#include "tools/server/LocalServer.h"

namespace {

constexpr char kUsage[] = R"(Usage: slots_server [--port PORT] [--overlay FILE]
Stands in for the game's servers, on loopback, until it is interrupted. Prints its address once it listens.

  --port PORT     8080 unless given; 0 takes any free one
  --overlay FILE  JSON that is laid over the built-in tuning, such as config/server.json
)";

struct Options {
  uint16_t port = 8080;
  std::string overlayFile;
};

std::optional<Options> parse(std::span<char*> arguments) {
  Options options;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0];
    const std::string_view value = arguments[1];
    if (name == "--overlay") {
      options.overlayFile = value;
    } else if (name == "--port") {
      const auto [end, error] = std::from_chars(value.begin(), value.end(), options.port);
      if (error != std::errc() || end != value.end()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return arguments.empty() ? std::optional(options) : std::nullopt;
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

  const server::LocalServer server(overlay, options.port);
  std::cout << server.address() << std::endl;
  int ending = 0;
  sigwait(&endings, &ending);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  const std::optional<Options> options = parse({argv + 1, argv + argc});
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    serve(*options);
  } catch (const std::exception& failure) {
    std::cerr << "slots_server: " << failure.what() << '\n';
    return 1;
  }
}
