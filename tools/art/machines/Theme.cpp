/*
 * Reads a machine's recipe into a Theme and refuses one whose list of symbols does not fit the
 * machine's layout. That check in the constructor is what lets motifOf index the list by symbol
 * id.
 */
#include "tools/art/machines/Theme.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/catalogue/Pictures.h"

namespace art {

// Members are initialised in the order in which the struct declares them, so `table` must stay
// declared ahead of those that read from it.
Theme::Theme(const catalogue::Machine& machine)
    : machine(machine),
      table(Table::load("machines/" + std::string(machine.name) + ".json")),
      title(table["title"].text()),
      font(choose<Font>(
          table["font"],
          {{"bubble", Font::Bubble}, {"script", Font::Script}, {"black", Font::Black}, {"serif", Font::Serif}})),
      sky(vertical({table["sky"][0].color(), table["sky"][1].color(), table["sky"][2].color()})),
      cabinet(table["cabinet"].color()),
      trim(table["trim"].color()),
      reel(table["reel"].color()) {
  const auto ordinary = std::ranges::count_if(
      catalogue::symbolsOf(machine), [](const catalogue::Symbol& symbol) { return symbol.id >= kSymbolFirstOrdinary; });
  const int motifs = table["symbols"].size();
  if (motifs != ordinary) {
    throw std::runtime_error("the recipe assets/art/machines/" + std::string(machine.name) + ".json gives " +
                             std::to_string(motifs) + " symbols, but machine " + std::string(machine.name) +
                             " (layout " + std::string(machine.layout->name) + ") has " + std::to_string(ordinary) +
                             " ordinary symbols");
  }
}

// Special symbols have entries of their own, found by stem; ordinary ones are counted from the
// first ordinary id.
std::string Theme::motifOf(int symbolId) const {
  if (symbolId < kSymbolFirstOrdinary) return table[catalogue::symbolStem(symbolId)].text();
  return table["symbols"][symbolId - kSymbolFirstOrdinary].text();
}

}  // namespace art
