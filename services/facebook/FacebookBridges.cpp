/*
 * Connects the native Facebook code with two Java classes, in both directions. Outgoing functions
 * call static Java methods through jni::callStatic, and those that start a request return before
 * its outcome is known. Java reports the outcome through the exported onReq functions, which
 * capture their arguments by value and run the matching FBReqQueue method on the main thread.
 */
#include "services/facebook/FacebookBridges.h"

#include <functional>
#include <vector>

#include "platform/jni/Collections.h"
#include "services/device/SharedImage.h"
#include "services/facebook/FBReqQueue.h"

namespace {

using Images = std::vector<tav::facebook::ShareImageByDialog::Image>;

// Class and method names are looked up at run time, so the compiler does not notice when the Java
// side renames one.
constexpr char kSdk[] = "tav/facebook/FacebookSDK";
constexpr char kConnect[] = "tav/facebook/FacebookConnect";
// JNI writes a nested class with a dollar sign between the outer and the inner name.
constexpr char kShareImage[] = "tav/facebook/FacebookConnect$ShareImage";

/// Blocks the calling Java thread until the main thread has run `answer` on the queue.
void answerOnMainThread(const std::function<void(tav::FBReqQueue&)>& answer) {
  constexpr char kEventTypeAnswer[] = "kEventTypeFBAnswer";
  tav::WEventDispatcher courier;
  // The dispatcher and the captured reference to `answer` live only as long as this call, so
  // dispatchEvent must not return before the listener has run.
  courier.addEventListener(kEventTypeAnswer, &courier, [&](tav::WEvent*) { answer(*tav::FBReqQueue::getInstance()); });
  // The main thread must not be waiting for the calling Java thread at this point, or both would
  // wait forever.
  courier.dispatchEvent(kEventTypeAnswer);
}

}  // namespace

/// Pictures in memory cross as files in the temporary directory, which the next share overwrites.
template <>
struct jni::Type<Images> {
  // Gives [Ltav/facebook/FacebookConnect$ShareImage; which is JNI's form for an array of that
  // class.
  static std::string signature() { return std::string("[L") + kShareImage + ';'; }

  static jvalue toJava(JNIEnv* env, const Images& images) {
    jclass type = env->FindClass(kShareImage);
    // A failed FindClass leaves an exception pending, and few JNI calls are allowed until it is
    // cleared; Java then gets null for the array.
    if (clearException(env, kShareImage, "class")) return {.l = nullptr};

    jobjectArray array = env->NewObjectArray(static_cast<jsize>(images.size()), type, nullptr);
    for (jsize index = 0; const auto& entry : images) {
      // The frame releases the local references of one pass, so a long list does not pile them up;
      // `type` and `array` are made outside it and outlast each pass.
      const LocalFrame frame;
      jobject element = construct(env, kShareImage);
      if (entry.image) {
        // The index counts all pictures, so a picture in memory, an address and another picture in
        // memory use shareImage0.jpg and shareImage2.jpg. No two pictures of one share get the
        // same file.
        const std::string fileName = "shareImage" + std::to_string(index) + ".jpg";
        call<void>(env, element, "setImagePath", tav::saveSharedImage(*entry.image, fileName));
      } else {
        call<void>(env, element, "setImageUrl", entry.url);
      }
      call<void>(env, element, "setUserGenerated", entry.userGenerated);
      // The index moves on only here, after it has named the file and the slot.
      env->SetObjectArrayElement(array, index++, element);
    }
    return {.l = array};
  }
};

void tav_android_fb_sdk_init(const std::string& appId) { jni::callStatic<void>(kSdk, "init", appId); }

// The functions that return a value get it from Java within the call and do not involve
// FBReqQueue.
bool tav_android_fb_sdk_isFBAppInstalled() { return jni::callStatic<bool>(kSdk, "isFBAppInstalled"); }

void tav_android_fb_connect_init() { jni::callStatic<void>(kConnect, "init"); }

bool tav_android_fb_connect_hasLoggedIn() { return jni::callStatic<bool>(kConnect, "hasLoggedIn"); }

bool tav_android_fb_connect_checkPermission(const std::set<std::string>& permissions) {
  return jni::callStatic<bool>(kConnect, "checkPermission", permissions);
}

void tav_android_fb_connect_logout() { jni::callStatic<void>(kConnect, "logout"); }

std::string tav_android_fb_connect_getSelfId() { return jni::callStatic<std::string>(kConnect, "getSelfId"); }

void tav_android_fb_connect_login(const std::set<std::string>& permissions, bool read) {
  jni::callStatic<void>(kConnect, "login", permissions, read);
}

void tav_android_fb_connect_getSelfInfo() { jni::callStatic<void>(kConnect, "getSelfInfo"); }

void tav_android_fb_connect_getInvitableFriends(const std::set<std::string>& texts, int number) {
  jni::callStatic<void>(kConnect, "getInvitableFriends", texts, number);
}

void tav_android_fb_connect_gameRequest(const std::set<std::string>& recipients, const std::string& textB,
                                        const std::string& textA, const std::string& textC, int number) {
  // Java takes these by position, and a swapped pair of texts would still match the method's
  // signature.
  jni::callStatic<void>(kConnect, "gameRequest", recipients, textB, textA, textC, number);
}

void tav_android_fb_connect_shareLinkByDialog(const tav::facebook::ShareLinkByDialog& link) {
  // text0, the text that both kinds of dialog share, goes last here but first in
  // shareImageByDialog.
  jni::callStatic<void>(kConnect, "shareLinkByDialog", link.text1, link.text2, link.text3, link.text0);
}

void tav_android_fb_connect_shareImageByDialog(const tav::facebook::ShareImageByDialog& content) {
  jni::callStatic<void>(kConnect, "shareImageByDialog", content.text0, content.images);
}

void tav_android_fb_connect_shareContentByGraph(const tav::facebook::ShareContentByGraph& content) {
  jni::callStatic<void>(kConnect, "shareContentByGraph", content.param1, content.param2, content.param3, content.param4,
                        content.param5, content.param6, content.param7, content.param8);
}

// JNI finds the exported functions by their names, which spell out the Java package, class and
// method. The text is converted before the hand-over, because `env` and the local reference
// `answer` are valid only on the calling thread.
extern "C" JNIEXPORT void Java_tav_facebook_FacebookConnect_onReqSuccess(JNIEnv* env, jclass, jstring answer) {
  answerOnMainThread([text = jni::toString(env, answer)](tav::FBReqQueue& queue) { queue.reqResponseSuccess(text); });
}

extern "C" JNIEXPORT void Java_tav_facebook_FacebookConnect_onReqCancel(JNIEnv*, jclass, jboolean all) {
  answerOnMainThread([all](tav::FBReqQueue& queue) { queue.reqCancel(all); });
}

extern "C" JNIEXPORT void Java_tav_facebook_FacebookConnect_onReqFailed(JNIEnv*, jclass, jboolean all) {
  answerOnMainThread([all](tav::FBReqQueue& queue) { queue.reqResponseFailed(all); });
}
