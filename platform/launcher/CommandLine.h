#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace launcher {

inline constexpr std::string_view kUsage = R"(Usage: slots [--data-dir DIR] [--gate URL] [--help]

  --data-dir DIR  keep the player's files in DIR (default: $XDG_DATA_HOME/slots)
  --gate URL      the address of the gate server, such as http://127.0.0.1:8080
  --help          show this text

The mouse is the finger, and Escape is the back key.
)";

/// What the game was started with.
struct CommandLine {
  std::filesystem::path dataDirectory;
  std::string gateAddress;
  bool help = false;
  /// Says what is wrong with the arguments; empty when nothing is.
  std::string error;
};

/// `arguments` are those after the program's name. A value follows its option, or is joined to it by "=".
CommandLine parseCommandLine(std::span<const char* const> arguments);

}  // namespace launcher
