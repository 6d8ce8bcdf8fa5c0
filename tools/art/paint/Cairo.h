#pragma once

#include <cairo.h>

#include <memory>

#include "tools/art/paint/Bitmap.h"

namespace art {

/// An owning pointer to an object of a C library, released by the function `release`.
template <auto release>
struct Release {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// A surface that shares the bitmap's pixels. Each use makes its own, so threads never share a cairo object.
inline Surface surfaceOver(const Bitmap& bitmap) {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return Surface(
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

inline Context contextOn(Bitmap& bitmap) { return Context(cairo_create(surfaceOver(bitmap).get())); }

}  // namespace art
