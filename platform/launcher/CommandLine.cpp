/*
 * Turns the program's arguments into a CommandLine, starting from a data folder taken from the
 * environment and letting options replace it. Arguments are read left to right, so a later option
 * overrides an earlier one, and the first problem or --help ends the reading.
 */
#include "platform/launcher/CommandLine.h"

#include <cstdlib>

namespace launcher {
namespace {

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
std::filesystem::path pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

std::filesystem::path defaultDataDirectory() {
  if (const auto dataHome = pathFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "slots";
  if (const auto home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/slots";
  return {};
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
  CommandLine line{.dataDirectory = defaultDataDirectory()};
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string argument = arguments[index];
    if (argument == "--help") return {.help = true};
    if (argument == "--offline") {
      line.gateAddress = kOfflineGate;
      continue;
    }

    const size_t equals = argument.find('=');
    // Without "=", find gives npos and substr keeps the whole argument.
    const std::string option = argument.substr(0, equals);
    if (option != "--data-dir" && option != "--gate") return {.error = "unknown option " + argument};

    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (++index < arguments.size()) {
      value = arguments[index];
    }
    // Catches both "--gate=" and an option that is the last argument.
    if (value.empty()) return {.error = option + " needs a value"};

    if (option == "--data-dir") {
      line.dataDirectory = value;
    } else if (value.starts_with("http://") || value.starts_with("https://")) {
      // Cuts trailing slashes, so an address that ends in "8080//" is kept up to "8080".
      line.gateAddress = value.substr(0, value.find_last_not_of('/') + 1);
    } else {
      return {.error = "--gate needs an http:// or https:// address"};
    }
  }
  // Checked last, since --data-dir can make up for an environment without a home.
  if (line.dataDirectory.empty()) return {.error = "there is no home directory, so --data-dir is needed"};
  return line;
}

}  // namespace launcher
