#include <gmock/gmock.h>

#include <string>

#include "game/data/catalogue/Worlds.h"
#include "game/data/tuning/DefaultTuning.h"
#include "platform/engine/resource/FileUtils.h"
#include "tests/support/rig/Rig.h"

// What each machine of the catalogue needs beside its row, each fault named by the machine that has it.
namespace {

using catalogue::kMachines;
using catalogue::kWorlds;

std::string nameOf(const catalogue::Machine& machine) { return "machine " + std::string(machine.name); }

TEST(Catalogue, PutsEveryMachineOnASpotOfItsMap) {
  int previous = 0;
  for (const catalogue::Machine& machine : kMachines) {
    EXPECT_EQ(machine.id, previous + 1) << nameOf(machine) << " breaks the run of ids";
    previous = machine.id;
    const auto world = std::ranges::find(kWorlds, machine.world, &catalogue::World::index);
    if (world == std::end(kWorlds)) {
      ADD_FAILURE() << nameOf(machine) << " stands on map " << machine.world << ", which does not exist";
      continue;
    }
    const int place = machine.id - world->getStartSlotId();
    EXPECT_TRUE(place >= 0 && place < world->getSlotCount())
        << nameOf(machine) << " is apart from the others of its map";
    EXPECT_LT(place, std::ssize(world->machines)) << nameOf(machine) << " has no spot on map " << machine.world;
  }
  for (const catalogue::World& world : kWorlds) {
    EXPECT_EQ(std::ssize(world.machines), world.getSlotCount())
        << "map " << world.index << " has a spot for each of " << world.machines.size() << " machines";
  }
}

TEST(Catalogue, GivesEveryMachineItsBonusGame) {
  for (const catalogue::Machine& machine : kMachines) {
    EXPECT_TRUE(catalogue::bonusGame(machine.bonusId)) << nameOf(machine) << " leads to no bonus game of the catalogue";
  }
}

TEST(Catalogue, TunesEveryMachineByDefault) {
  const ServerConfig tuning = defaultTuning();
  for (const catalogue::Machine& machine : kMachines) {
    EXPECT_TRUE(tuning.slotUnlockLevels.contains(machine.id)) << nameOf(machine) << " has no unlock level";
    EXPECT_TRUE(tuning.slotPayTables.contains(machine.id)) << nameOf(machine) << " has no pay table";
    for (const auto& group : tuning.slotSymbolProbs) {
      EXPECT_TRUE(group.contains(machine.id)) << nameOf(machine) << " has no symbol weights";
    }
  }
}

TEST(Catalogue, PackagesThePicturesAndTheTuneOfEveryMachine) {
  test::Rig rig;
  rig.openStage();
  const engine::FileUtils& files = *engine::FileUtils::getInstance();
  for (const catalogue::Machine& machine : kMachines) {
    const std::string name(machine.name);
    for (const std::string& picture :
         {name + "/spin_bg.jpg", name + "/nameplate.png", "ui/map/" + name + "_btn_on.png"}) {
      EXPECT_TRUE(files.isFileExist(picture)) << nameOf(machine) << " lacks its art recipe: no " << picture;
    }
    const std::string tune = "audio/" + name + "_bg.mp3";
    EXPECT_TRUE(files.isFileExist(tune)) << nameOf(machine) << " lacks its sound: no " << tune;
  }
}

}  // namespace
