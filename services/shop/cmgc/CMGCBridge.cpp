/*
 * Connects the CMGC helper with the Java billing class. A billing is started by a call without a
 * result, and its outcome arrives later through the exported function; `isMusicEnabled` answers at
 * once.
 */
#include "services/shop/cmgc/CMGCBridge.h"

#include "platform/jni/Call.h"
#include "services/shop/cmgc/CMGCPurchaseHelper.h"

namespace {

constexpr char kCMGCBilling[] = "tav/cmgc/CMGCBilling";

}  // namespace

void tav_android_cmgc_billing_init() { jni::callStatic<void>(kCMGCBilling, "init"); }

void tav_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex) {
  jni::callStatic<void>(kCMGCBilling, "doBilling", useSms, isRepeated, billingIndex);
}

bool tav_android_cmgc_billing_isMusicEnabled() { return jni::callStatic<bool>(kCMGCBilling, "isMusicEnabled"); }

// The Java runtime finds this function by its name, which is built from package, class and method,
// so a rename on either side must be made on both.
extern "C" JNIEXPORT void JNICALL Java_tav_cmgc_CMGCBilling_onBillingResult(JNIEnv* env, jclass, jint result,
                                                                            jstring billingIndex) {
  tav::CMGCPurchaseHelper::getInstance()->onBillingResult(result, jni::toString(env, billingIndex));
}
