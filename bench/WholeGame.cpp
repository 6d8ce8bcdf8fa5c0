/*
 * Measures the built game from outside, as a process of its own on a virtual display. It is
 * steered by mouse commands and observed through a pixel, its log and its process id. The
 * constructor returns once the screen is lit, and the destructor once it is dark again, so that a
 * following launch on the same display cannot mistake the old picture for its own.
 */
#include <benchmark/benchmark.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "core/util/Format.h"
#include "game/data/catalogue/Worlds.h"
#include "game/data/player/SaveFile.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDisplay.h"

namespace {

/// build/slots in a window of its own, offline, with a player who has reached every machine.
class WholeGame {
 public:
  explicit WholeGame(const test::VirtualDisplay& display) : _display(display) {
    PlayerRecord player;
    player.level = 250;
    player.coins = 100'000'000'000;
    player.helpState = 1;
    // The save has to be in the folder before the process starts, which is why _process is filled
    // only afterwards.
    _folder.write("files/game.data", packSave(player));
    // In the script $0 is the game's path and $1 the folder. The shell writes down its own id and
    // exec keeps it, so the id in the file is the game's.
    _process.emplace(std::vector<std::string>{
        "sh", "-c",
        R"(echo $$ >"$1/pid"; SDL_AUDIODRIVER=dummy exec "$0" --data-dir "$1" --gate http://127.0.0.1:1 2>"$1/log")",
        launcher::installDirectory() / "slots", _folder.path()});
    test::eventually([this] { return isLit(); });
  }

  ~WholeGame() {
    _process->signal(SIGTERM);
    _process->wait();
    test::eventually([this] { return !isLit(); });
  }

  /// Enters each of a map's machines, spins once and comes back.
  void visitMachines(const catalogue::World& world) const {
    for (const catalogue::Spot machine : world.machines) {
      // The screen shows 320 points of the map. On a map 640 wide, a machine at x 500 is reached
      // by scrolling 320 and tapping at 180.
      const float hidden = machine.x > 320 ? world.width - 320 : 0;
      if (hidden > 0) scrollToTheRight();
      tap({machine.x - hidden, machine.y + 15});
      for (const catalogue::Spot button : {kSpin, kMenu, kMenuToMap}) tap(button);
    }
  }

  // Points count up from the bottom and are doubled into pixels that count down from the top:
  // kSpin at 206, 43 becomes 412, 874. The doubled percent sign leaves %1 for the display to fill
  // in.
  void tap(catalogue::Spot point) const {
    _display.drive(
        tav::formatText("mousemove --window %%1 %.0f %.0f click 1 sleep 0.6", 2 * point.x, 960 - 2 * point.y));
  }

  /// Each is reported to analytics as it is left.
  auto machinesVisited() const {
    // The iterators point into the text and the pattern, so both must be named variables. The
    // empty braces stand for the end iterator.
    const std::string log = _folder.read("log");
    const std::regex report("Flurry: playSlot");
    return std::distance(std::sregex_iterator(log.begin(), log.end(), report), {});
  }

  double residentMegabytes() const {
    double pages = 0;
    // The second number in statm is the resident size, so the first is read and overwritten.
    // 25,000 pages of 4096 bytes give 102.4.
    std::ifstream("/proc/" + std::to_string(std::stoi(_folder.read("pid"))) + "/statm") >> pages >> pages;
    return pages * 4096 / 1e6;
  }

 private:
  static constexpr catalogue::Spot kSpin{206, 43};
  static constexpr catalogue::Spot kMenu{20, 462};
  static constexpr catalogue::Spot kMenuToMap{160, 159};

  bool isLit() const { return _display.at(640, 512) != engine::color::kBlack; }

  void scrollToTheRight() const {
    // Each swipe drags 620 pixels, which is 310 points. This text skips formatText, so its %1 is
    // written with a single percent sign.
    const std::string swipe =
        "mousemove --window %1 630 560 mousedown 1 sleep 0.1 mousemove --window %1 10 560 sleep 0.1 mouseup 1 ";
    _display.drive(swipe + swipe + "sleep 0.2");
  }

  // Held by reference: the display must outlive the game, so both benchmarks declare it first.
  const test::VirtualDisplay& _display;
  test::TempFolder _folder;
  std::optional<test::ChildProcess> _process;
};

/// From starting the process until the map is on the screen.
void firstFrame(benchmark::State& state) {
  const test::VirtualDisplay display;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    const WholeGame game(display);
    // Taken before the game goes out of scope, so shutting it down is not counted.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(firstFrame)->Name("Launch/FirstFrame")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void allMachines(benchmark::State& state) {
  const test::VirtualDisplay display;
  const WholeGame game(display);
  int64_t machines = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Goes from the last world to the first, tapping the way to the previous map wherever there is
    // one.
    for (auto world = std::rbegin(catalogue::kWorlds); world != std::rend(catalogue::kWorlds); ++world) {
      game.visitMachines(*world);
      machines += std::ssize(world->machines);
      if (world->previous) game.tap(*world->previous);
    }
  }
  // A tap that missed would leave the figure that of fewer machines.
  if (game.machinesVisited() != machines) {
    throw std::runtime_error(tav::formatText("%d of the %d machines were visited", game.machinesVisited(), machines));
  }
  state.counters["machines"] = static_cast<double>(machines);
  state.counters["residentMB"] = game.residentMegabytes();
}
// One iteration only, since the walk ends on the first map while another would begin with the last
// one's machines.
BENCHMARK(allMachines)->Name("Memory/AllMachines")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
