/*
 * Starts the Tapjoy connection through the Android bridge; the outcome arrives when Java calls one
 * of the exported functions, which pass it to the singleton to be raised as an event.
 */
#include "services/device/TapjoyHelper.h"

#include "services/device/DeviceBridges.h"

namespace tav {

TapjoyHelper* TapjoyHelper::getInstance() {
  static engine::Immortal<TapjoyHelper> instance;
  return instance.get();
}

void TapjoyHelper::connect(const std::string& sdkKey) { tav_android_tapjoy_connect(sdkKey); }

void TapjoyHelper::onConnectSuccess() {
  // Set before the event, so a listener that asks isConnected() already gets true.
  _connected = true;
  dispatchEvent(kEventTypeTapjoyConnectSuccess);
}

void TapjoyHelper::onConnectFailed() { dispatchEvent(kEventTypeTapjoyConnectFailed); }

}  // namespace tav

extern "C" JNIEXPORT void Java_tav_tapjoy_TapjoyHelper_onConnectSuccess(JNIEnv*, jclass) {
  tav::TapjoyHelper::getInstance()->onConnectSuccess();
}

extern "C" JNIEXPORT void Java_tav_tapjoy_TapjoyHelper_onConnectFailed(JNIEnv*, jclass) {
  tav::TapjoyHelper::getInstance()->onConnectFailed();
}
