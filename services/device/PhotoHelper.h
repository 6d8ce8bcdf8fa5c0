#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

inline constexpr char kEventTypeSelectPhotoOK[] = "kEventTypeSelectPhotoOK";

/// Lets the player take or choose a picture, which lies at the photo path when the event is raised.
class PhotoHelper : public WEventDispatcher {
 public:
  static PhotoHelper* getInstance();

  void init();
  bool isCameraAvailable() const;
  bool isPhotoLibraryAvailable() const;
  void takePhoto();
  void takeFromLibrary();

  void setPhotoPath(const std::string& path) { _photoPath = path; }
  const std::string& getPhotoPath() const { return _photoPath; }
  void setScaleSize(int mode, float width, float height);
  /// The size that was set, whatever the source and the mode.
  void getScaledSize(float sourceWidth, float sourceHeight, float& width, float& height) const;
  void setImageQuality(float quality) { _imageQuality = quality; }
  float getImageQuality() const { return _imageQuality; }

  void onSelectComplete();

 private:
  friend class engine::Immortal<PhotoHelper>;
  PhotoHelper();

  static constexpr float kDefaultSide = 640;

  std::string _photoPath;
  int _scaleMode = 0;
  float _scaleWidth = kDefaultSide;
  float _scaleHeight = kDefaultSide;
  float _imageQuality = 0;
};

}  // namespace tav
