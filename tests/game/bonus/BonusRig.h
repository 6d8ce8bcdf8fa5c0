#pragma once

#include "game/bonus/BonusScene.h"
#include "game/flow/LogicMan.h"
#include "tests/support/rig/SlotRig.h"

namespace test {

inline constexpr int kRich = 100'000'000;
inline constexpr int kTopLevel = 250;
inline constexpr engine::Vec2 kBackButton{18, 464};

/// The game at a machine, with the moves that win and play its bonus game.
class BonusRig : public SlotRig {
 public:
  using SlotRig::SlotRig;

  /// Spins a row of bonus symbols and waits for the game that they win.
  void winBonusGame(int machine) {
    launchAs({.level = kTopLevel, .coins = kRich, .machine = machine});
    drawOnly({kSymbolBonus});
    spin();
    waitFor<BonusScene>();
    step();
  }

  /// Begins the machine's game anew, on the tables now in force.
  void restartBonusGame() {
    LogicMan::getInstance()->startBonusGame();
    step(2);
  }

  /// What can be tapped now, apart from the back button.
  std::vector<engine::MenuItem*> choices() const {
    std::vector<engine::MenuItem*> items = findAll<engine::MenuItem>();
    std::erase_if(items, [](engine::MenuItem* item) { return !item->isEnabled() || item->contains(kBackButton); });
    return items;
  }

  /// The label at the top of the screen, without its sign.
  std::string winShown() const {
    const std::string text = labelNear({160, 440}, 6);
    return text.substr(text.starts_with('$'));
  }

  /// The amount written on the wheel's sector under the pointer.
  std::string amountUnderPointer() const {
    for (const engine::Label* label : findAll<engine::Label>(picture("/roulette.png"))) {
      const engine::Vec2 outwards = label->parent()->toWorld({1, 0}) - label->parent()->toWorld({0, 0});
      const bool underPointer = outwards.y > std::cos(12 * M_PI / 180);
      if (underPointer && label->text().starts_with('$')) return label->text().substr(1);
    }
    return "";
  }

 private:
  std::string labelNear(engine::Vec2 point, float reach) const {
    for (const engine::Label* label : findAll<engine::Label>()) {
      if (distance(label->position(), point) < reach) return label->text();
    }
    return "";
  }
};

}  // namespace test
