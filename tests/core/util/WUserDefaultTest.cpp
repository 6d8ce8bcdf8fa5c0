/*
 * Writes a value through short-lived stores, then removes, damages or blocks one of the two files
 * and checks which copy answers. Reads go through storedValue(), which builds a new store, so that
 * what it returns has to come from a file.
 */
#include <gtest/gtest.h>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "core/util/WUserDefault.h"
#include "tests/support/JavaPart.h"

namespace tav {
namespace {

using namespace std::string_literals;

class WUserDefaultTest : public testing::Test {
 protected:
  // The preset text stays when get() finds nothing, so "(none)" means that neither file yielded
  // the key.
  static std::string storedValue() {
    std::string value = "(none)";
    WUserDefault().get("k", value);
    return value;
  }

  test::JavaPart java;
  const std::string primary = test::dataDirectory() / "files/.userdefault";
  const std::string mirror = test::dataDirectory() / "external/.tav.slots/.userdefault";
};

TEST_F(WUserDefaultTest, KeepsTheLastValueInBothFiles) {
  EXPECT_EQ(storedValue(), "(none)");
  WUserDefault store;
  store.put("k", "old");
  store.put("k", "ab");
  EXPECT_EQ(storedValue(), "ab");

  for (const std::string& path : {primary, mirror}) {
    std::string payload;
    CommonUtils::loadDataFromFile(path, payload, settings::kUserDefaultsKey, settings::kFileMapOffset,
                                  settings::kFileMapMask, true);
    // The s suffix keeps the zero bytes; as a plain C string the literal would end after its first
    // byte.
    EXPECT_EQ(payload, "\1\0\0\0\1\0\0\0k\6\0\0\0\2\0\0\0ab"s) << path;
  }
}

TEST_F(WUserDefaultTest, TheMirrorStandsInForAMissingOrDamagedFile) {
  WUserDefault().put("k", "kept");

  CommonUtils::rmFile(primary);
  EXPECT_EQ(storedValue(), "kept");
  CommonUtils::writeFile(primary, "garbage");
  EXPECT_EQ(storedValue(), "kept");
  // Saved with the store's own key and digest, so decoding succeeds and the text can be refused
  // only as a map.
  CommonUtils::saveDataToFile(primary, "well digested, but no map", settings::kUserDefaultsKey,
                              settings::kFileMapOffset, settings::kFileMapMask, true);
  EXPECT_EQ(storedValue(), "kept");

  // This store has "k" from the mirror, and its put writes the primary anew. With the mirror gone,
  // "kept" must come from there.
  WUserDefault().put("other", "");
  CommonUtils::rmFile(mirror);
  EXPECT_EQ(storedValue(), "kept");
}

TEST_F(WUserDefaultTest, LeavesExternalStorageAloneWhileItIsAway) {
  WUserDefault().put("k", "mirrored");
  java.fail("IO.isExternalWritable");
  WUserDefault().put("k", "private");
  CommonUtils::rmFile(primary);
  EXPECT_EQ(storedValue(), "mirrored");

  java.fail("IO.isExternalReadable");
  EXPECT_EQ(storedValue(), "(none)");
}

}  // namespace
}  // namespace tav
