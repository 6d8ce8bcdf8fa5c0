#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/engine/backend/Graphics.h"
#include "platform/engine/base/Ref.h"

namespace engine {

/// A picture for drawing. It is decoded and uploaded when it is first drawn, so a game that draws nothing pays for
/// neither, and from then on only the device holds it.
class Texture : public RefCounted {
 public:
  explicit Texture(Image image);
  /// `bytes` is the content of the picture file `name`, whose header gives `pixelSize`.
  Texture(std::string name, std::string bytes, Size pixelSize);

  /// Transparent until its canvas is drawn into.
  explicit Texture(Size pixelSize);

  /// Stands in for a picture that cannot be had.
  static Image placeholder();

  Size pixelSize() const { return _pixelSize; }
  const DeviceTexture& onDevice(Graphics& graphics);
  /// For drawing into the texture, which gives up any picture that it had.
  DeviceCanvas& canvas(Graphics& graphics);
  /// Known once the texture is on the device.
  bool isOpaque() const { return _opaque; }

 private:
  struct File {
    std::string name;
    std::string bytes;
  };

  static Image decode(const File& file);

  Size _pixelSize;
  std::variant<File, Image, std::unique_ptr<DeviceTexture>, std::unique_ptr<DeviceCanvas>> _content;
  bool _opaque = false;
};

}  // namespace engine
