/*
 * Starts UMeng sharing through the Android bridge and passes shares on once that has worked. A
 * picture is first written to a file, because the bridge takes a path and not image data. Success
 * returns through the exported function at the end and becomes an event on the singleton.
 */
#include "services/device/UMengShareHelper.h"

#include "services/device/DeviceBridges.h"
#include "services/device/SharedImage.h"

namespace tav {
namespace {

struct AndroidUMengShareHelper {
  static bool init(const char* appKey, const std::vector<int>& platforms,
                   const UMengShareHelper::PlatformTexts& platformKeys) {
    return tav_android_umeng_init(appKey, platforms, platformKeys);
  }
  static void share(const std::string& title, const std::string& text, const std::string& url,
                    const engine::Image* image) {
    // A null image gives an empty path. Pictures are saved under one fixed name, so successive
    // shares use the same path.
    tav_android_umeng_share(title, text, url, image ? saveSharedImage(*image, "snapshot.jpg") : "");
  }
};

}  // namespace

UMengShareHelper* UMengShareHelper::getInstance() {
  static engine::Immortal<UMengShareHelper> instance;
  return instance.get();
}

void UMengShareHelper::init(int /*orientation*/, const char* appKey, const std::vector<int>& platforms,
                            const PlatformTexts& platformKeys, const PlatformTexts& /*platformSecrets*/,
                            const PlatformTexts& /*platformUrls*/) {
  // The flag follows the latest result: a failed second init turns sharing off again.
  _enabled = AndroidUMengShareHelper::init(appKey, platforms, platformKeys);
}

void UMengShareHelper::share(const std::string& title, const std::string& text, const std::string& url,
                             const engine::Image* image) {
  // A share made while the flag is off is dropped without an event, so a caller should check
  // isEnabled() before waiting for one.
  if (_enabled) AndroidUMengShareHelper::share(title, text, url, image);
}

void UMengShareHelper::onShareSuccess() { dispatchEvent(kEventTypeShareSuccess); }

}  // namespace tav

extern "C" JNIEXPORT void Java_tav_umengshare_UMengShare_onShareSuccess(JNIEnv*, jclass) {
  tav::UMengShareHelper::getInstance()->onShareSuccess();
}
