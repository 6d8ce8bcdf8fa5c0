/*
 * Sets up the Java rating prompt and passes the later calls straight on to it through the bridges
 * in DeviceBridges.h. init does the real work: it sends the thresholds, then the localized texts,
 * and then the store link if the release is for Google Play. The class keeps no state of its own.
 */
#include "services/device/AndroidRateHelper.h"

#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "services/device/DeviceBridges.h"

namespace tav {

void AndroidRateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                             bool promptAtLaunch) {
  tav_android_apprater_init(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
  // The texts are looked up once, here, so a later change of language doesn't renew them by
  // itself.
  tav_android_apprater_setRateTitle(localized("rate.title"));
  tav_android_apprater_setButtonLabel(localized("rate.agree"), localized("rate.remind"), localized("rate.refuse"));

  const TAVConfig* config = TAVConfigMan::_tavConfig;
  // Without a loaded config, or on another release platform, no link is sent and the caller has to
  // use setRateUrl. For Google Play a caller's own link belongs after init, which sends this one.
  if (config && config->releasePlatform == ReleasePlatform::kGooglePlay) {
    setRateUrl("market://details?id=" + ClientUtils::getPackageName());
    setTestNetworkUrl("");
  }
}

void AndroidRateHelper::enablePreviewMode() { tav_android_apprater_enablePreviewMode(); }

void AndroidRateHelper::setMessage(const std::string& text) { tav_android_apprater_setRateMsg(text); }

void AndroidRateHelper::setRateUrl(const std::string& url) { tav_android_apprater_setRateUrl(url); }

void AndroidRateHelper::setTestNetworkUrl(const std::string& url) { tav_android_apprater_setTestNetworkUrl(url); }

void AndroidRateHelper::logEvent(bool deferPrompt) { tav_android_apprater_logEvent(deferPrompt); }

void AndroidRateHelper::checkPrompt() { tav_android_apprater_checkPrompt(); }

}  // namespace tav
