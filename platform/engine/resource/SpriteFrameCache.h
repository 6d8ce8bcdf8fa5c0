#pragma once

#include <vector>

#include "platform/engine/resource/Cache.h"
#include "platform/engine/resource/SpriteFrame.h"

namespace engine {

/// The frames of sprite sheets, by frame name. A sheet is a property list: "frames" maps each name to a dictionary
/// whose "frame" is "{{x,y},{width,height}}", and "metadata" names the picture beside it as "textureFileName".
class SpriteFrameCache : public Cache<SpriteFrame> {
 public:
  static SpriteFrameCache* getInstance();

  /// The sheet's frames in ascending order of their names; the file is read only when one of them is not cached.
  /// A sheet that cannot be had is logged and gives one placeholder frame.
  std::vector<Ref<SpriteFrame>> loadSheet(const std::string& file);
  /// A frame of a loaded sheet. An unknown name is logged and gives the placeholder.
  Ref<SpriteFrame> frame(const std::string& name);

 private:
  std::vector<Ref<SpriteFrame>> cachedSheet(const std::string& file);
  std::vector<Ref<SpriteFrame>> readSheet(const std::string& file);

  std::unordered_map<std::string, std::vector<std::string>> _namesBySheet;
};

}  // namespace engine
