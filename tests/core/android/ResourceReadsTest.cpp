/*
 * Tests reading assets from a small package written for each case. Whole reads, path lookups and
 * range reads are tried with good and bad arguments. The output is compared after the failing
 * calls too, so a failure that overwrites earlier results is caught.
 */
#include <gtest/gtest.h>

#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "tests/support/JavaPart.h"
#include "tests/support/Package.h"

namespace tav {
namespace {

class ResourceReadsTest : public testing::Test {
 protected:
  test::JavaPart java{
      {.package = test::writePackage(
           {{"assets/before", "<<<<"}, {"assets/digits", "0123456789"}, {"assets/packed", "squeezed", true}})}};
};

TEST_F(ResourceReadsTest, ReadsWholeAssetsWithOrWithoutThePrefix) {
  std::string text;
  EXPECT_TRUE(ClientUtils::readRes("assets/digits", true, text));
  EXPECT_TRUE(ClientUtils::readRes("packed", true, text));
  EXPECT_FALSE(ClientUtils::readRes("digits", false, text));
  // Still the text of the second read, as the failed third one must leave it alone.
  EXPECT_EQ(text, "squeezed");

  EXPECT_TRUE(ClientUtils::findResBundlePath("digits", text));
  EXPECT_FALSE(ClientUtils::findResBundlePath("/digits", text));
  EXPECT_FALSE(ClientUtils::findResBundlePath("", text));
  EXPECT_EQ(text, "digits");
}

TEST_F(ResourceReadsTest, ARangeNeverLeavesItsAsset) {
  std::string exact(4, '.');
  // Offset 6 plus 4 bytes ends exactly at the asset's 10; offset 7 would need 11 and is refused.
  EXPECT_TRUE(ClientUtils::preadRes("digits", true, 6, exact.data(), 4));
  EXPECT_FALSE(ClientUtils::preadRes("digits", true, 7, exact.data(), 4));
  EXPECT_FALSE(ClientUtils::preadRes("digits", true, -1, exact.data(), 4));
  EXPECT_FALSE(ClientUtils::preadRes("packed", true, 0, exact.data(), 4));
  EXPECT_EQ(exact, "6789");

  const auto upTo = [](int64_t offset, int64_t length) {
    int64_t size = 0;
    const Buffer bytes = ClientUtils::preadRes("digits", true, offset, length, size);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : "(failed)";
  };
  EXPECT_EQ(upTo(2, 3), "234");
  // Unlike the fixed buffer form, this one shortens a range that runs too far: 50 bytes from
  // offset 8 give the last two. Starting at the end, offset 10, fails.
  EXPECT_EQ(upTo(8, 50), "89");
  EXPECT_EQ(upTo(7, CommonUtils::kToEnd), "789");
  EXPECT_EQ(upTo(10, 1), "(failed)");
}

}  // namespace
}  // namespace tav
