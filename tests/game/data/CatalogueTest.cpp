/*
 * Checks the built-in machine catalogue against the data that has to accompany it: a spot on a
 * map, a place on that map's trail, a default unlock level, a bonus game, default tuning, and
 * packaged pictures and sound. Most tests walk the real tables and put the machine or map into the
 * failure text, so a new row that lacks something is named at once. The trail and unlock level
 * tests also alter copies of the tables, to prove that the checks in the defaults code report the
 * right culprit. The machine id ties the tables together, while file paths are built from the
 * machine name.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/util/Format.h"
#include "game/data/catalogue/Worlds.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/data/tuning/defaults/Unlocks.h"
#include "platform/engine/resource/FileUtils.h"
#include "tests/support/rig/Rig.h"

// What each machine of the catalogue needs beside its row, each fault named by the machine that has it.
namespace {

using catalogue::kMachines;
using catalogue::kWorlds;

// The wording is shared with the messages that trailOf throws. The expected faults below are built
// with it and compared as whole strings, so a change here has to match the one there.
std::string nameOf(const catalogue::Machine& machine) { return "machine " + std::string(machine.name); }

TEST(Catalogue, PutsEveryMachineOnASpotOfItsMap) {
  // Starting from 0 makes 1 the only accepted first id, and each later id must be exactly one
  // higher, so gaps, duplicates and swapped rows all fail.
  int previous = 0;
  for (const catalogue::Machine& machine : kMachines) {
    EXPECT_EQ(machine.id, previous + 1) << nameOf(machine) << " breaks the run of ids";
    previous = machine.id;
    const auto world = std::ranges::find(kWorlds, machine.world, &catalogue::World::index);
    if (world == std::end(kWorlds)) {
      ADD_FAILURE() << nameOf(machine) << " stands on map " << machine.world << ", which does not exist";
      // There is no map to measure the place against, and reading through the end iterator would
      // be undefined.
      continue;
    }
    // The place is the machine's offset within its map: on a map whose ids start at 5, machine 7
    // has place 2 and needs at least three spots. A negative place would pass the spot check
    // further down, so the range check has to come first.
    const int place = machine.id - world->getStartSlotId();
    EXPECT_TRUE(place >= 0 && place < world->getSlotCount())
        << nameOf(machine) << " is apart from the others of its map";
    EXPECT_LT(place, std::ssize(world->machines)) << nameOf(machine) << " has no spot on map " << machine.world;
  }
  // The loop over machines notices a spot that is lacking but not one too many, so the counts are
  // compared once more from the side of the maps.
  for (const catalogue::World& world : kWorlds) {
    EXPECT_EQ(std::ssize(world.machines), world.getSlotCount())
        << "map " << world.index << " has " << world.machines.size() << " spots for its " << world.getSlotCount()
        << " machines";
  }
}

TEST(Catalogue, LaysEachMapsTrailThroughItsMachinesAtTheLevelsThatOpenThem) {
  for (const catalogue::World& world : kWorlds) {
    std::vector<defaults::TrailStop> stops;
    // A trail that cannot be laid is reported by an exception. The assertion ends the test there,
    // since the stops would otherwise be empty and the loop would check nothing.
    ASSERT_NO_THROW(stops = defaults::trailOf(world)) << "map " << world.index;
    const defaults::LevelSpan levels = defaults::levelsOf(world);
    // Counts the stars passed so far, which is also the index expected of the next star. A machine
    // reached after two stars on a map whose levels begin at 10 must open at level 12.
    int star = 0;
    for (const defaults::TrailStop stop : stops) {
      if (stop.kind == defaults::TrailStop::Kind::kStar) {
        EXPECT_EQ(stop.index, star++);
        continue;
      }
      const catalogue::Machine& machine = *catalogue::findMachine(world.getStartSlotId() + stop.index);
      EXPECT_EQ(defaults::unlockLevelOf(machine.id), levels.first + star) << nameOf(machine);
    }
    // The level span is half open and has one star for each level: levels 10 up to but not
    // including 15 need five stars.
    EXPECT_EQ(star, levels.end - levels.first) << "map " << world.index;
  }
}

/// What the map art refuses, for it would draw a trail that leaves a machine out or stops short of one.
TEST(Catalogue, NamesTheMachineOrMapWhoseTrailDoesNotFit) {
  const catalogue::World& last = std::end(kWorlds)[-1];
  const std::string map = "map " + std::to_string(last.index);
  const catalogue::Machine& lastMachine = *catalogue::findMachine(last.getStartSlotId() + last.getSlotCount() - 1);
  catalogue::World spotShort = last;
  // The copied world only views its spots, so taking one fewer leaves the catalogue's own table as
  // it is.
  spotShort.machines = last.machines.first(last.machines.size() - 1);
  // These spots are blank because only their number matters here. The vector has to outlive the
  // world that views it.
  const std::vector<catalogue::Spot> spots(last.machines.size() + 1);
  catalogue::World spotOver = last;
  spotOver.machines = spots;
  catalogue::World starShort = last;
  starShort.stars = last.stars.first(last.stars.size() - 1);
  const defaults::LevelSpan levels = defaults::levelsOf(last);
  // The first map's second machine moved onto its last star, which the trail comes to long after it.
  const catalogue::World& first = kWorlds[0];
  std::vector<catalogue::Spot> moved(first.machines.begin(), first.machines.end());
  // The change is made in a copy of the spots. Index 1 is the second machine, and the last star
  // belongs to the last level of the map, which is one below the end of the span.
  moved[1] = first.stars.back();
  catalogue::World pastItsStars = first;
  pastItsStars.machines = moved;
  const catalogue::Machine& second = *catalogue::findMachine(first.getStartSlotId() + 1);
  const int opens = defaults::unlockLevelOf(second.id);

  // A machine that opens at level 5 is reached after the star of level 4 and before the star of
  // level 5, hence the pair of opens - 1 and opens in the last message.
  const std::pair<catalogue::World, std::string> cases[] = {
      {spotShort, nameOf(lastMachine) + " has no spot on " + map},
      {spotOver,
       tav::formatText("%s has %d spots for its %d machines", map.c_str(), spots.size(), last.getSlotCount())},
      {starShort, tav::formatText("%s has %d stars for the %d levels from %d to %d", map.c_str(),
                                  starShort.stars.size(), levels.end - levels.first, levels.first, levels.end)},
      {pastItsStars,
       tav::formatText("%s opens at level %d, so the trail of map 1 comes to it between the stars of levels %d and %d, "
                       "yet its spot (%.0f, %.0f) lies beside the star of level %d",
                       nameOf(second).c_str(), opens, opens - 1, opens, moved[1].x, moved[1].y,
                       defaults::levelsOf(first).end - 1)},
  };
  for (const auto& [world, fault] : cases) {
    try {
      defaults::trailOf(world);
      // Reached only when trailOf accepts the altered map, which would otherwise pass without a
      // sound.
      ADD_FAILURE() << "no fault found; expected " << fault;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), fault);
    }
  }
}

/// A row's own level holds until the tuning comes, and a newcomer copies a row: the build refuses one that is not the
/// default tuning's.
TEST(Catalogue, HoldsEachRowToTheDefaultTuningsUnlockLevel) {
  EXPECT_EQ(defaults::unlocks::atAnotherLevel(kMachines, defaults::kUnlockLevels), "");

  std::vector<catalogue::Machine> rows(std::begin(kMachines), std::end(kMachines));
  std::vector<int> levels(std::begin(defaults::kUnlockLevels), std::end(defaults::kUnlockLevels));
  // Adds one machine to fresh copies of both lists, so the calls do not build on each other. The
  // row and its level are appended together to keep the lists equally long, and the copied row
  // gets the next id and a name of its own to be recognised by.
  const auto withNext = [&](int rowsLevel, int tuningsLevel) {
    std::vector<catalogue::Machine> more = rows;
    more.push_back(rows.back());
    more.back().id = rows.back().id + 1;
    more.back().name = "glacier";
    more.back().unlockLevel = rowsLevel;
    std::vector<int> theirs = levels;
    theirs.push_back(tuningsLevel);
    return std::string(defaults::unlocks::atAnotherLevel(more, theirs));
  };
  EXPECT_EQ(withNext(210, 210), "");
  EXPECT_EQ(withNext(0, 210), "glacier") << "only a machine of the first catalogue may hold 0";
  EXPECT_EQ(withNext(200, 210), "glacier");

  // Picks a row that states a level of its own, as a row of the first catalogue may hold 0
  // instead. Raising it by one makes it differ from the tuning, and the check must answer with
  // that row's name.
  const auto opened = std::ranges::find_if(rows, [](const catalogue::Machine& row) { return row.unlockLevel > 0; });
  ASSERT_NE(opened, rows.end());
  opened->unlockLevel += 1;
  EXPECT_EQ(defaults::unlocks::atAnotherLevel(rows, levels), opened->name);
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
    // The weights are kept in groups, each with its own map by machine id, so a machine has to
    // appear in all of them and not just in the first.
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
    // All paths follow from the name: a machine called "sea" needs sea/spin_bg.jpg,
    // sea/nameplate.png, ui/map/sea_btn_on.png and audio/sea_bg.mp3.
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
