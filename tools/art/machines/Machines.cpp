/*
 * Registers the pictures of all machines in the catalogue with an album: backdrops, symbols with
 * their effects, and map buttons. Each entry pairs a file name and a size with a lambda that
 * paints it. The lambdas capture by value, so they hold their own copies of the theme and symbol
 * and do not depend on the loop variables of fillAlbum.
 */
#include <filesystem>

#include "game/data/catalogue/Pictures.h"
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
  // Ordinary symbols get one still picture, as tall as the cells they cover, and no effect.
  if (symbol.id >= kSymbolFirstOrdinary) {
    album.picture(path, {cell.w, cell.h * symbol.height},
                  [=](Canvas& canvas) { paintOrdinary(canvas, theme, symbol); });
    return;
  }
  album.picture(path, cell, [=](Canvas& canvas) { paintSpecial(canvas, theme, symbol.id, 0); });
  const std::string effect = catalogue::symbolEffect(machine.name, symbol.id);
  // Plain specials dance in a sheet of frames; the other specials get a still halo instead.
  if (symbol.kind == SymbolKind::kPlainSpecial) {
    album.sheet(effect + ".plist", cell, kDanceFrames,
                [=](Canvas& canvas, double phase) { paintSpecial(canvas, theme, symbol.id, phase); });
  } else {
    // For a square cell the halo is 1.24 times as wide as the cell, so it reaches beyond the
    // symbol.
    const double side = (cell.w + cell.h) * 0.62;
    album.picture(effect + ".png", {side, side}, [=](Canvas& canvas) { paintHalo(canvas, symbol.id); });
  }
}

void addMapButton(Album& album, const Theme& theme) {
  const std::string stem = "ui/map/" + std::string(theme.machine.name) + "_btn_";
  album.button({stem + "on.png", stem + "off.png"}, kMapIconSize, [=](Canvas& canvas) { paintMapIcon(canvas, theme); });
  // A locked machine keeps a trace of its colours, to be looked forward to.
  album.picture(stem + "dis.png", kMapIconSize, [=](Canvas& canvas) {
    paintMapIcon(canvas, theme);
    // Both washes come before the padlock, which therefore keeps its full colours.
    canvas.colorize(Color(0x6a7490).alpha(0.78));
    canvas.tint(kNavy.alpha(0.2));
    sticker(canvas, "padlock", {46, 27, 18, 23}, {.outline = kBrown, .outlineWidth = 0.6});
  });
}

}  // namespace

void fillAlbum(Album& album) {
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    const std::string recipe = "assets/art/machines/" + std::string(machine.name) + ".json";
    // Checked before the Theme loads the table, so that the error names the machine. The path is
    // relative to the working directory.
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
