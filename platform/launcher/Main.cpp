/*
 * Starts the desktop game: it reads the arguments, takes hold of the data folder, starts Java on
 * the side and runs the window, which is handed a callback that waits for Java. Bad arguments exit
 * with 2 and a refused folder with EXIT_FAILURE, both before Java starts.
 */
#include <cstdlib>
#include <iostream>

#include "platform/desktop/Run.h"
#include "platform/launcher/CommandLine.h"
#include "platform/launcher/DataFolder.h"
#include "platform/launcher/JavaMachine.h"
#include "platform/ndk/AppContext.h"

namespace {

constexpr int kExitUsage = 2;

bool awaitJava(std::future<bool>& started) {
  // get() can be called only once, and must come before the context is read, because the Java part
  // fills that in while it starts.
  if (!started.get()) return false;
  const ndk::AppContext& context = ndk::appContext();
  if (!context.assets) std::cerr << "slots: cannot read the app package " << context.packagePath << '\n';
  return context.assets != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const launcher::CommandLine line = launcher::parseCommandLine({argv + 1, argv + argc});
  if (line.help) {
    std::cout << launcher::kUsage;
    return EXIT_SUCCESS;
  }
  if (!line.error.empty()) {
    std::cerr << "slots: " << line.error << "\n\n" << launcher::kUsage;
    return kExitUsage;
  }

  // Before the Java part or a window: a game that may not play writes nothing and shows nothing.
  if (const std::string problem = launcher::holdDataFolder(line.dataDirectory); !problem.empty()) {
    std::cerr << "slots: " << problem << '\n';
    return EXIT_FAILURE;
  }

  // Java starts while the window opens.
  std::future<bool> java = launcher::startJava({.dataDirectory = line.dataDirectory,
                                                .packagePath = launcher::installDirectory() / "assets.zip",
                                                .gateAddress = line.gateAddress});
  // The callback holds a reference to java, which lives in this frame while run() works.
  desktop::exitProcess(desktop::run([&java] { return awaitJava(java); }));
}
