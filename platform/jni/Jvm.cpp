#include "platform/jni/Jvm.h"

#include <atomic>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Utf8.h"

namespace jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr jint kLocalCapacity = 64;

std::atomic<JavaVM*> javaVM = nullptr;

struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

}  // namespace

void setJavaVM(JavaVM* vm) { javaVM = vm; }

JavaVM* getJavaVM() { return javaVM; }

JNIEnv* currentEnv() {
  JavaVM* vm = javaVM;
  if (!vm) return nullptr;

  void* env = nullptr;
  if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
    thread_local Attachment attachment;
    attachment.vm = vm;
  }
  return static_cast<JNIEnv*>(env);
}

bool clearException(JNIEnv* env, std::string_view className, std::string_view member) {
  if (!env->ExceptionCheck()) return false;

  const LocalFrame frame;
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  jmethodID describe = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  auto* description = static_cast<jstring>(env->CallObjectMethod(thrown, describe));
  env->ExceptionClear();
  engine::log("error:jni ", className, '.', member, ": ", toString(env, description));
  return true;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
  const std::u16string units = engine::utf8::toUtf16(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toString(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::u16string units(env->GetStringLength(text), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return engine::utf8::fromUtf16(units);
}

LocalFrame::LocalFrame() : _env(currentEnv()) {
  if (_env && _env->PushLocalFrame(kLocalCapacity) != JNI_OK) {
    _env->ExceptionClear();
    _env = nullptr;
  }
}

LocalFrame::~LocalFrame() {
  if (_env) _env->PopLocalFrame(nullptr);
}

}  // namespace jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  jni::setJavaVM(vm);
  return jni::kVersion;
}
