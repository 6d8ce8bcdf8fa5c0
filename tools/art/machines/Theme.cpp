#include "tools/art/machines/Theme.h"

#include "game/data/catalogue/Pictures.h"

namespace art {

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
      reel(table["reel"].color()) {}

std::string Theme::motifOf(int symbolId) const {
  if (symbolId < kSymbolFirstOrdinary) return table[catalogue::symbolStem(symbolId)].text();
  return table["symbols"][symbolId - kSymbolFirstOrdinary].text();
}

}  // namespace art
