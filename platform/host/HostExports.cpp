#include <chrono>
#include <ctime>

#include "platform/engine/app/Director.h"
#include "platform/engine/backend/Backend.h"
#include "platform/host/SystemDialog.h"
#include "platform/jni/Call.h"
#include "platform/ndk/AppContext.h"
#include "platform/ndk/Log.h"

// What a phone's operating system would do for the Java part.
extern "C" {

JNIEXPORT void Java_tav_host_Host_setContext(JNIEnv* env, jclass, jstring packageName, jstring packagePath,
                                             jstring dataDirectory, jstring gateAddress) {
  ndk::AppContext& context = ndk::appContext();
  context.packageName = jni::toString(env, packageName);
  context.packagePath = jni::toString(env, packagePath);
  context.dataDirectory = jni::toString(env, dataDirectory);
  context.gateAddress = jni::toString(env, gateAddress);
  context.assets = ndk::AssetManager::open(context.packagePath);
  engine::backend().settingsFile = context.dataDirectory + "/settings";
}

JNIEXPORT void Java_tav_host_Host_log(JNIEnv* env, jclass, jstring tag, jstring message) {
  ndk::log(jni::toString(env, tag), jni::toString(env, message));
}

JNIEXPORT jlong Java_tav_host_Host_millisSinceBoot(JNIEnv*, jclass) {
  using namespace std::chrono;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);  // Unlike the monotonic clock, it runs on while the machine sleeps.
  return duration_cast<milliseconds>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec)).count();
}

JNIEXPORT jlongArray Java_tav_host_Host_assetRange(JNIEnv* env, jclass, jstring name) {
  const auto& assets = ndk::appContext().assets;
  const auto range = assets ? assets->rangeOf(jni::toString(env, name)) : std::nullopt;
  if (!range) return nullptr;
  return static_cast<jlongArray>(jni::Type<std::vector<int64_t>>::toJava(env, {range->start, range->size}).l);
}

JNIEXPORT void Java_tav_host_Host_finish(JNIEnv*, jclass) { engine::Director::getInstance()->end(); }

JNIEXPORT void Java_tav_host_Dialog_show(JNIEnv* env, jclass, jint id, jstring title, jstring message,
                                         jobjectArray buttons) {
  const host::Question question{
      .title = jni::toString(env, title),
      .message = jni::toString(env, message),
      .buttons = jni::Type<std::vector<std::string>>::fromJava(env, {.l = buttons}),
      .answer = [id](int button) { jni::callStatic<void>("tav/host/Dialog", "onClosed", id, button); },
  };
  engine::Director::getInstance()->post([question] { host::ask(question); });
}
}
