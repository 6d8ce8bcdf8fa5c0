#pragma once

#include <initializer_list>
#include <string>

#include "platform/jni/Type.h"

/// Calls into Java, with the signature derived from the C++ types. A missing JVM, class or member, or an exception
/// thrown by Java, gives the neutral result: zero, false, empty or null.
namespace jni {
namespace detail {

using Arguments = std::initializer_list<jvalue>;

struct StaticMethod {
  jclass type = nullptr;
  /// Null when Java has no such method; the failed lookup has been logged.
  jmethodID id = nullptr;
  const char* className = nullptr;
  const char* name = nullptr;
};

StaticMethod findStatic(JNIEnv* env, const char* className, const char* method, const std::string& signature);
jvalue callStatic(JNIEnv* env, const StaticMethod& method, const std::string& signature, Arguments args);
jvalue call(JNIEnv* env, jobject object, const char* method, const std::string& signature, Arguments args);
jobject construct(JNIEnv* env, const char* className, const std::string& signature, Arguments args);
jvalue getField(JNIEnv* env, jobject object, const char* name, const std::string& signature);

}  // namespace detail

/// The arguments cross only once the method has been found: making one may cost a file.
template <class Result, class... Args>
Result callStatic(const char* className, const char* method, const Args&... args) {
  const LocalFrame frame;
  JNIEnv* env = frame.env();
  if (!env) return Result();
  const std::string signature = methodSignature<Result, Args...>();
  const detail::StaticMethod found = detail::findStatic(env, className, method, signature);
  if (!found.id) return Result();
  return Type<Result>::fromJava(env, detail::callStatic(env, found, signature, {TypeOf<Args>::toJava(env, args)...}));
}

/// Whether a call with these types would reach Java; a missing method is logged as a call would log it.
template <class Result, class... Args>
bool hasStaticMethod(const char* className, const char* method) {
  const LocalFrame frame;
  JNIEnv* env = frame.env();
  return env && detail::findStatic(env, className, method, methodSignature<Result, Args...>()).id;
}

template <class Result, class... Args>
Result call(JNIEnv* env, jobject object, const char* method, const Args&... args) {
  const LocalFrame frame;
  return Type<Result>::fromJava(
      env, detail::call(env, object, method, methodSignature<Result, Args...>(), {TypeOf<Args>::toJava(env, args)...}));
}

/// For use in a Type's toJava: the object is a local reference of the surrounding call.
template <class... Args>
jobject construct(JNIEnv* env, const char* className, const Args&... args) {
  return detail::construct(env, className, methodSignature<void, Args...>(), {TypeOf<Args>::toJava(env, args)...});
}

template <class Result>
Result getField(JNIEnv* env, jobject object, const char* name) {
  const LocalFrame frame;
  return Type<Result>::fromJava(env, detail::getField(env, object, name, Type<Result>::signature()));
}

}  // namespace jni
