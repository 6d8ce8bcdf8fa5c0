/*
 * Keeps the picture path and the wanted size, and passes requests for a picture to the Android
 * bridge. The request methods return nothing; success comes back when Java calls the exported
 * function at the end, which raises the event on the singleton.
 */
#include "services/device/PhotoHelper.h"

#include "core/util/ClientUtils.h"
#include "services/device/DeviceBridges.h"

namespace tav {
namespace {

struct AndroidPhotoHelper {
  static void init() { tav_android_photo_init(); }
  static bool isCameraAvailable() { return tav_android_photo_isCameraAvailable(); }
  static bool isPhotoLibraryAvailable() { return true; }
  static void takePhoto(float width, float height) { tav_android_photo_takePhoto(width, height); }
  static void takeFromLibrary(float width, float height) { tav_android_photo_takeFromLibrary(width, height); }
};

}  // namespace

// This path in the app's document directory holds until setPhotoPath replaces it.
PhotoHelper::PhotoHelper() : _photoPath(ClientUtils::getInternalDocumentDirectory() + "/localportrait.jpg") {}

PhotoHelper* PhotoHelper::getInstance() {
  static engine::Immortal<PhotoHelper> instance;
  return instance.get();
}

void PhotoHelper::init() { AndroidPhotoHelper::init(); }

bool PhotoHelper::isCameraAvailable() const { return AndroidPhotoHelper::isCameraAvailable(); }

bool PhotoHelper::isPhotoLibraryAvailable() const { return AndroidPhotoHelper::isPhotoLibraryAvailable(); }

// The size is read at the moment of the call, so setScaleSize has to come first; without it the
// request asks for 640 by 640.
void PhotoHelper::takePhoto() { AndroidPhotoHelper::takePhoto(_scaleWidth, _scaleHeight); }

void PhotoHelper::takeFromLibrary() { AndroidPhotoHelper::takeFromLibrary(_scaleWidth, _scaleHeight); }

void PhotoHelper::setScaleSize(int mode, float width, float height) {
  _scaleMode = mode;
  _scaleWidth = width;
  _scaleHeight = height;
}

void PhotoHelper::getScaledSize(float /*sourceWidth*/, float /*sourceHeight*/, float& width, float& height) const {
  width = _scaleWidth;
  height = _scaleHeight;
}

// The event is raised with its type alone, so listeners get the location from getPhotoPath.
void PhotoHelper::onSelectComplete() { dispatchEvent(kEventTypeSelectPhotoOK); }

}  // namespace tav

// The Java runtime finds this function by its name, which spells out package, class and method.
// Renaming either side alone breaks the link, and extern "C" keeps C++ from altering the name.
extern "C" JNIEXPORT void Java_tav_utils_Photo_onTakePhotoSuccess(JNIEnv*, jclass) {
  tav::PhotoHelper::getInstance()->onSelectComplete();
}
