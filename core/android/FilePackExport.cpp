/*
 * Lets Java ask which pack holds a named file and where in it the bytes lie, answered as a Java
 * object filled through its setters.
 */
#include "core/res/pack/FilePackLoader.h"
#include "platform/jni/Call.h"

extern "C" JNIEXPORT jobject Java_tav_engine_EngineHelper_nativeGetFilePackRecord(JNIEnv* env, jclass, jstring name) {
  tav::FilePack pack;
  tav::FilePackRecord record;
  if (!tav::FilePackLoader::getFileInfo(jni::toString(env, name), pack, record)) return nullptr;

  jobject result = jni::construct(env, "tav/engine/EngineHelper$FilePackRecord");
  // The setters below need an object, so a failed construction ends here.
  if (result == nullptr) return nullptr;
  jni::call<void>(env, result, "setFilePath", pack.path);
  jni::call<void>(env, result, "setInBundle", pack.inBundle);
  jni::call<void>(env, result, "setStartOffset", record.offset);
  jni::call<void>(env, result, "setSize", record.size);
  return result;
}
