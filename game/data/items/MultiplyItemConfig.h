#pragma once

#include <string>

#include "game/data/items/ItemConfig.h"

struct Buff;

/// An item that starts or extends one of the player's multiplier buffs for a number of spins.
class MultiplyItemConfig : public tav::JsonRecord<MultiplyItemConfig, ItemConfig> {
 public:
  std::string getItemDesc(const ItemData& item) const override;
  /// Refuses while a timed buff, or one with another multiplier, runs in its place.
  ItemUse checkUse(const Inventory& inventory, unsigned slot, const ItemData& item) const override;
  void use(Inventory& inventory, unsigned slot, const ItemData& item) const override;

  int multiply = 0;
  int spin = 0;

  static void fields(auto& self, auto&& visit) {
    visit("multiply", self.multiply);
    visit("spin", self.spin);
  }

 private:
  virtual Buff& buff() const = 0;
  virtual const char* descriptionKey() const = 0;
};

/// Multiplies the experience of each spin.
class LimitedSpinExpMultiplyItemConfig final : public MultiplyItemConfig {
  Buff& buff() const override;
  const char* descriptionKey() const override { return "itemdesc.limitedspinexpmultiply"; }
};

/// Multiplies the win of each spin.
class LimitedSpinWinMultiplyItemConfig final : public MultiplyItemConfig {
  Buff& buff() const override;
  const char* descriptionKey() const override { return "itemdesc.limitedspinwinmultiply"; }
};
