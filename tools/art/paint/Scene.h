#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

/// Paints the rows of a scene in order, from the back to the front. A row is either
/// - a band across the picture: [name, top, bottom, colour], or
/// - a thing: [name, x, y, size, options...], where the name is a piece of scenery, a figure or an emoji. Its options
///   are a colour, "air" (no shadow on the ground), "far" (hazy), "flip", and for a mountain "bare".
void paintScene(Canvas& canvas, const Table& rows);

/// A figure or an emoji of a scene, which is what the scene shows, as against its bands and its scenery.
struct Subject {
  std::string name;
  Rect box;
};

std::vector<Subject> subjectsOf(const Table& rows);

}  // namespace art
