/*
 * Paints shapes and pictures into a bitmap through a cairo context that writes straight into the
 * bitmap's memory. A shape is traced as the context's path, the brush becomes its source, and the
 * fill or stroke then uses up the path. Scoped operations change the context, run a callback and
 * restore the state, so they can be nested. Filters over the whole picture bypass the context's
 * scale and convert lengths by the density given at construction.
 */
#include "tools/art/paint/Canvas.h"

#include "tools/art/paint/Cairo.h"

namespace art {
namespace {

/// Undoes, at the end of its scope, every change made to the state of a context.
class SavedState {
 public:
  explicit SavedState(cairo_t* context) : _context(context) { cairo_save(_context); }
  ~SavedState() { cairo_restore(_context); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* _context;
};

void trace(cairo_t* cr, const Path& path) {
  using enum Path::Step::Kind;
  for (const auto& [kind, to, first, second] : path.steps()) {
    switch (kind) {
      case Move: cairo_move_to(cr, to.x, to.y); break;
      case Line: cairo_line_to(cr, to.x, to.y); break;
      case Curve: cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y); break;
      case Close: cairo_close_path(cr); break;
    }
  }
}

cairo_pattern_t* unitGradient(Brush::Kind kind) {
  if (kind == Brush::Kind::Radial) return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
  return cairo_pattern_create_linear(0, 0, kind != Brush::Kind::Vertical, kind != Brush::Kind::Horizontal);
}

void dip(cairo_t* cr, const Brush& brush, Rect box) {
  // An empty box would mean a division by zero below, so it gets the first colour. The brush must
  // have at least one stop.
  if (brush.stops.size() == 1 || box.w <= 0 || box.h <= 0) {
    const Color color = brush.stops.front().color;
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    return;
  }
  const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(unitGradient(brush.kind));
  for (const auto& [at, color] : brush.stops) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.r, color.g, color.b, color.a);
  }
  // Cairo maps from the canvas into the pattern, hence the inverse: for a box at x 20 with a width
  // of 40, x 60 becomes 60 / 40 - 20 / 40 = 1.
  const cairo_matrix_t toUnit{1 / box.w, 0, 0, 1 / box.h, -box.x / box.w, -box.y / box.h};
  cairo_pattern_set_matrix(gradient.get(), &toUnit);
  cairo_set_source(cr, gradient.get());
}

cairo_operator_t operatorOf(Blend blend) {
  // The order must match that of Blend, whose value is the index.
  constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_ADD,  CAIRO_OPERATOR_MULTIPLY,
                                             CAIRO_OPERATOR_OVERLAY, CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_DEST_OUT};
  return kOperators[static_cast<int>(blend)];
}

int wholePixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

/// Lets `drawing` paint the area on a layer of its own, which is blurred and then laid on the canvas.
void paintSoftly(Canvas& canvas, Rect area, double blur, const std::function<void(Canvas&)>& drawing) {
  // A wide blur has no detail to lose, so it is worked out at a lower resolution.
  constexpr double kWidestInPixels = 12;
  // A blur of 3 allows 4 pixels to a point, one of 12 only 1, so the blur never exceeds 12 pixels.
  // Drawing the layer over `area` brings it back to size.
  Canvas layer({area.w, area.h}, std::min(canvas.density(), kWidestInPixels / std::max(blur, 0.01)));
  layer.posed({.at = {-area.x, -area.y}}, [&] { drawing(layer); });
  layer.blur(blur);
  canvas.draw(layer, area);
}

}  // namespace

Canvas::Canvas(Size size, double pixelsPerPoint)
    : _size(size),
      _pixelsPerPoint(pixelsPerPoint),
      _bitmap(wholePixels(size.w * pixelsPerPoint), wholePixels(size.h * pixelsPerPoint)),
      _context(contextOn(_bitmap).release(), cairo_destroy) {
  // Rounding to whole pixels shifts the scale a little: 10.3 points at 2 make 21 pixels, so the
  // scale is 21 / 10.3. Neither side of the size may be 0.
  cairo_scale(context(), _bitmap.width / size.w, _bitmap.height / size.h);
  cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

double Canvas::density() const {
  cairo_matrix_t matrix;
  cairo_get_matrix(context(), &matrix);
  // The root of the determinant averages both directions and ignores turns and mirroring: scales
  // of 2 and 0.5 give 1.
  return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

void Canvas::fill(const Path& path, const Brush& brush) {
  trace(context(), path);
  dip(context(), brush, path.bounds());
  cairo_fill(context());
}

void Canvas::stroke(const Path& path, const Brush& brush, double width) {
  trace(context(), path);
  // The box takes in half the line on each side, so a level line still has a height for its
  // gradient.
  dip(context(), brush, path.bounds().inset(-width / 2));
  cairo_set_line_width(context(), width);
  cairo_stroke(context());
}

void Canvas::dashed(const Path& path, const Brush& brush, double width, double dash, double gap) {
  const SavedState saved(context());
  const double pattern[] = {dash, gap};
  cairo_set_dash(context(), pattern, 2, 0);
  stroke(path, brush, width);
}

void Canvas::outlined(const Path& path, const Brush& brush, const Brush& outline, double width) {
  // Half of the doubled line lies inside the path, where the fill covers it.
  stroke(path, outline, 2 * width);
  fill(path, brush);
}

void Canvas::shadow(const Path& path, Color color, double blur, Point offset, double spread) {
  const Path shape = path.moved(offset);
  paintSoftly(*this, shape.bounds().inset(-(blur * 1.2 + spread + 1)), blur, [&](Canvas& layer) {
    // Outline and fill are painted opaque and faded as one, since a translucent colour would show
    // twice where they overlap.
    layer.faded(color.a, [&] { layer.outlined(shape, color.alpha(1), color.alpha(1), spread); });
  });
}

void Canvas::innerShadow(const Path& path, Color color, double blur, Point offset) {
  const Rect area = path.bounds().inset(-(blur + offset.length() + 1));
  clipped(path, [&] {
    paintSoftly(*this, area, blur, [&](Canvas& layer) {
      layer.fill(rectangle(area), color);
      // What remains is the colour around the moved shape, and the clip to the unmoved shape shows
      // only the part that reaches inside.
      layer.blended(Blend::Erase, 1, [&] { layer.fill(path.moved(offset), kBlack); });
    });
  });
}

void Canvas::draw(const Bitmap& picture, Rect box, double opacity) {
  // A scale of 0 would put the context into an error state in which it paints nothing more.
  if (box.w == 0 || box.h == 0) return;
  const SavedState saved(context());
  cairo_translate(context(), box.x, box.y);
  cairo_scale(context(), box.w / picture.width, box.h / picture.height);
  cairo_set_source_surface(context(), surfaceOver(picture).get(), 0, 0);
  cairo_paint_with_alpha(context(), opacity);
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
  const SavedState saved(context());
  trace(context(), path);
  cairo_clip(context());
  drawing();
}

void Canvas::posed(const Pose& pose, const Drawing& drawing) {
  if (pose.scale == 0) return;
  const SavedState saved(context());
  cairo_translate(context(), pose.at.x, pose.at.y);
  cairo_rotate(context(), radians(pose.degrees));
  cairo_scale(context(), pose.mirror ? -pose.scale : pose.scale, pose.scale);
  drawing();
}

void Canvas::blended(Blend blend, double opacity, const Drawing& drawing) {
  const SavedState saved(context());
  cairo_push_group(context());
  drawing();
  cairo_pop_group_to_source(context());
  // Set only after the group is popped, since it concerns the finished group and not the strokes
  // within it.
  cairo_set_operator(context(), operatorOf(blend));
  cairo_paint_with_alpha(context(), opacity);
}

void Canvas::within(Rect box, const Drawing& drawing) {
  if (box.w == 0 || box.h == 0) return;
  const SavedState saved(context());
  cairo_translate(context(), box.x, box.y);
  cairo_scale(context(), box.w / 100, box.h / 100);
  drawing();
}

void Canvas::blur(double radius) {
  // The context draws into this very buffer, so the result is copied back rather than moved.
  Bitmap soft = _bitmap;
  soft.blur(radius * _pixelsPerPoint);
  std::ranges::copy(soft.pixels, _bitmap.pixels.begin());
}

void Canvas::outlineAll(Color color, double width) {
  Bitmap silhouette = _bitmap;
  silhouette.tint(color.alpha(1));
  const double reach = width * _pixelsPerPoint;
  // There are four stamps for each pixel of reach, within limits: 1.5 points at 2 pixels make a
  // reach of 3 and 12 stamps, 30 degrees apart.
  const int stamps = std::clamp(static_cast<int>(reach * 4), 8, 24);
  for (int i = 0; i < stamps; ++i) paintUnder(silhouette, polar(reach, 360.0 * i / stamps));
}

void Canvas::shadowAll(Color color, double blur, Point offset) {
  Bitmap silhouette(_bitmap.width, _bitmap.height);
  const Context cr = contextOn(silhouette);
  dip(cr.get(), color, {});
  cairo_mask_surface(cr.get(), surfaceOver(_bitmap).get(), 0, 0);
  // The blur replaces the buffer under `cr`, so painting through `cr` must be done by now.
  silhouette.blur(blur * _pixelsPerPoint);
  paintUnder(silhouette, offset * _pixelsPerPoint);
}

void Canvas::paintUnder(const Bitmap& layer, Point pixelOffset) {
  // A new context has no pose or clip, so the offset counts in pixels.
  const Context cr = contextOn(_bitmap);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_OVER);
  cairo_set_source_surface(cr.get(), surfaceOver(layer).get(), pixelOffset.x, pixelOffset.y);
  cairo_paint(cr.get());
}

}  // namespace art
