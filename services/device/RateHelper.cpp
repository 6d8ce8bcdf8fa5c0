/*
 * Passes the rating settings and triggers to AndroidRateHelper and brings the player's answer back
 * as events. Calls go down only after init() has set a flag; answers come up through the exported
 * functions at the end, which Java calls and which raise the matching event on the singleton.
 */
#include "services/device/RateHelper.h"

#include <jni.h>

#include "services/device/AndroidRateHelper.h"

namespace tav {

RateHelper* RateHelper::getInstance() {
  static engine::Immortal<RateHelper> instance;
  return instance.get();
}

void RateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                      bool promptAtLaunch) {
  _inited = true;
  AndroidRateHelper::init(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
}

void RateHelper::enablePreviewMode() {
  // A call made before init() is dropped, not kept for later. The same holds for the other guarded
  // methods, so a message set too early has to be set again.
  if (_inited) AndroidRateHelper::enablePreviewMode();
}

void RateHelper::setMessage(const std::string& text) {
  if (_inited) AndroidRateHelper::setMessage(text);
}

void RateHelper::logEvent(bool deferPrompt) {
  if (_inited) AndroidRateHelper::logEvent(deferPrompt);
}

void RateHelper::checkPrompt() {
  if (_inited) AndroidRateHelper::checkPrompt();
}

// The answer methods do not look at the init flag; they raise their event whenever they are
// called.
void RateHelper::onConnectMarketFailed() { dispatchEvent(kEventTypeRateConnectMarketFailed); }

void RateHelper::onAttemptToRateApp() { dispatchEvent(kEventTypeRateDidAttemptToRateApp); }

void RateHelper::onDeclineToRateApp() { dispatchEvent(kEventTypeRateDidDeclineToRateApp); }

void RateHelper::onReminerToRateApp() { dispatchEvent(kEventTypeRateDidRequestReminderToRateApp); }

}  // namespace tav

// The Java runtime looks these functions up by package, class and method name, so they must be
// renamed together with the Java methods. What Java calls a network failure is raised here as a
// market failure.
extern "C" JNIEXPORT void Java_tav_apprater_AppRater_onConnectNetworkFailed(JNIEnv*, jclass) {
  tav::RateHelper::getInstance()->onConnectMarketFailed();
}

extern "C" JNIEXPORT void Java_tav_apprater_AppRater_onAttemptToRate(JNIEnv*, jclass) {
  tav::RateHelper::getInstance()->onAttemptToRateApp();
}

extern "C" JNIEXPORT void Java_tav_apprater_AppRater_onRemindToRate(JNIEnv*, jclass) {
  tav::RateHelper::getInstance()->onReminerToRateApp();
}

extern "C" JNIEXPORT void Java_tav_apprater_AppRater_onDeclineToRate(JNIEnv*, jclass) {
  tav::RateHelper::getInstance()->onDeclineToRateApp();
}
