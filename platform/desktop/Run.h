#pragma once

#include <functional>

namespace desktop {

/// Plays the process's engine::Application in a window, and returns the exit code. The window opens while the Java
/// part is still starting: `awaitJava` waits for that and tells whether it went well. Failures are printed.
int run(const std::function<bool()>& awaitJava);

/// Ends the process without running static destructors, under which the JVM and the workers would still be running.
[[noreturn]] void exitProcess(int exitCode);

}  // namespace desktop
