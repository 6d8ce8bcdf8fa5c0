#include "platform/launcher/JavaMachine.h"

#include <dlfcn.h>

#include <clocale>

#include "platform/engine/base/Log.h"
#include "platform/jni/Call.h"

namespace launcher {
namespace {

std::vector<std::string> flagsFor(const JavaOptions& options) {
  const std::filesystem::path home = installDirectory();
  std::string classPath = home / "slots.jar";
  for (const auto& jar : options.extraJars) classPath += ":" + jar.string();

  // The Java part only answers the odd call, so it gets no compiler, no collector threads and a small heap.
  std::vector<std::string> flags = {
      "-Djava.class.path=" + classPath,
      "-Djava.library.path=" + home.string(),
      "-Xint",
      "-XX:+UseSerialGC",
      "-Xms2m",
      "-Xmx64m",
      "-XX:-UsePerfData",
      "-XX:+DisableAttachMechanism",
      "-Xrs",  // SIGINT and SIGTERM belong to the game, which saves before it exits.
  };
  flags.insert(flags.end(), options.extraFlags.begin(), options.extraFlags.end());
  return flags;
}

JavaVM* createMachine(const JavaOptions& options) {
  std::vector<std::string> flags = flagsFor(options);
  std::vector<JavaVMOption> entries;
  std::string printHook = "vfprintf";
  if (options.print) entries.push_back({printHook.data(), reinterpret_cast<void*>(options.print)});
  for (std::string& flag : flags) entries.push_back({flag.data(), nullptr});

  JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(entries.size()), entries.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  void* env = nullptr;

  // The JVM takes the encoding of file names from this thread's locale, and ours are UTF-8 under any locale.
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  uselocale(utf8);
  const jint status = JNI_CreateJavaVM(&machine, &env, &arguments);
  uselocale(LC_GLOBAL_LOCALE);
  if (utf8) freelocale(utf8);
  return status == JNI_OK ? machine : nullptr;
}

bool runHost(const JavaOptions& options) {
  JavaVM* machine = createMachine(options);
  if (!machine) {
    engine::log("error:launcher the Java virtual machine did not start");
    return false;
  }
  jni::setJavaVM(machine);
  const bool started = jni::callStatic<bool>("tav/host/Host", "start", options.dataDirectory.string(),
                                             options.packagePath.string(), options.gateAddress);
  machine->DetachCurrentThread();
  return started;
}

}  // namespace

std::filesystem::path installDirectory() {
  Dl_info library{};
  dladdr(reinterpret_cast<void*>(&jni::setJavaVM), &library);
  return std::filesystem::canonical(library.dli_fname).parent_path();
}

std::future<bool> startJava(JavaOptions options) {
  // The JVM and the window system both adopt the user's locale as they start. With that done here, neither changes it
  // under the other. Afterwards it is undone, or numbers would be read and written with a decimal comma.
  std::setlocale(LC_ALL, "");
  auto started = std::async(std::launch::async, runHost, std::move(options));
  return std::async(std::launch::deferred, [started = std::move(started)]() mutable {
    const bool result = started.get();
    std::setlocale(LC_ALL, "C");
    return result;
  });
}

}  // namespace launcher
