#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/bonus/BonusScene.h"
#include "game/bonus/choose/ChooseRule.h"

class ConfigMan;

struct ChooseTheme {
  struct Object {
    engine::Vec2 position;
    const char* picture;
    float scale = 1;
    bool mirrored = false;
  };

  const char* background;
  engine::Size ruleBox;
  float ruleY;
  /// Whether the objects float on water.
  bool bobs;
  std::array<Object, choose::kObjects> objects;
};

/// The screen of the choose-until-stop game: ten objects that add to the win until one explodes and halves it.
class ChooseBonusScene : public BonusScene {
 public:
  explicit ChooseBonusScene(const ChooseTheme& theme);

  /// Deals what the picks will find.
  bool init(const BonusConfig* config) override;

 private:
  bool replay(const ConfigMan& tables, const BonusPlay& kept);
  std::vector<int> keptDeal() const override;
  int64_t replayedWin() const override;
  int64_t settledWin() const override;
  void initUI() override;
  void addObject(int index);

  void chooseObjCallBack(int index);
  void openTreasure(engine::Vec2 position, int value);
  void treasureOpenEnd();
  void explode(engine::Vec2 position);
  void explodeAnimEnd();
  engine::Node* addValue(engine::Vec2 position, int value);
  void enableChoose(bool enabled);

  const ChooseTheme& _theme;
  std::vector<int> _values;
  /// Of the latest pick in `_values`; -1 before the first.
  int _pickIndex = -1;
  int64_t _winCoin = 0;
  /// What the objects that have been opened found, by index.
  std::map<int, int> _opened;
  /// The objects that are still closed, by index.
  std::map<int, engine::MenuItem*> _selectableItems;
};
