/*
 * Encodes mono samples into an MP3 file held in memory, at a constant bit rate and without
 * resampling.
 */
#include "tools/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace sound {
namespace {

constexpr int kKilobitsPerSecond = 96;
constexpr size_t kFlushBytes = 7200;

// LAME reports errors as negative numbers; other results pass through, as the encoding calls
// return the bytes they wrote.
int checked(int result) {
  if (result < 0) throw std::runtime_error("LAME failed with " + std::to_string(result));
  return result;
}

}  // namespace

std::string encodeMp3(const Samples& samples) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  checked(lame_init_params(lame.get()));

  // Room for LAME's worst case, 1.25 bytes a sample and 7200 more, and another 7200 for the flush.
  // The string must not be resized while `bytes` points into it.
  std::string file(samples.size() * 5 / 4 + 2 * kFlushBytes, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(file.data());
  const auto room = static_cast<int>(file.size());
  int size = checked(lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr,
                                                   static_cast<int>(samples.size()), bytes, room));
  size += checked(lame_encode_flush(lame.get(), bytes + size, room - size));

  // LAME left the first frame blank for this header.
  lame_get_lametag_frame(lame.get(), bytes, file.size());
  file.resize(size);
  return file;
}

}  // namespace sound
