/*
 * Connects the Fortumo helper with the Java payment class. A payment goes out with the product's
 * terms as a static call without a result, and its outcome comes back through the exported
 * function, which turns the Java strings into C++ ones for the helper.
 */
#include "services/shop/fortumo/FortumoBridge.h"

#include "platform/jni/Call.h"
#include "services/shop/fortumo/FortumoPurchaseHelper.h"

namespace {

// The exported function's name contains the same package and class, so the two must change
// together.
constexpr char kFortumoPay[] = "tav/fortumo/FortumoPay";

}  // namespace

void tav_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging) {
  jni::callStatic<void>(kFortumoPay, "init", serviceId, inAppSecret, debugLogging);
}

void tav_android_fortumo_pay(int productType, const std::string& displayName, const std::string& productId,
                             const std::string& price, const std::string& currency, float creditFactor, int iconId) {
  // The braces allow only a conversion that cannot lose precision, which float to double
  // satisfies.
  jni::callStatic<void>(kFortumoPay, "pay", productType, displayName, productId, price, currency, double{creditFactor},
                        iconId);
}

extern "C" JNIEXPORT void JNICALL Java_tav_fortumo_FortumoPay_onFinishPay(JNIEnv* env, jclass, jint status,
                                                                          jstring paymentCode, jlong messageId,
                                                                          jstring productName, jstring price,
                                                                          jstring currency, jstring creditAmount,
                                                                          jstring creditName) {
  // Holds `env`, which belongs to the current thread and this call, so the lambda must not be
  // stored for later use.
  const auto text = [env](jstring java) { return jni::toString(env, java); };
  tav::FortumoPurchaseHelper::getInstance()->onFinishPay(status, text(paymentCode), messageId, text(productName),
                                                         text(price), text(currency), text(creditAmount),
                                                         text(creditName));
}
