#pragma once

#include "game/data/catalogue/Machines.h"
#include "tools/art/paint/Paint.h"

namespace art {

/// The look of one machine, from assets/art/machines/<name>.json.
struct Theme {
  explicit Theme(const catalogue::Machine& machine);

  /// The emoji or figure that a symbol shows.
  std::string motifOf(int symbolId) const;
  bool hasDarkReels() const { return reel.g < 0.5; }

  catalogue::Machine machine;
  Table table;
  std::string title;
  Font font;
  Brush sky;
  Color cabinet;
  /// The metal of frames and rims.
  Color trim;
  Color reel;
};

/// The entry of `choices` that a text in a table names.
template <class T>
T choose(const Table& name, std::initializer_list<std::pair<const char*, T>> choices) {
  for (const auto& [key, choice] : choices) {
    if (name.text() == key) return choice;
  }
  throw std::runtime_error("a table names the unknown choice " + name.text());
}

}  // namespace art
