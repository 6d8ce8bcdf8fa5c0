/*
 * Copies lists of strings and of 64-bit numbers between C++ vectors and Java arrays: strings one
 * by one through newString and toString, numbers as one block. A null Java array reads as an empty
 * vector.
 */
#include "platform/jni/Type.h"

namespace jni {

jvalue Type<std::vector<std::string>>::toJava(JNIEnv* env, const std::vector<std::string>& texts) {
  const auto count = static_cast<jsize>(texts.size());
  jobjectArray array = env->NewObjectArray(count, env->FindClass("java/lang/String"), nullptr);
  // If the array could not be made, the loop is skipped and null goes back.
  for (jsize index = 0; array && index < count; ++index) {
    // The frame frees each turn's string, so local references do not pile up with the length of
    // the list; the array was made outside it and survives.
    const LocalFrame frame;
    env->SetObjectArrayElement(array, index, newString(env, texts[index]));
  }
  return {.l = array};
}

std::vector<std::string> Type<std::vector<std::string>>::fromJava(JNIEnv* env, jvalue java) {
  auto* array = static_cast<jobjectArray>(java.l);
  std::vector<std::string> texts(array ? env->GetArrayLength(array) : 0);
  for (jsize index = 0; std::string & text : texts) {
    const LocalFrame frame;
    text = toString(env, static_cast<jstring>(env->GetObjectArrayElement(array, index++)));
  }
  return texts;
}

jvalue Type<std::vector<int64_t>>::toJava(JNIEnv* env, const std::vector<int64_t>& numbers) {
  const auto count = static_cast<jsize>(numbers.size());
  jlongArray array = env->NewLongArray(count);
  if (array) env->SetLongArrayRegion(array, 0, count, numbers.data());
  return {.l = array};
}

std::vector<int64_t> Type<std::vector<int64_t>>::fromJava(JNIEnv* env, jvalue java) {
  auto* array = static_cast<jlongArray>(java.l);
  std::vector<int64_t> numbers(array ? env->GetArrayLength(array) : 0);
  if (!numbers.empty()) env->GetLongArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
  return numbers;
}

}  // namespace jni
