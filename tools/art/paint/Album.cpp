/*
 * Turns requests for pictures into entries that can be painted later in any order. Buttons and
 * lettered pictures wrap their drawing and go through the plain picture; a sheet makes its own
 * entry, because it packs many frames into one bitmap and needs a property list. Each paint
 * function holds copies of its inputs and creates its own canvases.
 */
#include "tools/art/paint/Album.h"

#include <sstream>

namespace art {
namespace {

/// Where the frames of a sheet lie, in pixels. A clear gutter keeps neighbours from bleeding in when scaled.
struct SheetGrid {
  static constexpr int kGutter = 2;
  int width;
  int height;
  int frames;

  int columns() const {
    // Aims at a sheet about as wide as it is high: 12 square frames give a root of 3.46, so 4
    // columns and 3 rows. There must be at least one frame, as clamp needs its lower bound not to
    // exceed the upper.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(1.0 * frames * height / width))), 1, frames);
  }
  int left(int frame) const { return frame % columns() * (width + kGutter); }
  int top(int frame) const { return frame / columns() * (height + kGutter); }
  // The last column and row have no gutter after them: 4 by 3 frames of 64 pixels make 262 by 196.
  Bitmap blankSheet() const { return {left(columns() - 1) + width, top(frames - 1) + height}; }
};

std::string propertyListOf(const std::filesystem::path& texture, const SheetGrid& grid) {
  // Folders become part of the frame names: frame 3 of "ui/chest/chest.png" is
  // "ui_chest_chest_03.png".
  std::string stem = (texture.parent_path() / texture.stem()).string();
  std::ranges::replace(stem, '/', '_');
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (int frame = 0; frame < grid.frames; ++frame) {
    out << "    <key>" << stem << (frame < 10 ? "_0" : "_") << frame << ".png</key>\n"
        << "    <dict><key>frame</key><string>{{" << grid.left(frame) << ',' << grid.top(frame) << "},{" << grid.width
        << ',' << grid.height << "}}</string></dict>\n";
  }
  out << "  </dict>\n  <key>metadata</key>\n  <dict><key>textureFileName</key><string>" << texture.filename().string()
      << "</string></dict>\n</dict>\n</plist>\n";
  return out.str();
}

std::string inLanguage(std::string path, const std::string& language) {
  // The path needs a dot, since insert throws when rfind finds none.
  return path.insert(path.rfind('.'), "-" + language);
}

}  // namespace

void Album::picture(const std::string& path, Size size, Drawing drawing, double pixelsPerPoint) {
  _entries.push_back({path, [=] {
                        Canvas canvas(size, pixelsPerPoint);
                        drawing(canvas);
                        return canvas.bitmap();
                      }});
}

void Album::lettered(const std::string& path, Size size, const Words& words, const LetteredDrawing& drawing) {
  picture(inLanguage(path, "en"), size, [=](Canvas& canvas) { drawing(canvas, words.english); });
  picture(inLanguage(path, "zh-Hans"), size, [=](Canvas& canvas) { drawing(canvas, words.chinese); });
}

void Album::button(const ButtonPaths& paths, Size size, const Drawing& drawing) {
  picture(paths.normal, size, drawing);
  if (!paths.pressed.empty()) {
    picture(paths.pressed, size, [=](Canvas& canvas) {
      // Drawn on a canvas of its own, because the finished button is darkened and shrunk as a
      // whole. The margin is 4% above and 1% below, so it also sinks a little.
      Canvas normal(size);
      drawing(normal);
      normal.tint(kBlack.alpha(0.22));
      canvas.draw(normal, canvas.bounds().part(0.025, 0.04, 0.95, 0.95));
    });
  }
  if (!paths.disabled.empty()) {
    picture(paths.disabled, size, [=](Canvas& canvas) {
      drawing(canvas);
      canvas.colorize(0x747a88);
      canvas.tint(Color(0x555b68).alpha(0.25));
    });
  }
}

void Album::sheet(const std::string& path, Size frameSize, int frames, const FrameDrawing& drawing) {
  const std::filesystem::path texture = std::filesystem::path(path).replace_extension(".png");
  // Sizes are given in points but the grid counts pixels, so an empty canvas is made to measure
  // one frame.
  const Canvas blank(frameSize);
  const SheetGrid grid{blank.bitmap().width, blank.bitmap().height, frames};
  const auto paint = [=] {
    Bitmap sheet = grid.blankSheet();
    for (int frame = 0; frame < frames; ++frame) {
      Canvas canvas(frameSize);
      drawing(canvas, static_cast<double>(frame) / frames);
      for (int y = 0; y < grid.height; ++y) {
        // Copied row by row, because a row of the sheet is longer than a row of the frame.
        std::copy_n(&canvas.bitmap().pixels[y * grid.width], grid.width,
                    &sheet.pixels[(grid.top(frame) + y) * sheet.width + grid.left(frame)]);
      }
    }
    return sheet;
  };
  // The property list is written at once and the pixels later, but both use the same grid, so the
  // rectangles match the picture.
  _entries.push_back({texture.string(), paint, propertyListOf(texture, grid)});
}

}  // namespace art
