#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/art/paint/Canvas.h"

namespace art {

/// One text in each of the game's languages.
struct Words {
  std::string english;
  std::string chinese;
};

/// The paths of a button's pictures; an empty one is not made.
struct ButtonPaths {
  std::string normal;
  std::string pressed;
  std::string disabled;
};

/// The pictures of one group, listed by the paths that the game asks for. The drawings run later and side by
/// side, so they capture by value and share nothing that changes.
class Album {
 public:
  using Drawing = std::function<void(Canvas&)>;
  using LetteredDrawing = std::function<void(Canvas&, const std::string& text)>;
  /// `phase` is the frame's index over the number of frames: from 0 up to, but never reaching, 1.
  using FrameDrawing = std::function<void(Canvas&, double phase)>;

  /// A picture still to be painted; a sprite sheet also has a property list, saved beside it.
  struct Entry {
    std::string path;
    std::function<Bitmap()> paint;
    std::string propertyList;
  };

  /// A ".png", or a ".jpg" for a picture without transparency.
  void picture(const std::string& path, Size size, Drawing drawing, double pixelsPerPoint = kContentScale);
  /// One picture for each language: "spin.png" becomes "spin-en.png" and "spin-zh-Hans.png".
  void lettered(const std::string& path, Size size, const Words& words, const LetteredDrawing& drawing);
  /// A button as drawn, pushed in and darker when pressed, and grey when disabled.
  void button(const ButtonPaths& paths, Size size, const Drawing& drawing);
  /// An animation: the ".plist" at `path` and a ".png" of the same name. Frames are named after the path.
  void sheet(const std::string& path, Size frameSize, int frames, const FrameDrawing& drawing);

  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

/// Lists the pictures of the program's group; each folder of tools/art defines it once.
void fillAlbum(Album& album);

}  // namespace art
