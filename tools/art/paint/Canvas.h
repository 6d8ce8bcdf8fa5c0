#pragma once

#include <functional>
#include <memory>

#include "tools/art/paint/Bitmap.h"
#include "tools/art/paint/Path.h"

using cairo_t = struct _cairo;

namespace art {

/// The game shows two pixels of a picture in each design point.
inline constexpr double kContentScale = 2;

/// How new paint meets what is already there. `Atop` paints only where there is paint; `Erase` cuts holes.
enum class Blend { Normal, Add, Multiply, Overlay, Atop, Erase };

/// Where a piece of drawing goes: it is scaled and turned about its own origin, which then lands on `at`.
struct Pose {
  Point at;
  double degrees = 0;
  double scale = 1;
  bool mirror = false;
};

/// A picture being painted, measured in design points from its top left corner.
class Canvas {
 public:
  using Drawing = std::function<void()>;

  explicit Canvas(Size size, double pixelsPerPoint = kContentScale);

  Rect bounds() const { return {0, 0, _size.w, _size.h}; }
  Point center() const { return bounds().center(); }
  /// The point that the game, whose y grows upwards, calls (x, y) on a sprite of this picture.
  Point fromBottom(double x, double y) const { return {x, _size.h - y}; }
  /// Pixels to a unit of length, under the poses now in force.
  double density() const;

  void fill(const Brush& brush) { fill(rectangle(bounds()), brush); }
  void fill(const Path& path, const Brush& brush);
  /// A line with round ends and corners, centred on the path.
  void stroke(const Path& path, const Brush& brush, double width);
  void dashed(const Path& path, const Brush& brush, double width, double dash, double gap);
  /// A fill with a line of `width` showing around it.
  void outlined(const Path& path, const Brush& brush, const Brush& outline, double width);
  /// The shape, enlarged by `spread` and softened over `blur`: a shadow, or in a light colour a glow.
  void shadow(const Path& path, Color color = kShadow, double blur = 3, Point offset = {0, 1.5}, double spread = 0);
  /// Shade that falls from the edge into the shape; a downward offset puts it along the top.
  void innerShadow(const Path& path, Color color = kShadow, double blur = 2, Point offset = {0, 1.5});
  /// Stretches another picture over `box`.
  void draw(const Bitmap& picture, Rect box, double opacity = 1);
  void draw(const Canvas& picture, Rect box, double opacity = 1) { draw(picture._bitmap, box, opacity); }

  /// Each of these holds for what `drawing` paints on this canvas.
  void clipped(const Path& path, const Drawing& drawing);
  void posed(const Pose& pose, const Drawing& drawing);
  void blended(Blend blend, double opacity, const Drawing& drawing);
  void faded(double opacity, const Drawing& drawing) { blended(Blend::Normal, opacity, drawing); }
  /// Lets `drawing` work in a square of 100 by 100 that is stretched over `box`.
  void within(Rect box, const Drawing& drawing);

  /// Filters over everything painted so far; see Bitmap.
  void blur(double radius);
  void tint(Color color) { _bitmap.tint(color); }
  void colorize(Color color) { _bitmap.colorize(color); }
  /// Puts a line of `width` around, or a soft shadow under, everything painted so far.
  void outlineAll(Color color, double width);
  void shadowAll(Color color = kShadow, double blur = 2, Point offset = {0, 1.5});

  const Bitmap& bitmap() const { return _bitmap; }

 private:
  void paintUnder(const Bitmap& layer, Point pixelOffset);
  cairo_t* context() const { return _context.get(); }

  Size _size;
  double _pixelsPerPoint;
  Bitmap _bitmap;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

}  // namespace art
