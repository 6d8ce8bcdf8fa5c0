#include "services/shop/mol/MOLBridge.h"

#include "platform/jni/Call.h"
#include "services/shop/mol/MOLPurchaseHelper.h"

namespace {

constexpr char kMOLPay[] = "tav/mol/MOLPay";

}  // namespace

void tav_android_molpay_openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId) {
  jni::callStatic<void>(kMOLPay, "openWebView", width, height, paymentUrl, returnUrl, paymentId);
}

extern "C" JNIEXPORT void JNICALL Java_tav_mol_MOLPay_onFinishPay(JNIEnv* env, jclass, jboolean failed,
                                                                  jstring paymentId) {
  tav::MOLPurchaseHelper::getInstance()->onFinishPay(failed != JNI_FALSE, jni::toString(env, paymentId));
}
