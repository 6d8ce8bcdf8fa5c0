#include "platform/jni/Call.h"

namespace jni::detail {
namespace {

constexpr char kInstance[] = "(instance)";

char resultCode(const std::string& signature) { return signature[signature.find(')') + 1]; }

jvalue invokeStatic(JNIEnv* env, jclass type, jmethodID method, char result, const jvalue* args) {
  switch (result) {
    case 'V': env->CallStaticVoidMethodA(type, method, args); return {};
    case 'Z': return {.z = env->CallStaticBooleanMethodA(type, method, args)};
    case 'I': return {.i = env->CallStaticIntMethodA(type, method, args)};
    case 'J': return {.j = env->CallStaticLongMethodA(type, method, args)};
    case 'F': return {.f = env->CallStaticFloatMethodA(type, method, args)};
    case 'D': return {.d = env->CallStaticDoubleMethodA(type, method, args)};
    default: return {.l = env->CallStaticObjectMethodA(type, method, args)};
  }
}

jvalue invoke(JNIEnv* env, jobject object, jmethodID method, char result, const jvalue* args) {
  switch (result) {
    case 'V': env->CallVoidMethodA(object, method, args); return {};
    case 'Z': return {.z = env->CallBooleanMethodA(object, method, args)};
    case 'I': return {.i = env->CallIntMethodA(object, method, args)};
    case 'J': return {.j = env->CallLongMethodA(object, method, args)};
    case 'F': return {.f = env->CallFloatMethodA(object, method, args)};
    case 'D': return {.d = env->CallDoubleMethodA(object, method, args)};
    default: return {.l = env->CallObjectMethodA(object, method, args)};
  }
}

jvalue read(JNIEnv* env, jobject object, jfieldID field, char type) {
  switch (type) {
    case 'Z': return {.z = env->GetBooleanField(object, field)};
    case 'I': return {.i = env->GetIntField(object, field)};
    case 'J': return {.j = env->GetLongField(object, field)};
    case 'F': return {.f = env->GetFloatField(object, field)};
    case 'D': return {.d = env->GetDoubleField(object, field)};
    default: return {.l = env->GetObjectField(object, field)};
  }
}

/// Zero in every member; `jvalue{}` would clear only the first byte.
constexpr jvalue kNeutral = {.j = 0};

}  // namespace

StaticMethod findStatic(JNIEnv* env, const char* className, const char* method, const std::string& signature) {
  jclass type = env->FindClass(className);
  jmethodID id = type ? env->GetStaticMethodID(type, method, signature.c_str()) : nullptr;
  if (clearException(env, className, method)) id = nullptr;
  return {.type = type, .id = id, .className = className, .name = method};
}

jvalue callStatic(JNIEnv* env, const StaticMethod& method, const std::string& signature, Arguments args) {
  const jvalue result = invokeStatic(env, method.type, method.id, resultCode(signature), args.begin());
  return clearException(env, method.className, method.name) ? kNeutral : result;
}

jvalue call(JNIEnv* env, jobject object, const char* method, const std::string& signature, Arguments args) {
  jmethodID id = object ? env->GetMethodID(env->GetObjectClass(object), method, signature.c_str()) : nullptr;
  const jvalue result = id ? invoke(env, object, id, resultCode(signature), args.begin()) : kNeutral;
  return clearException(env, kInstance, method) ? kNeutral : result;
}

jobject construct(JNIEnv* env, const char* className, const std::string& signature, Arguments args) {
  jclass type = env->FindClass(className);
  jmethodID id = type ? env->GetMethodID(type, "<init>", signature.c_str()) : nullptr;
  jobject object = id ? env->NewObjectA(type, id, args.begin()) : nullptr;
  return clearException(env, className, "<init>") ? nullptr : object;
}

jvalue getField(JNIEnv* env, jobject object, const char* name, const std::string& signature) {
  jfieldID id = object ? env->GetFieldID(env->GetObjectClass(object), name, signature.c_str()) : nullptr;
  const jvalue result = id ? read(env, object, id, signature.front()) : kNeutral;
  return clearException(env, kInstance, name) ? kNeutral : result;
}

}  // namespace jni::detail
