/*
 * Answers questions about the device and the app by passing them to the Android helpers, and
 * builds store links. Several answers go through once, which keeps the first result for the
 * process, so whatever they depend on must be ready before the first call. For the store links of
 * this app that is TAVConfigMan::_tavConfig: asked for earlier, they stay empty. The device id
 * also outlives the process, in WUserDefault.
 */
#include "core/util/ClientUtils.h"

#include "core/android/AndroidMailHelper.h"
#include "core/android/AndroidUtils.h"
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "core/util/Once.h"
#include "core/util/WUserDefault.h"

namespace tav {
namespace {

// Stored ids are found under exactly this key. With another one, getUDID would make a new id on
// devices that already have one.
constexpr char kUdidKey[] = "____UDIDKEY____";
constexpr size_t kMaxMarketUrlLength = 255;

// A platform other than these two leaves the link empty. The root matters to Google Play alone, so
// the App Store link is the same for mobile and browser.
std::string marketUrl(int releasePlatform, const std::string& appId, const char* googlePlayRoot) {
  std::string url;
  if (releasePlatform == ReleasePlatform::kGooglePlay) url = googlePlayRoot + ("details?id=" + appId);
  if (releasePlatform == ReleasePlatform::kAppStore) url = "http://itunes.apple.com/app/id" + appId + "?mt=8";
  return url.substr(0, kMaxMarketUrlLength);
}

// The parameter's type picks the overload that takes a platform and an id, since both callers pass
// an overloaded name.
std::string marketUrlOfThisApp(std::string (*urlOf)(int, const std::string&)) {
  const TAVConfig* config = TAVConfigMan::_tavConfig;
  return config ? urlOf(config->releasePlatform, config->marketAppId) : "";
}

}  // namespace

const std::string& ClientUtils::getInternalCacheDirectory() { return AndroidUtils::getInternalCacheDirectory(); }
const std::string& ClientUtils::getInternalDocumentDirectory() { return AndroidUtils::getInternalDocumentDirectory(); }
const std::string& ClientUtils::getInternalTempDirectory() { return AndroidUtils::getInternalTempDirectory(); }
int64_t ClientUtils::getInternalAvailSize() { return AndroidUtils::getInternalAvailSize(); }
bool ClientUtils::rmdir(const std::string& path) { return AndroidUtils::rmdir(path); }

const std::string& ClientUtils::getLocalizedAppName() {
  return once([] { return AndroidUtils::getLocalizedAppName(); });
}

const std::string& ClientUtils::getPackageName() {
  return once([] { return AndroidUtils::getPackageName(); });
}

std::string ClientUtils::createUDID() { return AndroidUtils::createUUID(); }

const std::string& ClientUtils::getUDID() {
  return once([] {
    std::string id;
    // A missing entry and an empty one are treated alike: an id is made and stored for later runs
    // to find.
    if (!WUserDefault::getInstance()->get(kUdidKey, id) || id.empty()) {
      id = createUDID();
      WUserDefault::getInstance()->put(kUdidKey, id);
    }
    return id;
  });
}

const std::string& ClientUtils::getSimCardISOCountryCode() {
  return once([] { return AndroidUtils::getSimCardISOCountryCode(); });
}

const std::string& ClientUtils::getMobileISOCountryCode() {
  return once([] { return AndroidUtils::getMobileISOCountryCode(); });
}

const std::string& ClientUtils::getLocaleISOCountryCode() {
  return once([] { return AndroidUtils::getLocaleISOCountryCode(); });
}

const std::string& ClientUtils::getISOCountryCode() {
  // The first code that is not empty wins: with no SIM code and "de" from the network, the result
  // is "de". All three are kept by once, so a SIM card put in later changes nothing until the
  // process starts again.
  if (!getSimCardISOCountryCode().empty()) return getSimCardISOCountryCode();
  if (!getMobileISOCountryCode().empty()) return getMobileISOCountryCode();
  return getLocaleISOCountryCode();
}

Language ClientUtils::getLanguage() { return AndroidUtils::getLanguage(); }

int64_t ClientUtils::sysUpTime() { return AndroidUtils::sysUpTime(); }
int64_t ClientUtils::sysUpTimeInMillis() { return AndroidUtils::sysUpTimeInMillis(); }

bool ClientUtils::openURL(const std::string& url) { return AndroidUtils::openURL(url); }

bool ClientUtils::openAppLink() {
  const TAVConfig* config = TAVConfigMan::_tavConfig;
  // Without a configuration there is no app id to open, so the result is false and Android is not
  // asked.
  return config && AndroidUtils::openAppLink(config->marketAppId);
}

void ClientUtils::sendMail(const std::string& address, const std::string& subject, const std::string& body) {
  AndroidMailHelper::getInstance()->sendMail(address, subject, body);
}

std::string ClientUtils::getMarketAppUrlOnMobile(int releasePlatform, const std::string& appId) {
  return marketUrl(releasePlatform, appId, "market://");
}

std::string ClientUtils::getMarketAppUrlOnBrowser(int releasePlatform, const std::string& appId) {
  return marketUrl(releasePlatform, appId, "https://play.google.com/store/apps/");
}

const std::string& ClientUtils::getMarketAppUrlOnMobile() {
  return once([] { return marketUrlOfThisApp(getMarketAppUrlOnMobile); });
}

const std::string& ClientUtils::getMarketAppUrlOnBrowser() {
  return once([] { return marketUrlOfThisApp(getMarketAppUrlOnBrowser); });
}

}  // namespace tav
