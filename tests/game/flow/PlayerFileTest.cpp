/*
 * Exercises the player's save on a real file system: when it is written, what happens to a file
 * that cannot be used, and what is left after a failed write or a kill. The tests put damaged
 * files, pipes, links or directories where the game expects its files, then launch it and compare
 * disk, log and popups. An unusable save is moved aside under a free name and a new player starts
 * in its place. The kill tests fork, so that a copy of the game dies while the parent reads the
 * same file. Anything to be found at launch must be in place before the rig launches.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/SaveFile.h"
#include "platform/engine/base/KeptFile.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/FileSizeLimit.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using tav::CommonUtils;

std::string contentOf(const std::string& path) {
  std::string bytes;
  CommonUtils::readFile(path, bytes);
  return bytes;
}

void expectStartingItems() {
  // A new player has nine slots: one of item 2, one of item 1, and the rest starting with an empty
  // slot whose id is 0. The size is asserted first because the slots are then read by index.
  const auto& items = game().inventory.items;
  ASSERT_EQ(items.size(), 9U);
  EXPECT_EQ(std::vector({items[0].itemId, items[0].num, items[1].itemId, items[1].num, items[2].itemId}),
            std::vector({2, 1, 1, 1, 0}));
  EXPECT_TRUE(game().inventoryNewItemFlag);
}

/// Runs `work` in a copy of this process that ends as if killed, and gives its id.
template <class Work>
pid_t inChild(Work work) {
  const pid_t child = fork();
  if (child != 0) return child;
  work();
  // Leaving by _exit skips exit handlers and destructors, so the copy cannot tear down the rig and
  // files that the parent is still using.
  _exit(0);
}

TEST(PlayerFile, ANewPlayerIsSavedAtOnceEachChangeInItsFrameAndAllEveryThirtySeconds) {
  FlowRig rig;
  rig.launchGame();
  expectStartingItems();
  EXPECT_EQ(rig.saved().value().coins, 200'000);

  game().coins = 7;
  rig.step();
  // One step is enough: the change is saved in the frame that sees it, without waiting for the
  // timer.
  EXPECT_EQ(rig.saved().value().coins, 7);

  fs::remove(logic().getDataPath());
  // The file is removed behind the game's back. At 29 seconds it is still missing, as no change
  // called for a save; by 31 seconds the timer has written the whole player again.
  rig.run(29);
  EXPECT_FALSE(rig.saved()) << "nothing had changed";
  rig.run(2);
  EXPECT_EQ(rig.saved().value().coins, 7);
}

/// A save file that cannot be used, and how to make it at `path`.
struct Unusable {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// The coins and level differ from a new player's, so anything taken over from a refused file would
// show in the checks.
std::string richSave() {
  PlayerRecord rich;
  rich.coins = 999'999;
  rich.level = 40;
  rich.inventory.init();
  return packSave(rich);
}

void writeDamaged(const std::string& path, const std::function<void(std::string&)>& damage) {
  // Starting from a save that is valid makes the damage the one reason to refuse it.
  std::string bytes = richSave();
  damage(bytes);
  CommonUtils::writeFile(path, bytes);
}

// The last three entries are also used for the other files in the folder, picked by position, so
// new kinds of damage belong before the pipe. Opening a pipe that has no writer blocks, the
// endless device never reaches an end of file, and the gigabyte begins with a valid save, so that
// its length alone gives it away. The random bytes come from a fixed seed and are the same in
// every run.
const Unusable kUnusable[] = {
    {"Truncated", [](auto& path) { writeDamaged(path, [](std::string& bytes) { bytes.pop_back(); }); }},
    {"Empty", [](auto& path) { CommonUtils::writeFile(path, ""); }},
    {"OneFlippedByte", [](auto& path) { writeDamaged(path, [](std::string& bytes) { bytes[20] ^= 1; }); }},
    {"RandomBytes",
     [](auto& path) {
       writeDamaged(path, [](std::string& bytes) {
         std::mt19937 draw(7);
         for (char& byte : bytes) byte = static_cast<char>(draw());
       });
     }},
    {"OfABuildWithAnotherMask",
     [](auto& path) {
       writeDamaged(path, [](std::string& bytes) {
         for (char& byte : bytes) byte = static_cast<char>(byte ^ 0x5A);
       });
     }},
    {"Pipe", [](auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"LinkToAnEndlessDevice", [](auto& path) { fs::create_symlink("/dev/zero", path); }},
    // Its gigabyte is a hole in the file, which takes no room on the disk.
    {"AGigabyteLong",
     [](auto& path) {
       writeDamaged(path, [](std::string&) {});
       fs::resize_file(path, int64_t{1} << 30);
     }},
};

/// What is at `path`, to compare byte for byte, or its kind and target when it holds no bytes that could be read.
std::string whatIsAt(const std::string& path) {
  // The status is taken without following links, and links are handled first, because the size and
  // the content would be those of the target. Pipes must be sorted out before anything opens them.
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (!fs::is_regular_file(status)) return "kind " + std::to_string(static_cast<int>(status.type()));
  // A file above the limit is compared by its size alone, which spares the test from reading the
  // gigabyte.
  if (fs::file_size(path) > engine::kKeptFileLimit) return "size " + std::to_string(fs::file_size(path));
  return contentOf(path);
}

class UnusableSave : public testing::TestWithParam<Unusable> {};

// The new player is the one that a missing file gives, is told over the map, and can play at once.
TEST_P(UnusableSave, StartsANewPlayerWhoIsToldWhereTheFileIsKept) {
  FlowRig rig;
  const std::string path = logic().getDataPath();
  // The game has not run yet, so the folder may still be missing.
  fs::create_directories(fs::path(path).parent_path());
  GetParam().make(path);
  // Taken before the launch, which moves the file away. The equal description afterwards shows
  // that it was renamed and not rewritten.
  const std::string before = whatIsAt(path);

  rig.launchGame();
  EXPECT_EQ(whatIsAt(path + ".rejected"), before);
  EXPECT_TRUE(
      rig.log().contains("error:LogicMan::loadData cannot use " + path + "; it is kept as " + path + ".rejected"));
  EXPECT_EQ(RecordingScreens::scene(), "map 1");
  EXPECT_THAT(rig.screens.popups(), ElementsAre("cannot read the save, kept as " + path + ".rejected"));
  const std::optional<PlayerRecord> saved = rig.saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coins, 200'000);
  EXPECT_EQ(saved->level, game().level);
  expectStartingItems();

  logic().enterSlot(1);
  // A started spin that lowers the coins shows that the new player can really play, even with the
  // message still open.
  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinStarted);
  EXPECT_LT(game().coins, 200'000);

  // Told once: closed, it follows the player no further.
  EXPECT_THAT(rig.screens.popups(), ElementsAre(HasSubstr("cannot read the save")));
  // Reports the message as closed. Without this call the next change of scene would show it again,
  // as entering the slot just did.
  logic().onUnreadSaveSeen();
  logic().exitSlot();
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, UnusableSave, testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerFile, EachUnusableFileIsKeptAsideBesideTheEarlierOnes) {
  FlowRig rig;
  const std::string path = logic().getDataPath();
  CommonUtils::writeFile(path + ".rejected", "earlier");
  // A directory takes up a name as well as a file does, so the first free name is the one ending
  // in -3.
  fs::create_directory(path + ".rejected-2");
  CommonUtils::writeFile(path, "first");
  rig.launchGame();
  CommonUtils::writeFile(path, "second");
  // Loads again within the same run. The launch had saved a new player at this path, which
  // "second" has just replaced.
  logic().loadData();

  EXPECT_EQ(contentOf(path + ".rejected"), "earlier");
  EXPECT_TRUE(fs::is_directory(path + ".rejected-2"));
  EXPECT_EQ(contentOf(path + ".rejected-3"), "first");
  EXPECT_EQ(contentOf(path + ".rejected-4"), "second");
  EXPECT_EQ(game().coins, 200'000);
}

TEST(PlayerFile, WhatCannotBeReadIsKeptAsideAndAFailedWriteIsLogged) {
  FlowRig rig;
  const std::string path = logic().getDataPath();
  // The directory is not empty, so finding its content under the new name shows that it was moved
  // as a whole.
  fs::create_directories(path + "/inside");
  rig.launchGame();
  EXPECT_TRUE(fs::exists(path + ".rejected/inside"));

  fs::remove(path);
  // A directory at the save's own path makes the write fail. Here saveData must report false and
  // log the failure.
  fs::create_directories(path + "/inside");
  EXPECT_FALSE(logic().saveData());
  EXPECT_TRUE(rig.log().contains("error:LogicMan::saveData"));
}

/// Every file that the game reads from its folder, and what takes each one's place.
class OddFilesInTheFolder : public testing::TestWithParam<Unusable> {};

// None of them holds the start up or is read whole: each is passed over, or set aside as the save is.
TEST_P(OddFilesInTheFolder, AreNeverWaitedOnNorReadWhole) {
  FlowRig rig;
  const std::string files = fs::path(logic().getDataPath()).parent_path();
  const std::vector<std::string> kept = {files + "/game.data", files + "/.userdefault", files + "/receipts.data",
                                         files + "/rating.properties", files + "/settings"};
  fs::create_directories(files);
  // All five files are replaced at once, so a single one that is waited on or read whole is enough
  // to fail the test.
  for (const std::string& path : kept) GetParam().make(path);

  rig.launchGame();
  // Going to the background and back gives the game a second occasion to use the files.
  rig.enterBackground();
  rig.enterForeground();
  EXPECT_EQ(RecordingScreens::scene(), "map 1");
  EXPECT_EQ(game().coins, 200'000);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in kilobytes, so the bound is 409,600, or 400 megabytes. Reading one of
  // the gigabyte files whole would exceed it. The peak covers the life of the process and so
  // includes tests run before in it.
  EXPECT_LT(usage.ru_maxrss, 400 << 10) << "kilobytes";
}

// Takes the pipe, the endless device and the gigabyte, the kinds that could block or fill the
// memory.
INSTANTIATE_TEST_SUITE_P(Kinds, OddFilesInTheFolder, testing::ValuesIn(std::span(kUnusable).last(3)),
                         [](const auto& info) { return std::string(info.param.name); });

/// Less than any player file.
constexpr rlim_t kFullDisk = 1024;

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory order is unspecified, so two listings can be compared only once sorted.
  std::ranges::sort(names);
  return names;
}

TEST(PlayerFile, ASaveThatFailsIsToldOnceUntilASaveSucceedsAndTheLastGoodFileStays) {
  FlowRig rig;
  rig.launchAs({.coins = 1});
  const std::string folder = tav::ClientUtils::getInternalDocumentDirectory();
  const std::vector<std::string> files = filesIn(folder);
  const std::string told = "cannot save in " + folder + ": " + tav::localized("oserror.toolarge");
  // If the save fitted under the limit, the writes below would succeed and test nothing.
  ASSERT_GT(packSave(game()).size(), kFullDisk);

  {
    // The limit lasts for this block only, so the saves after it can succeed again.
    const FileSizeLimit full(kFullDisk);
    game().coins = 2;
    rig.step();
    EXPECT_THAT(rig.screens.popups(), ElementsAre(told));
    // Each change and the timer try again, untold.
    game().coins = 3;
    rig.step();
    rig.run(31);
    rig.enterBackground();
    rig.enterForeground();
    EXPECT_THAT(rig.screens.popups(), ElementsAre(told));
  }
  EXPECT_TRUE(rig.log().contains("cannot write " + logic().getDataPath() + ": File too large"));
  EXPECT_EQ(rig.saved().value().coins, 1);
  EXPECT_EQ(filesIn(folder), files) << "a temporary file was left";

  // Until the player closes it, it follows them to the next scene.
  logic().enterSlot(1);
  EXPECT_THAT(rig.screens.popups(), ElementsAre(told));
  // Closing the message stops it from following the player, but a new failure is told only after a
  // save has succeeded, which the change to 4 coins brings about.
  logic().onSaveFailureSeen();
  logic().exitSlot();
  EXPECT_THAT(rig.screens.popups(), IsEmpty());

  game().coins = 4;
  rig.step();
  EXPECT_EQ(rig.saved().value().coins, 4);
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
  {
    const FileSizeLimit full(kFullDisk);
    game().coins = 5;
    rig.step();
  }
  EXPECT_THAT(rig.screens.popups(), ElementsAre(told)) << "after a save that succeeded";
  EXPECT_EQ(rig.saved().value().coins, 4);
}

TEST(PlayerFile, AKillDuringASaveLeavesTheOldOrTheNewPlayer) {
  FlowRig rig;
  rig.launchAs({.coins = 1});
  // Only memory holds 2 coins, since no step follows. The file keeps 1 until a child completes a
  // save.
  game().coins = 2;

  // The file size limit kills the writer after exactly that many bytes.
  const rlim_t size = packSave(game()).size();
  // These are the edges of a partial write: nothing, one byte, half, and everything but the last
  // byte.
  for (const rlim_t written : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
    int status = 0;
    const pid_t child = inChild([&] {
      const rlimit limit{written, written};
      setrlimit(RLIMIT_FSIZE, &limit);
      // Writing past the limit raises SIGXFSZ. Turning it into SIGKILL ends the writer on the
      // spot, before any code of the game could tidy up after the failed write.
      std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      logic().saveData();
    });
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(rig.saved().value().coins, 1) << written;
  }

  for (int round = 0; round < 40; ++round) {
    // The child saves over and over until it is killed, so the kill can fall at any point of a
    // save.
    const pid_t child = inChild([] {
      while (logic().saveData()) {
      }
    });
    // The number of reads grows from 0 to 195, which moves the kill to a different moment in each
    // round. Every read must also find a whole player while the other process is replacing the
    // file.
    for (int read = 0; read < round * 5; ++read) EXPECT_TRUE(rig.saved());
    kill(child, SIGKILL);
    // The writer must be gone before the last look at the file.
    waitpid(child, nullptr, 0);
    // The value 1 remains possible when the kill came before the first save was finished.
    ASSERT_THAT(rig.saved().value().coins, testing::AnyOf(1, 2));
  }
}

}  // namespace
}  // namespace test
