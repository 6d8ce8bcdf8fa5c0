#include "platform/engine/base/KeptFile.h"
#include "platform/jni/Call.h"

/// The Java part reads the files that it keeps in the game's folder through the same bounds as the rest of the game.
/// Null when the file cannot be read as engine::readKeptFile reads it.
extern "C" JNIEXPORT jbyteArray Java_tav_utils_IO_readKeptFile(JNIEnv* env, jclass, jstring path) {
  std::string bytes;
  if (!engine::readKeptFile(jni::toString(env, path), bytes)) return nullptr;
  const jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
  if (array)
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
  return array;
}
