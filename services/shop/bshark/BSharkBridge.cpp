/*
 * Connects the BShark helper with the Java class that does the paying. Requests go out as static
 * Java calls without a result; the answers come back later through the two exported functions,
 * which convert the Java values to C++ and pass them to the helper.
 */
#include "services/shop/bshark/BSharkBridge.h"

#include "services/shop/JavaBean.h"
#include "services/shop/bshark/BSharkPurchaseHelper.h"

namespace {

// The exported functions below spell the same package and class in their names, so a move of the
// Java class has to change both.
constexpr char kBSPay[] = "tav/bspay/BSPay";

}  // namespace

void tav_android_bspay_init(const std::string& appId, const std::string& appKey) {
  jni::callStatic<void>(kBSPay, "init", appId, appKey);
}

void tav_android_bspay_getPayInfo() { jni::callStatic<void>(kBSPay, "getPayInfo"); }

void tav_android_bspay_pay(const std::string& requestPrice) { jni::callStatic<void>(kBSPay, "pay", requestPrice); }

extern "C" JNIEXPORT void JNICALL Java_tav_bspay_BSPay_onFinishPay(JNIEnv* env, jclass, jstring resultCode,
                                                                   jstring orderId, jstring message) {
  tav::BSharkPurchaseHelper::getInstance()->onFinishPay(jni::toString(env, resultCode), jni::toString(env, orderId),
                                                        jni::toString(env, message));
}

extern "C" JNIEXPORT void JNICALL Java_tav_bspay_BSPay_onGetPayInfo(JNIEnv* env, jclass, jobject payInfo) {
  using Messages = tav::bean::List<tav::BSPSMSInfo, tav::bean::kArrayList>;
  // The getters are named by strings, so renaming one in Java does not show up when the C++ is
  // built.
  tav::BSharkPurchaseHelper::getInstance()->onGetPayInfo({
      .errorCode = jni::call<std::string>(env, payInfo, "getErrorCode"),
      .orderId = jni::call<std::string>(env, payInfo, "getOrderId"),
      .psmsInfoList = jni::call<Messages>(env, payInfo, "getPsmsInfoList"),
  });
}
