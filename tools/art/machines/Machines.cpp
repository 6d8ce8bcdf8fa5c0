#include <filesystem>

#include "game/data/catalogue/Pictures.h"
#include "game/data/catalogue/Worlds.h"
#include "tools/art/machines/Backdrops.h"
#include "tools/art/machines/Symbols.h"
#include "tools/art/paint/Board.h"

namespace art {
namespace {

constexpr int kDanceFrames = 24;

void addSymbol(Album& album, const Theme& theme, const catalogue::Symbol& symbol) {
  const catalogue::Machine& machine = theme.machine;
  const std::string path = catalogue::symbolPicture(machine.name, machine.layout->name, symbol.id);
  const Size cell = cellOf(*machine.layout);
  if (symbol.id >= kSymbolFirstOrdinary) {
    album.picture(path, {cell.w, cell.h * symbol.height},
                  [=](Canvas& canvas) { paintOrdinary(canvas, theme, symbol); });
    return;
  }
  album.picture(path, cell, [=](Canvas& canvas) { paintSpecial(canvas, theme, symbol.id, 0); });
  const std::string effect = catalogue::symbolEffect(machine.name, symbol.id);
  if (symbol.kind == SymbolKind::kPlainSpecial) {
    album.sheet(effect + ".plist", cell, kDanceFrames,
                [=](Canvas& canvas, double phase) { paintSpecial(canvas, theme, symbol.id, phase); });
  } else {
    const double side = (cell.w + cell.h) * 0.62;
    album.picture(effect + ".png", {side, side}, [=](Canvas& canvas) { paintHalo(canvas, symbol.id); });
  }
}

/// The buttons and the timed bonus at the foot of a map take this band of the window.
constexpr double kMapFootBand = 48;

/// Whether the machine's name, below its emblem, would lie in the band at the foot of its map.
bool standsLow(const catalogue::Machine& machine) {
  for (const catalogue::World& world : catalogue::kWorlds) {
    const auto index = static_cast<size_t>(machine.id - world.firstSlotId);
    if (index >= world.machines.size()) continue;
    const double nameFoot = world.machines[index].y - kMapIconSize.h / 2 + (kMapIconSize.h - 67);
    return nameFoot < kMapFootBand;
  }
  return false;
}

void addMapButton(Album& album, const Theme& theme) {
  const std::string stem = "ui/map/" + std::string(theme.machine.name) + "_btn_";
  const bool nameOnTop = standsLow(theme.machine);
  album.button({stem + "on.png", stem + "off.png"}, kMapIconSize,
               [=](Canvas& canvas) { paintMapIcon(canvas, theme, nameOnTop); });
  // A locked machine keeps a trace of its colours, to be looked forward to.
  album.picture(stem + "dis.png", kMapIconSize, [=](Canvas& canvas) {
    paintMapIcon(canvas, theme, nameOnTop);
    canvas.colorize(Color(0x6a7490).alpha(0.78));
    canvas.tint(kNavy.alpha(0.2));
    sticker(canvas, "padlock", {46, 27 + (nameOnTop ? kMapIconNameDrop : 0), 18, 23},
            {.outline = kBrown, .outlineWidth = 0.6});
  });
}

}  // namespace

void fillAlbum(Album& album) {
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    const std::string recipe = "assets/art/machines/" + std::string(machine.name) + ".json";
    if (!std::filesystem::exists(recipe)) {
      throw std::runtime_error("machine " + std::string(machine.name) + " has no art recipe " + recipe);
    }
    const Theme theme(machine);
    const std::string root = catalogue::machineRoot(machine.name);
    album.picture(root + "ocean_bg.jpg", kTankSize, [=](Canvas& canvas) { paintTank(canvas, theme); });
    album.picture(root + "nameplate.png", kNameplateSize, [=](Canvas& canvas) { paintNameplate(canvas, theme); });
    album.picture(root + "spin_bg.jpg", kCabinetSize, [=](Canvas& canvas) { paintCabinet(canvas, theme); });
    for (const catalogue::Symbol& symbol : catalogue::symbolsOf(machine)) {
      if (symbol.id != kSymbolFishFood) addSymbol(album, theme, symbol);
    }
    addMapButton(album, theme);
  }
}

}  // namespace art
