/*
 * Loads a slot machine's odds, plays it through its buttons and checks what the reels show.
 * drawOnly() must come before the spin that it is to affect, and works on the machine that is
 * current at the call. spin() returns once the reels rest, while finishRound() goes on until the
 * controls are back.
 */
#include "tests/support/rig/SlotRig.h"

#include "core/util/Format.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/slot/controls/ControlBar.h"

namespace test {

void SlotRig::drawOnly(const std::vector<int>& symbols, int pay) {
  const int machine = game().curSlotId;
  // Starts from the default tuning, so the odds of an earlier call do not linger.
  ServerConfig config = defaultTuning();
  SymbolWeights weights;
  for (const int symbol : symbols) {
    weights[symbol] = 1;
    config.slotPayTables[machine][symbol] = {{3, symbol == kSymbolScatter ? kFreeSpinsWon : pay}};
  }
  for (MachineWeights& group : config.slotSymbolProbs) group[machine] = weights;
  LogicMan::getInstance()->setServerConfig(config);
}

bool SlotRig::isSpinning() const {
  return std::ranges::any_of(findAll<Reel>(), [](Reel* reel) { return reel->state() != Reel::SpinState::kStopped; });
}

bool SlotRig::isEnabled(engine::Vec2 button) const {
  return std::ranges::any_of(findAll<engine::MenuItem>(find<ControlBar>()),
                             [&](engine::MenuItem* item) { return item->contains(button) && item->isEnabled(); });
}

void SlotRig::spin() {
  tap(kSpinButton);
  // Without this check, a tap that started nothing would pass for a finished spin, since the wait
  // below would end at once.
  ASSERT_TRUE(isSpinning());
  runUntil([this] { return !isSpinning(); });
}

void SlotRig::finishRound() {
  runUntil([this] { return hasControls(); });
  // Gives the coin label time to reach the balance before its text is compared.
  run(1.1);
  EXPECT_THAT(texts(find<StatusBar>()), testing::Contains(ShowUtils::showCoin(game().coins, "", true)));
}

void SlotRig::expectShown(const SymbolGrid& grid) const {
  constexpr engine::Rect kWindow{{4, 90}, {312, 203}};
  const SlotConfig& machine = *game().curSlotConfig;
  const engine::Size cell(kWindow.size.width / machine.reels, kWindow.size.height / machine.rows);
  // Positions are compared as text with two decimals. The small shift keeps float noise from
  // splitting equal values at a rounding edge: 12.3449 and 12.3451 would print as 12.34 and 12.35,
  // but shifted both give 12.35.
  const auto describe = [](const std::string& picture, engine::Vec2 center) {
    return tav::formatText("%s at %.2f, %.2f", picture, center.x + 0.001, center.y + 0.001);
  };

  std::vector<std::string> expected;
  for (int index = 0; index < machine.rows * machine.reels; ++index) {
    if (grid[index] < 0) continue;
    const int row = index / machine.reels;
    // A symbol's centre, counted in cells from the bottom left. With 5 reels, index 7 is column 2
    // of row 1; a symbol two cells high there has its centre at 2.5, 2.
    const engine::Vec2 inCells(index % machine.reels + 0.5, row + machine.symbols().at(grid[index]).height / 2.0);
    expected.push_back(describe(machine.getSymbolImage(grid[index]), kWindow.origin + cell.at(inCells)));
  }

  std::vector<std::string> shown;
  for (Reel* reel : findAll<Reel>()) {
    for (const engine::Ref<engine::Node>& child : reel->children()) {
      const auto& symbol = dynamic_cast<const engine::Sprite&>(*child);
      // The window's top is at 90 + 203 = 293, so a symbol whose bottom edge is at 292 or higher
      // is left out.
      const bool inWindow = boundsOf(&symbol).bottom() < kWindow.top() - 1;
      if (inWindow) shown.push_back(describe(symbol.frame()->name, symbol.position()));
    }
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
}

}  // namespace test
