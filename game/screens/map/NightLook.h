#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Sprite.h"

/// The pictures that change between day and night, and the switch for all of them.
class NightLook {
 public:
  /// `sprite` shows `dayFile` now.
  void add(engine::Sprite* sprite, std::string dayFile, std::string nightFile);
  /// The same for a picture whose file at night has "_night" before the extension.
  void add(engine::Sprite* sprite, const std::string& dayFile);

  void setNight(bool night) const;

 private:
  struct Picture {
    engine::Ref<engine::Sprite> sprite;
    std::string day;
    std::string night;
  };

  std::vector<Picture> _pictures;
};
