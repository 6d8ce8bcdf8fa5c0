#include "tests/support/Flood.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace test {

std::string deflatedZeros(size_t length) {
  if (length < 3 || length % 2 == 0) throw std::invalid_argument("a flood is odd and at least 3 bytes long");
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string piece;
  for (int pair = 0; pair < 32768; ++pair) piece += "0,";

  std::string result;
  char out[16384];
  const auto feed = [&](std::string_view bytes, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof(out);
      deflate(&stream, flush);
      result.append(out, sizeof(out) - stream.avail_out);
    } while (stream.avail_out == 0);
  };
  feed("[", Z_NO_FLUSH);
  for (size_t left = length - 3; left > 0;) {
    const size_t now = std::min(left, piece.size());
    feed(std::string_view(piece).substr(0, now), Z_NO_FLUSH);
    left -= now;
  }
  feed("0]", Z_FINISH);
  deflateEnd(&stream);
  return result;
}

}  // namespace test
