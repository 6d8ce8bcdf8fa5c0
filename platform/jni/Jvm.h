#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

/// Records the process's JVM; called when Java loads the library.
void setJavaVM(JavaVM* vm);
/// Null when there is none.
JavaVM* getJavaVM();

/// The calling thread's environment. A native thread is attached on first use and detached when it ends.
/// Null when there is no JVM.
JNIEnv* currentEnv();

/// Logs and clears a pending Java exception, which would poison the next call. Returns whether there was one.
bool clearException(JNIEnv* env, std::string_view className, std::string_view member);

/// Strings cross as UTF-16: JNI's own "UTF" is not UTF-8, and garbles NUL and four-byte characters.
/// Malformed input becomes U+FFFD; a null Java string reads as empty.
jstring newString(JNIEnv* env, std::string_view utf8);
std::string toString(JNIEnv* env, jstring text);

/// Owns every local reference that the calling thread makes while it lives.
class LocalFrame {
 public:
  LocalFrame();
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  /// Null when there is no JVM.
  JNIEnv* env() const { return _env; }

 private:
  JNIEnv* _env;
};

}  // namespace jni
