#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/jni/Call.h"

/// Containers as arguments of a Java call.
namespace jni {

/// Any Java object, passed where a method takes `Object`.
struct Object {
  jobject reference;
};

template <>
struct Type<Object> {
  static std::string signature() { return "Ljava/lang/Object;"; }
  static jvalue toJava(JNIEnv*, Object object) { return {.l = object.reference}; }
  /// The reference ends with the call that returned it, so it is not handed on.
  static Object fromJava(JNIEnv*, jvalue) { return {}; }
};

inline Object box(JNIEnv* env, int32_t number) { return {construct(env, "java/lang/Integer", number)}; }
inline Object box(JNIEnv* env, const std::string& text) { return {newString(env, text)}; }

template <>
struct Type<std::set<std::string>> {
  using Array = Type<std::vector<std::string>>;

  static std::string signature() { return Array::signature(); }
  static jvalue toJava(JNIEnv* env, const std::set<std::string>& texts) {
    return Array::toJava(env, {texts.begin(), texts.end()});
  }
};

template <>
struct Type<std::vector<int32_t>> {
  static std::string signature() { return "Ljava/util/List;"; }
  static jvalue toJava(JNIEnv* env, const std::vector<int32_t>& numbers) {
    jobject list = construct(env, "java/util/ArrayList");
    for (const int32_t number : numbers) {
      const LocalFrame frame;
      call<bool>(env, list, "add", box(env, number));
    }
    return {.l = list};
  }
};

template <class Key>
struct Type<std::map<Key, std::string>> {
  static std::string signature() { return "Ljava/util/Map;"; }
  static jvalue toJava(JNIEnv* env, const std::map<Key, std::string>& entries) {
    jobject map = construct(env, "java/util/HashMap");
    for (const auto& [key, value] : entries) {
      const LocalFrame frame;
      call<Object>(env, map, "put", box(env, key), box(env, value));
    }
    return {.l = map};
  }
};

}  // namespace jni
