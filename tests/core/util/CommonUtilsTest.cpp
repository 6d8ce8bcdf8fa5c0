#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "core/codec/Crypt.h"
#include "core/codec/MD5.h"
#include "core/codec/ZLibUtil.h"
#include "core/util/CommonUtils.h"
#include "tests/core/stream/Greeting.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Texts = std::vector<std::string>;

TEST(CommonUtilsTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const test::TempFolder folder;
  const std::string save = folder.write("game.data", "the old save");

  // To the writer this is a disk that fills up after eight bytes. Each failure tells its own reason.
  int reason = 0;
  {
    const test::FileSizeLimit nearlyFull(8);
    EXPECT_FALSE(CommonUtils::writeFile(save, "a new and longer save"));
    reason = errno;
  }
  EXPECT_EQ(reason, EFBIG);
  EXPECT_FALSE(CommonUtils::copyFile(folder / "absent", save));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(CommonUtils::writeFile(save + "/below a file", "x"));
  EXPECT_EQ(errno, EEXIST) << "the folder that it would need is a file";
  EXPECT_EQ(folder.read("game.data"), "the old save");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "litter was left behind";
}

std::vector<std::string> namesIn(const test::TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename());
  return names;
}

TEST(CommonUtilsTest, WritersKilledAtRandomLeaveAWholeFileAndAtMostOneTemporary) {
  const test::TempFolder folder;
  const std::string older(3000, 'o');
  const std::string newer(6000, 'n');
  const std::string save = folder.write("game.data", older);
  std::mt19937 random(5);
  for (int kill = 0; kill < 300; ++kill) {
    test::ChildProcess writer([&] {
      for (bool odd = false;; odd = !odd) CommonUtils::writeFile(save, odd ? older : newer);
      return 0;
    });
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 1500));
    writer.signal(SIGKILL);
    writer.wait();
    const std::string left = folder.read("game.data");
    ASSERT_TRUE(left == older || left == newer) << "after kill " << kill << ", " << left.size() << " bytes";
    ASSERT_LE(namesIn(folder).size(), 2U) << "after kill " << kill;
  }

  ASSERT_TRUE(CommonUtils::writeFile(save, older));
  EXPECT_THAT(namesIn(folder), ElementsAre("game.data"));
}

TEST(CommonUtilsTest, WritersOfOneFileTakeTurns) {
  const test::TempFolder folder;
  const std::string save = folder / "shared";
  std::vector<std::thread> writers;
  std::atomic<int> failures = 0;
  for (const char fill : {'a', 'b', 'c', 'd'}) {
    writers.emplace_back([&, fill] {
      for (int round = 0; round < 100; ++round)
        failures += CommonUtils::writeFile(save, std::string(5000, fill)) ? 0 : 1;
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  const std::string left = folder.read("shared");
  EXPECT_TRUE(left.size() == 5000 && left.find_first_not_of(left[0]) == std::string::npos);
  EXPECT_THAT(namesIn(folder), ElementsAre("shared"));
}

TEST(CommonUtilsTest, RemovingStaleTemporariesSparesTheWritesUnderWay) {
  const test::TempFolder folder;
  const std::string save = folder / "files/game.data";
  std::atomic<bool> isWriting = true;
  int failures = 0;
  std::thread writer([&] {
    for (int round = 0; round < 200; ++round) failures += CommonUtils::writeFile(save, std::string(20000, 'x')) ? 0 : 1;
    isWriting = false;
  });
  int sweeps = 0;
  for (; isWriting; ++sweeps) CommonUtils::removeStaleTemporaries(folder.path());
  writer.join();
  EXPECT_EQ(failures, 0) << "in " << sweeps << " sweeps";
}

TEST(CommonUtilsTest, WalksCopiesAndCreatesDirectories) {
  const test::TempFolder folder;
  const std::string large((4 << 20) + 3, 'x');
  ASSERT_TRUE(CommonUtils::copyFile(folder.write("a", large), folder / "deep/er/b"));
  EXPECT_TRUE(folder.read("deep/er/b") == large);
  folder.write(".hidden", "1");
  folder.write(".folder/c", "1");

  Texts files;
  EXPECT_TRUE(CommonUtils::traverseDir(folder.path(), files));
  EXPECT_FALSE(CommonUtils::traverseDir(folder / "absent", files));
  EXPECT_THAT(files, UnorderedElementsAre(folder / "a", folder / "deep/er/b"));
  EXPECT_EQ(CommonUtils::getDirSize(folder.path()), 2 * std::ssize(large));

  EXPECT_TRUE(CommonUtils::mkdir(folder / "x/y/z"));
  EXPECT_TRUE(CommonUtils::isDirExist(folder / "x/y"));
  EXPECT_FALSE(CommonUtils::isDirExist(folder / "x/y/z") || CommonUtils::isFileExist(folder / "x/y"));
}

TEST(CommonUtilsTest, ReadsStayInsideTheFile) {
  const test::TempFolder folder;
  const std::string path = folder.write("digits", "0123456789");
  std::string bytes = "...";
  EXPECT_FALSE(CommonUtils::readFile(folder.path(), bytes));
  EXPECT_FALSE(CommonUtils::preadFile(path, 8, bytes.data(), 3));
  EXPECT_FALSE(CommonUtils::preadFile(path, 10, bytes.data(), 0));
  EXPECT_FALSE(CommonUtils::preadFile(path, 1, bytes.data(), INT64_MAX));
  EXPECT_TRUE(CommonUtils::preadFile(path, 8, bytes.data(), 2));
  EXPECT_EQ(bytes, "89.");

  for (const int64_t length : {CommonUtils::kToEnd, int64_t{3}, INT64_MAX}) {
    int64_t size = 0;
    const Buffer rest = CommonUtils::preadFile(path, 7, length, size);
    EXPECT_EQ(std::string(rest.get(), rest.get() + size), "789");
  }
}

TEST(CommonUtilsTest, CutsAndTidiesText) {
  const auto split = [](std::string_view text, bool skipEmpty) {
    Texts pieces;
    CommonUtils::splitString(text, "::", skipEmpty, pieces);
    return pieces;
  };
  EXPECT_THAT(split("::a::::b:c::", false), ElementsAre("", "a", "", "b:c"));
  EXPECT_THAT(split("::a::::b:c::", true), ElementsAre("a", "b:c"));
  EXPECT_THAT(split("", false), ElementsAre());

  Texts lines;
  EXPECT_FALSE(CommonUtils::readLinesFromContent(
      "\r\n\r\none\r \nstop\nunread", [&](std::string& line) { return lines.emplace_back(line) != "stop"; }));
  EXPECT_THAT(lines, ElementsAre("one", " ", "stop"));

  std::string text = "\v\f @Az[É`{ \r\n";
  EXPECT_EQ(CommonUtils::toLowerCase(CommonUtils::trim(text)), "@az[É`{");
  EXPECT_EQ(CommonUtils::toUpperCase(text), "@AZ[É`{");
  EXPECT_THAT(CommonUtils::randomStr(text, 200, "xy"), testing::MatchesRegex("[xy]*(xy|yx)[xy]*"));
}

TEST(CommonUtilsTest, DatediffCountsCalendarDaysHoweverLongTheyAre) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  constexpr int64_t kHour = 3600;
  // 14 March 2021 had 23 hours there, and 7 November had 25.
  constexpr int64_t kShortDay = 1615698000;
  constexpr int64_t kLongDay = 1636257600;
  EXPECT_EQ(CommonUtils::datediff(kShortDay + 23 * kHour - 1, kShortDay), 0);
  EXPECT_EQ(CommonUtils::datediff(kShortDay + 23 * kHour, kShortDay), 1);
  EXPECT_EQ(CommonUtils::datediff(kShortDay - 1, kShortDay + 23 * kHour), -2);
  EXPECT_EQ(CommonUtils::datediff(kLongDay + 25 * kHour - 1, kLongDay), 0);
  EXPECT_EQ(CommonUtils::datediff(kLongDay, kShortDay), 238);
}

TEST(CommonUtilsTest, EncodedDataIsDigestedDeflatedAndEncipheredAndRefusedWhenDamaged) {
  const auto decodes = [](std::string data) { return CommonUtils::decodeData(data, "key", 3, 9, true); };
  std::string encoded = "payload";
  ASSERT_TRUE(CommonUtils::encodeData(encoded, "key", 3, 9, true));
  std::string expected;
  ZLibUtil::deflate("payload" + MD5::digest("payload"), expected);
  Crypt::encrypt(expected, "key", 3, 9);
  EXPECT_EQ(encoded, expected);

  EXPECT_TRUE(decodes(encoded));
  for (size_t index = 0; index < encoded.size(); ++index) {
    std::string damaged = encoded;
    damaged[index] = static_cast<char>(~damaged[index]);
    EXPECT_FALSE(decodes(damaged) || decodes(encoded.substr(0, index))) << index;
  }
  std::string empty;
  ASSERT_TRUE(CommonUtils::encodeData(empty, "key", 3, 9, true));
  EXPECT_FALSE(decodes(empty));
}

TEST(CommonUtilsTest, AnObjectComesBackFromItsFileOnlyUnderItsKey) {
  const test::TempFolder folder;
  ASSERT_TRUE(CommonUtils::saveObjectToFile(folder / "object", test::Greeting("kept"), "key", 3, 9, false));
  test::Greeting loaded;
  EXPECT_FALSE(CommonUtils::loadObjectFromFile(folder / "object", loaded, "other", 3, 9, false));
  EXPECT_TRUE(CommonUtils::loadObjectFromFile(folder / "object", loaded, "key", 3, 9, false));
  EXPECT_EQ(loaded.text, "kept");
}

}  // namespace
}  // namespace tav
