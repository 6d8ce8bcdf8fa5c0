#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/SaveFile.h"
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
  _exit(0);
}

TEST(PlayerFile, ANewPlayerIsSavedAtOnceEachChangeInItsFrameAndAllEveryThirtySeconds) {
  FlowRig rig;
  rig.launchGame();
  expectStartingItems();
  EXPECT_EQ(rig.saved().value().coins, 200'000);

  game().coins = 7;
  rig.step();
  EXPECT_EQ(rig.saved().value().coins, 7);

  fs::remove(logic().getDataPath());
  rig.run(29);
  EXPECT_FALSE(rig.saved()) << "nothing had changed";
  rig.run(2);
  EXPECT_EQ(rig.saved().value().coins, 7);
}

TEST(PlayerFile, ARejectedFileIsKeptAsideAndSoIsAnEarlierOne) {
  FlowRig rig;
  PlayerRecord rich;
  rich.coins = 999;
  std::string damaged = packSave(rich);
  damaged[20] ^= 1;
  const std::string path = logic().getDataPath();
  CommonUtils::writeFile(path, damaged);
  CommonUtils::writeFile(path + ".rejected", "earlier");

  rig.launchGame();
  rig.enterBackground();
  EXPECT_TRUE(rig.log().contains("error:LogicMan::loadData"));
  EXPECT_EQ(rig.saved().value().coins, 0);
  expectStartingItems();
  EXPECT_EQ(contentOf(path + ".rejected"), "earlier");
  EXPECT_EQ(contentOf(path + ".rejected-2"), damaged);
}

TEST(PlayerFile, WhatCannotBeReadIsKeptAsideAndAFailedWriteIsLogged) {
  FlowRig rig;
  const std::string path = logic().getDataPath();
  fs::create_directories(path + "/inside");
  rig.launchGame();
  EXPECT_TRUE(fs::exists(path + ".rejected/inside"));

  fs::remove(path);
  fs::create_directories(path + "/inside");
  EXPECT_FALSE(logic().saveData());
  EXPECT_TRUE(rig.log().contains("error:LogicMan::saveData"));
}

/// Less than any player file.
constexpr rlim_t kFullDisk = 1024;

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

TEST(PlayerFile, ASaveThatFailsIsToldOnceUntilASaveSucceedsAndTheLastGoodFileStays) {
  FlowRig rig;
  rig.launchAs({.coins = 1});
  const std::string folder = tav::ClientUtils::getInternalDocumentDirectory();
  const std::vector<std::string> files = filesIn(folder);
  const std::string told = "cannot save in " + folder + ": File too large";
  ASSERT_GT(packSave(game()).size(), kFullDisk);

  {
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
  game().coins = 2;

  // The file size limit kills the writer after exactly that many bytes.
  const rlim_t size = packSave(game()).size();
  for (const rlim_t written : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
    int status = 0;
    const pid_t child = inChild([&] {
      const rlimit limit{written, written};
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      logic().saveData();
    });
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(rig.saved().value().coins, 1) << written;
  }

  for (int round = 0; round < 40; ++round) {
    const pid_t child = inChild([] {
      while (logic().saveData()) {
      }
    });
    for (int read = 0; read < round * 5; ++read) EXPECT_TRUE(rig.saved());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_THAT(rig.saved().value().coins, testing::AnyOf(1, 2));
  }
}

}  // namespace
}  // namespace test
