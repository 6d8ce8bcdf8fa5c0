/*
 * Builds JSON texts that are small to send but large once inflated or decoded. The two makers of
 * zeros share one length check and yield the same text, one plainly and one as a raw deflate
 * stream fed to zlib piece by piece.
 */
#include "tests/support/Flood.h"

#include <json/value.h>
#include <json/writer.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "game/flow/messages/MessageTypes.h"

namespace test {
namespace {

// Brackets, digits and the commas between them always add up to an odd number: "[0]" has 3 bytes,
// "[0,0]" has 5.
void checkFloodLength(size_t length) {
  if (length < 3 || length % 2 == 0) throw std::invalid_argument("a flood is odd and at least 3 bytes long");
}

}  // namespace

std::string flatZeros(size_t length) {
  checkFloodLength(length);
  std::string text(length, '0');
  text.front() = '[';
  // Commas fall on the even positions before the closing bracket: for a length of 5, only on 2.
  for (size_t comma = 2; comma + 1 < length; comma += 2) text[comma] = ',';
  text.back() = ']';
  return text;
}

std::string deflatedZeros(size_t length) {
  checkFloodLength(length);
  z_stream stream{};
  // Negative window bits leave out the zlib header and checksum.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string piece;
  for (int pair = 0; pair < 32768; ++pair) piece += "0,";

  std::string result;
  char out[16384];
  const auto feed = [&](std::string_view bytes, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    // A full output buffer may mean that more is pending, so deflate runs again until it leaves
    // room.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof(out);
      deflate(&stream, flush);
      result.append(out, sizeof(out) - stream.avail_out);
    } while (stream.avail_out == 0);
  };
  feed("[", Z_NO_FLUSH);
  // What is left is even, and so is the piece, so each cut falls after a comma. For a length of 7,
  // "[" is followed by "0,0," and then "0]", which makes "[0,0,0]".
  for (size_t left = length - 3; left > 0;) {
    const size_t now = std::min(left, piece.size());
    feed(std::string_view(piece).substr(0, now), Z_NO_FLUSH);
    left -= now;
  }
  feed("0]", Z_FINISH);
  deflateEnd(&stream);
  return result;
}

// Each entry is appended as a string that itself holds JSON, so a reader has to parse it a second
// time. With a count of 0 the list has no "protocols" at all.
std::string listOfServerInfos(int count) {
  Json::Value list;
  list["type"] = kS2CProtoList;
  const std::string info = R"({"type": )" + std::to_string(kS2CGetServerInfo) + "}";
  for (int entry = 0; entry < count; ++entry) list["protocols"].append(info);
  return Json::FastWriter().write(list);
}

}  // namespace test
