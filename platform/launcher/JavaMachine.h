#pragma once

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace launcher {

/// How the Java part is started.
struct JavaOptions {
  std::filesystem::path dataDirectory;
  std::filesystem::path packagePath;
  std::string gateAddress;
  std::vector<std::filesystem::path> extraJars;
  std::vector<std::string> extraFlags;
  /// Receives what the JVM itself prints, in place of standard output.
  int (*print)(FILE* stream, const char* format, va_list arguments) = nullptr;
};

/// The folder of libslots.so, where the Java part and the app package lie too.
std::filesystem::path installDirectory();

/// Creates the process's one JVM on a side thread, and has the Java part load the library. The future tells whether
/// that worked; the reason of a failure is logged.
std::future<bool> startJava(JavaOptions options);

}  // namespace launcher
