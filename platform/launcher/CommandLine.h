#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace launcher {

inline constexpr std::string_view kUsage = R"(Usage: slots [--data-dir DIR] [--gate URL | --offline] [--help]

  --data-dir DIR  keep the player's files in DIR (default: $XDG_DATA_HOME/slots)
  --gate URL      the address of the gate server, such as http://127.0.0.1:8080
  --offline       call no server, not even the default gate
  --help          show this text

The mouse is the finger, and Escape is the back key.
)";

/// The gate of --offline. No server can listen on port 0, so every call fails at once and stays on the machine; the
/// game plays on as it does without a server.
inline constexpr std::string_view kOfflineGate = "http://127.0.0.1:0";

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
