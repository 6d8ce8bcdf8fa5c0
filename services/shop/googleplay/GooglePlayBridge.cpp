#include "services/shop/googleplay/GooglePlayBridge.h"

#include "services/shop/JavaBean.h"
#include "services/shop/googleplay/GooglePlayPurchaseHelper.h"

using tav::GooglePlayPurchase;
using tav::GooglePlayPurchaseHelper;
namespace bean = tav::bean;

template <>
struct jni::Type<GooglePlayPurchase> {
  static std::string signature() { return "Lcom/google/iab/Purchase;"; }
  static jvalue toJava(JNIEnv* env, const GooglePlayPurchase& purchase) {
    return {.l = bean::create(env, "com/google/iab/Purchase", purchase)};
  }
};

namespace {

constexpr char kGoogleIAB[] = "tav/googleiab/GoogleIAB";

tav::GooglePlayInventory readInventory(JNIEnv* env, jobject object) {
  tav::GooglePlayInventory inventory;
  for (const auto& detail : jni::call<bean::List<tav::GooglePlaySkuDetail>>(env, object, "getAllSkuDetails")) {
    inventory.skuDetails[detail.sku] = detail;
  }
  for (const auto& purchase : jni::call<bean::List<GooglePlayPurchase>>(env, object, "getAllPurchases")) {
    inventory.purchases[purchase.sku] = purchase;
  }
  return inventory;
}

}  // namespace

void tav_android_googleiab_init(bool debugLogging) { jni::callStatic<void>(kGoogleIAB, "init", debugLogging); }

void tav_android_googleiab_queryInventory(const std::vector<std::string>& consumableIds,
                                          const std::vector<std::string>& subscriptionIds) {
  using Ids = bean::List<std::string>;
  const bool withDetails = !consumableIds.empty() || !subscriptionIds.empty();
  jni::callStatic<void>(kGoogleIAB, "queryInventory", withDetails, Ids{consumableIds}, Ids{subscriptionIds});
}

void tav_android_googleiab_purchase(const std::string& productId, const std::string& itemType,
                                    const std::string& developerPayload) {
  jni::callStatic<void>(kGoogleIAB, "launchPurchaseFlow", productId, itemType, developerPayload);
}

void tav_android_googleiab_consume(const GooglePlayPurchase& purchase) {
  jni::callStatic<void>(kGoogleIAB, "consume", purchase);
}

extern "C" {

JNIEXPORT void JNICALL Java_tav_googleiab_GoogleIAB_finishInit(JNIEnv*, jclass, jint result) {
  GooglePlayPurchaseHelper::getInstance()->finishInit(result);
}

JNIEXPORT void JNICALL Java_tav_googleiab_GoogleIAB_finishQueryInventory(JNIEnv* env, jclass, jint result,
                                                                         jobject object) {
  const tav::GooglePlayInventory inventory = readInventory(env, object);
  GooglePlayPurchaseHelper::getInstance()->finishQueryInventory(result, object ? &inventory : nullptr);
}

JNIEXPORT void JNICALL Java_tav_googleiab_GoogleIAB_finishPurchase(JNIEnv* env, jclass, jint result, jobject object) {
  const auto purchase = bean::read<GooglePlayPurchase>(env, object);
  GooglePlayPurchaseHelper::getInstance()->finishPurchase(result, object ? &purchase : nullptr);
}

JNIEXPORT void JNICALL Java_tav_googleiab_GoogleIAB_finishConsume(JNIEnv* env, jclass, jint result, jobject object) {
  const auto purchase = bean::read<GooglePlayPurchase>(env, object);
  GooglePlayPurchaseHelper::getInstance()->finishConsume(result, object ? &purchase : nullptr);
}

}  // extern "C"
