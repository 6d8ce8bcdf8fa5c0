#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/jni/Jvm.h"

namespace jni {

/// How a C++ type crosses to Java. A specialisation has `signature()`, and as it needs them `toJava(env, value)`,
/// which gives a jvalue, and `fromJava(env, jvalue)`. Local references made on the way belong to the call.
template <class T>
struct Type;

template <class T, char Code, auto Member>
struct PrimitiveType {
  static std::string signature() { return {Code}; }
  static jvalue toJava(JNIEnv*, T value) {
    jvalue java{};
    java.*Member = value;
    return java;
  }
  static T fromJava(JNIEnv*, jvalue java) { return static_cast<T>(java.*Member); }
};

template <>
struct Type<bool> : PrimitiveType<bool, 'Z', &jvalue::z> {};
template <>
struct Type<int32_t> : PrimitiveType<int32_t, 'I', &jvalue::i> {};
template <>
struct Type<int64_t> : PrimitiveType<int64_t, 'J', &jvalue::j> {};
template <>
struct Type<float> : PrimitiveType<float, 'F', &jvalue::f> {};
template <>
struct Type<double> : PrimitiveType<double, 'D', &jvalue::d> {};

template <>
struct Type<void> {
  static std::string signature() { return "V"; }
  static void fromJava(JNIEnv*, jvalue) {}
};

template <>
struct Type<std::string> {
  static std::string signature() { return "Ljava/lang/String;"; }
  static jvalue toJava(JNIEnv* env, std::string_view text) { return {.l = newString(env, text)}; }
  static std::string fromJava(JNIEnv* env, jvalue java) { return toString(env, static_cast<jstring>(java.l)); }
};

template <>
struct Type<std::vector<std::string>> {
  static std::string signature() { return "[Ljava/lang/String;"; }
  static jvalue toJava(JNIEnv* env, const std::vector<std::string>& texts);
  static std::vector<std::string> fromJava(JNIEnv* env, jvalue java);
};

template <>
struct Type<std::vector<int64_t>> {
  static std::string signature() { return "[J"; }
  static jvalue toJava(JNIEnv* env, const std::vector<int64_t>& numbers);
  static std::vector<int64_t> fromJava(JNIEnv* env, jvalue java);
};

/// The mapping for an argument: anything that reads as text crosses as a String.
template <class T>
using TypeOf = Type<std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>>;

template <class Result, class... Args>
std::string methodSignature() {
  return (std::string("(") + ... + TypeOf<Args>::signature()) + ")" + Type<Result>::signature();
}

}  // namespace jni
