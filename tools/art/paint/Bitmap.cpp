/*
 * Filters premultiplied pixels in memory and writes them out as a JPEG or a PNG. A pixel is
 * handled as four bytes with alpha last, and the colour filters clamp each colour byte to the
 * alpha the pixel ends with, because a premultiplied colour may not exceed it. Blurring works on
 * columns alone, so the picture is transposed to reach its rows. Sharpening compares the picture
 * with a blurred copy.
 */
#include "tools/art/paint/Bitmap.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "tools/art/paint/Cairo.h"

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace art {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kChannels = 4;
constexpr int kAlpha = 3;

/// Blue, green, red and alpha, in that order.
std::uint8_t* channelsOf(std::uint32_t& pixel) { return reinterpret_cast<std::uint8_t*>(&pixel); }

std::uint8_t toByte(double value, double limit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, limit)));
}

/// Averages each column over a sliding window; beyond the edges the picture is taken to go on unchanged.
void boxBlurColumns(Bitmap& bitmap, int reach) {
  // The window still needs rows that have already been overwritten, so it reads from a copy.
  const std::vector<std::uint32_t> source = bitmap.pixels;
  const int length = bitmap.width * kChannels;
  const auto row = [&](int y) {
    return reinterpret_cast<const std::uint8_t*>(source.data()) + std::clamp(y, 0, bitmap.height - 1) * length;
  };
  const float weight = 1.0F / static_cast<float>(2 * reach + 1);
  std::vector<int> sums(length);
  // The sums start as the window around row 0. With a reach of 1 they hold rows -1, 0 and 1, which
  // the clamp turns into row 0 twice and row 1 once.
  for (int y = -reach; y <= reach; ++y) {
    for (int i = 0; i < length; ++i) sums[i] += row(y)[i];
  }
  for (int y = 0; y < bitmap.height; ++y) {
    std::uint8_t* __restrict out = channelsOf(bitmap.pixels[y * bitmap.width]);
    const std::uint8_t* entering = row(y + reach + 1);
    const std::uint8_t* leaving = row(y - reach);
    for (int i = 0; i < length; ++i) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would slow every blur.
      out[i] = static_cast<std::uint8_t>(static_cast<float>(sums[i]) * weight + 0.5F);
      sums[i] += entering[i] - leaving[i];
    }
  }
}

Bitmap transposed(const Bitmap& bitmap) {
  Bitmap result(bitmap.height, bitmap.width);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) result.pixels[x * result.width + y] = bitmap.pixels[y * bitmap.width + x];
  }
  return result;
}

void saveJpeg(const Bitmap& bitmap, const std::filesystem::path& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, file.get());
  jpeg.image_width = bitmap.width;
  jpeg.image_height = bitmap.height;
  jpeg.input_components = kChannels;
  // The fourth byte is skipped, so alpha is lost and clear parts, being premultiplied, come out
  // black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on the input colour space and reset quality and sampling, so the first is
  // set before this call and the other two after it.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  // Colour at full resolution: saturated outlines would bleed otherwise.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < bitmap.height; ++y) {
    JSAMPROW row = channelsOf(const_cast<std::uint32_t&>(bitmap.pixels[y * bitmap.width]));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
}

}  // namespace

void Bitmap::blur(double radius) {
  if (radius <= 0 || pixels.empty()) return;
  // Three boxes in a row come close to a Gaussian.
  const int total = std::max(1, static_cast<int>(std::lround(radius)));
  // The three reaches add up to `total`: 5 splits into 1, 2 and 2, while 1 gives 0, 0 and 1, and a
  // reach of 0 is skipped. Each round ends with the axes swapped, so the second restores the
  // orientation. The assignment also replaces the pixel buffer, so a surface made over the old one
  // must not be used afterwards.
  for (int axis = 0; axis < 2; ++axis) {
    for (int pass = 0; pass < 3; ++pass) {
      if (const int reach = (total + pass) / 3) boxBlurColumns(*this, reach);
    }
    *this = transposed(*this);
  }
}

void Bitmap::tint(Color color) {
  const double target[] = {color.b, color.g, color.r};
  for (std::uint32_t& pixel : pixels) {
    std::uint8_t* p = channelsOf(pixel);
    for (int i = 0; i < kAlpha; ++i) p[i] = toByte(p[i] + (target[i] * p[kAlpha] - p[i]) * color.a, p[kAlpha]);
  }
}

void Bitmap::colorize(Color color) {
  const double target[] = {color.b, color.g, color.r};
  for (std::uint32_t& pixel : pixels) {
    std::uint8_t* p = channelsOf(pixel);
    const double opacity = p[kAlpha];
    const double light = 0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2];
    for (int i = 0; i < kAlpha; ++i) {
      // Middling light gives the target itself, darker light runs down to black and brighter light
      // up to white. For an opaque pixel and a target of 0.5, light 64 gives 64 and light 255
      // gives 255.
      const double shade =
          2 * light < opacity ? 2 * light * target[i] : opacity - 2 * (opacity - light) * (1 - target[i]);
      p[i] = toByte(p[i] + (shade - p[i]) * color.a, opacity);
    }
  }
}

void Bitmap::sharpen(double factor) {
  Bitmap soft = *this;
  soft.blur(factor);
  const double steepness = std::min(factor, 3.0);
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    std::uint8_t* p = channelsOf(pixels[index]);
    const std::uint8_t* around = channelsOf(soft.pixels[index]);
    if (!p[kAlpha] || !around[kAlpha]) continue;
    // Alpha is steepened about 128: with a factor of 2, 100 falls to 72 and 200 rises to 272,
    // clamped to 255.
    const std::uint8_t opacity = toByte(128 + (p[kAlpha] - 128) * steepness, 255);
    for (int i = 0; i < kAlpha; ++i) {
      const double own = static_cast<double>(p[i]) / p[kAlpha];
      const double average = static_cast<double>(around[i]) / around[kAlpha];
      p[i] = toByte((own + 0.7 * (own - average)) * opacity, opacity);
    }
    p[kAlpha] = opacity;
  }
}

Rect Bitmap::inkBounds() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!pixels[y * width + x]) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // Right and bottom lie one past the last visible pixel, so `right` stays 0 only when nothing was
  // found. A lone pixel at (3, 5) gives {3, 5, 1, 1}.
  return right ? Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)} : Rect{};
}

void Bitmap::save(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (file.extension() == ".jpg") {
    saveJpeg(*this, file);
  } else if (cairo_surface_write_to_png(surfaceOver(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace art
