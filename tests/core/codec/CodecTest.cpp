/*
 * Checks the digests, ciphers, text encoding and compression against known bytes, and by undoing
 * what was done. Ciphers and digests are also fed in pieces, as they keep state between calls. The
 * failure cases look at the output argument as well as the result, because callers may rely on it
 * staying unchanged.
 */
#include <gtest/gtest.h>

#include "core/codec/Base64.h"
#include "core/codec/Crc32.h"
#include "core/codec/Crypt.h"
#include "core/codec/MD5.h"
#include "core/codec/RC4.h"
#include "core/codec/ZLibUtil.h"
#include "core/util/CommonUtils.h"
#include "core/util/Random.h"

namespace tav {
namespace {

using namespace std::string_literals;

// Seeding with the length makes the result repeatable: two calls with the same length give the
// same bytes, so a test can compare with a second call and needs no copy.
std::string noise(size_t length) {
  Random::seed(length);
  std::string bytes;
  return CommonUtils::randomStr(bytes, length, "");
}

TEST(CodecTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(crc32::checksum(""), 0U);
  EXPECT_EQ(crc32::checksum("123456789"), 0xCBF43926U);
  EXPECT_EQ(MD5::hexDigest(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MD5::digest("abc"), "\x90\x01\x50\x98\x3c\xd2\x4f\xb0\xd6\x96\x3f\x7d\x28\xe1\x7f\x72");

  MD5 inPieces;
  // Eighty bytes in all, more than one 64-byte block of MD5, so a block is completed in the middle
  // of a piece.
  for (int piece = 0; piece < 8; ++piece) inPieces.update("1234567890");
  std::string hex = "replaced";
  inPieces.final(hex, true);
  EXPECT_EQ(hex, "57EDF4A22BE3C955AC49DA2E2107B67A");
}

TEST(CodecTest, RC4MatchesThePublishedVectorsHoweverTheInputIsCut) {
  std::string out;
  RC4("Secret").crypt("Attack at dawn", out);
  EXPECT_EQ(out, "\x45\xA0\x1F\x64\x5F\xC3\x5B\x38\x35\x52\x54\x4B\x9B\xF5");

  RC4 cipher("Key");
  std::string rest;
  // The second call must go on in the key stream where the first one stopped; starting afresh
  // would spoil the last five bytes.
  cipher.crypt("Plai", out);
  cipher.crypt("ntext", rest);
  EXPECT_EQ(out + rest, "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
  EXPECT_THROW(RC4(""), std::invalid_argument);
}

TEST(CodecTest, CryptMasksShiftsAndReversesTheRC4Bytes) {
  // Under "Key", RC4 makes BB F3 16 of "Pla".
  std::string data = "Pla";
  // Each RC4 byte is XORed with the mask, then lowered by the offset modulo 256: BB gives B4, then
  // 94; F3 gives FC, then DC; 16 gives 19, then F9. Reversed, that is F9 DC 94.
  Crypt::encrypt(data, "Key", 0x20, 0x0F);
  EXPECT_EQ(data, "\xF9\xDC\x94");

  for (size_t length = 0; length <= 300; ++length) {
    data = noise(length);
    Crypt::encrypt(data, "Key", 200, 77);
    Crypt::decrypt(data, "Key", 200, 77);
    ASSERT_EQ(data, noise(length));
  }
}

TEST(CodecTest, Base64MatchesThePublishedVectorsAndForgivesLooseText) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0"s, "+/8A"}};
  for (const auto& [bytes, text] : vectors) {
    std::string out;
    Base64::encode(bytes, out);
    EXPECT_EQ(out, text);
    EXPECT_TRUE(Base64::decode(text, out));
    EXPECT_EQ(out, bytes);
  }

  // Line breaks, blanks and foreign bytes are skipped, and an unfinished last group without
  // padding is dropped. A "=" at a group's start ends the text, but after a single character it is
  // an error, which leaves the output alone.
  const std::pair<std::string, std::string> loose[] = {
      {"Zm\r\n9v \xFFYg==", "foob"}, {"Zm9vYmE", "foo"}, {"Zm9v=YmFy", "foo"}, {"Zm9vY=", "unchanged"}};
  for (const auto& [text, bytes] : loose) {
    std::string out = "unchanged";
    EXPECT_EQ(Base64::decode(text, out), bytes != "unchanged") << text;
    EXPECT_EQ(out, bytes);
  }
  unsigned length = 9;
  EXPECT_EQ(Base64::decode("Z=", 2, length), nullptr);
  EXPECT_EQ(length, 0U);
}

TEST(CodecTest, DeflateIsRawAndATruncatedStreamFails) {
  std::string out;
  // The stream has no zlib header and ends at the zero byte; what follows is ignored. The s suffix
  // keeps the literal from ending at that zero.
  ASSERT_TRUE(ZLibUtil::inflate("\x4B\x4C\x4A\x06\0 and bytes behind the end"s, out));
  EXPECT_EQ(out, "abc");
  EXPECT_FALSE(ZLibUtil::deflate("", out));
  EXPECT_FALSE(ZLibUtil::inflate("", out));

  for (const std::string& original : {noise(1), noise(1 << 20), std::string(1 << 20, 'x')}) {
    std::string packed;
    ASSERT_TRUE(ZLibUtil::deflate(original, packed));
    ASSERT_TRUE(ZLibUtil::inflate(packed, out));
    // Without its last byte the stream never reaches its end mark. The output must still hold the
    // result of the successful call before.
    packed.pop_back();
    EXPECT_FALSE(ZLibUtil::inflate(packed, out));
    EXPECT_TRUE(out == original);
  }
}

TEST(CodecTest, InflatingStopsAtItsLimit) {
  std::string bomb;
  ASSERT_TRUE(ZLibUtil::deflate(std::string(ZLibUtil::kMaxInflatedSize + 1, '\0'), bomb));
  std::string out = "kept";
  EXPECT_FALSE(ZLibUtil::inflate(bomb, out));

  std::string packed;
  ASSERT_TRUE(ZLibUtil::deflate(std::string(100'000, 'x'), packed));
  // The limit counts inflated bytes and is inclusive: 100,000 bytes fail at 99,999 and pass at
  // 100,000.
  EXPECT_FALSE(ZLibUtil::inflate(packed, out, 99'999));
  EXPECT_EQ(out, "kept");
  ASSERT_TRUE(ZLibUtil::inflate(packed, out, 100'000));
  EXPECT_EQ(out.size(), 100'000U);
}

}  // namespace
}  // namespace tav
