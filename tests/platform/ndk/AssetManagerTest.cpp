/*
 * Builds small packages and reads them back through ndk::AssetManager. A missing or damaged entry
 * gives no value, which is distinct from the empty text of an empty entry.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ndk/AssetManager.h"
#include "tests/support/Package.h"

namespace {

TEST(AssetManager, ReadsTheEntriesBelowAssets) {
  const std::string large(100'000, 'z');
  const auto assets = ndk::AssetManager::open(test::writePackage(
      {{"assets/a/plain.txt", "plain"}, {"assets/packed.txt", large, true}, {"assets/empty", ""}, {"outside", "x"}}));
  ASSERT_TRUE(assets);

  EXPECT_EQ(assets->read("packed.txt"), large);
  EXPECT_EQ(assets->read("a/plain.txt"), "plain");
  EXPECT_EQ(assets->read("assets/a/plain.txt"), "plain");
  EXPECT_EQ(assets->read("empty"), "");
  EXPECT_FALSE(assets->contains("outside"));
  EXPECT_FALSE(assets->read("a"));
  // A compressed entry can be read but has no range, as its plain bytes lie nowhere in the
  // package.
  EXPECT_FALSE(assets->rangeOf("packed.txt"));
}

TEST(AssetManager, RefusesWhatIsDamagedOrMissing) {
  const auto path = test::writePackage({{"assets/a", "first"}, {"assets/b", "second"}});
  const auto range = ndk::AssetManager::open(path)->rangeOf("b");
  ASSERT_TRUE(range);
  // Overwrites the last byte of "b" in place, turning "second" into "secon!". The package still
  // opens and "a" is unharmed; only reading "b" reveals the damage.
  std::fstream(path).seekp(range->start + range->size - 1).put('!');

  const auto assets = ndk::AssetManager::open(path);
  EXPECT_FALSE(assets->read("b"));
  EXPECT_EQ(assets->read("a"), "first");
  EXPECT_FALSE(ndk::AssetManager::open(path.string() + ".absent"));
}

}  // namespace
