/*
 * Decodes PNG and JPEG bytes held in memory and writes images to files, leaving the pixel
 * conversions to the Surface functions.
 */
#include "platform/desktop/SdlImageCodec.h"

#include <SDL_image.h>

#include "platform/desktop/Surface.h"

namespace desktop {

std::optional<engine::Image> SdlImageCodec::decode(std::string_view bytes) {
  // The stream reads `bytes` in place without copying. SDL refuses a length of zero, so empty
  // input ends as nullopt.
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream) return std::nullopt;

  // Pictures also come from the network, so the library's many other decoders stay out of reach.
  Surface surface;
  // Each test puts the stream back where it was, so the loader starts at the signature.
  if (IMG_isPNG(stream.get())) surface.reset(IMG_LoadPNG_RW(stream.get()));
  if (!surface && IMG_isJPG(stream.get())) surface.reset(IMG_LoadJPG_RW(stream.get()));
  return surface ? toImage(*surface) : std::nullopt;
}

bool SdlImageCodec::save(const engine::Image& image, const std::string& path, bool toRgb) {
  constexpr int kJpegQuality = 90;

  // Only this exact ending selects JPEG, which has no alpha; every other path gets a PNG.
  const bool isJpeg = path.ends_with(".jpg");
  const Surface surface = isJpeg || toRgb ? toOpaqueSurface(image) : toSurface(image);
  if (!surface) return false;
  if (isJpeg) return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
  return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace desktop
