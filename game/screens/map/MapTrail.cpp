#include "game/screens/map/MapTrail.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/map/MapParts.h"
#include "game/screens/map/MapProgress.h"
#include "game/screens/map/ResizableScrollMenu.h"
#include "platform/engine/app/Director.h"

using namespace engine;
using namespace mapParts;

namespace {

constexpr float kLitStarScale = 1.3F;
/// For a translation that wants to tell how far apart the machines are.
constexpr int kLevelsBetweenMachines = 10;
/// The status bar's band at the top of the window.
constexpr float kHeadUpDisplayHeight = 40;
/// Where an arrow that points up at a machine has its tip: just below the machine's name.
constexpr float kBelowMachine = 34;

const SlotConfig& machineOf(const catalogue::World& world, size_t index) {
  return *ConfigMan::getInstance()->getSlotConfig(world.firstSlotId + static_cast<int>(index));
}

void addMachine(Node* mapLayer, const SlotConfig& machine, Vec2 position, bool open) {
  const std::string stem = "ui/map/" + machine.name + "_btn_";
  const auto button = ui::makeButton({stem + "on.png", stem + "off.png", stem + "dis.png"},
                                     ui::withClick([id = machine.id] { LogicMan::getInstance()->enterSlot(id); }));
  for (Sprite* image : {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
    image->setAnchor(anchor::kCenter);
    image->setPosition({0, 0});
  }
  button->setEnabled(open);
  ui::addInMenu<ResizableScrollMenu>(mapLayer, button, {position, anchor::kBottomLeft});
}

void addHereArrow(Node* mapLayer, Vec2 machine) {
  constexpr float kBob = 15;
  Node* group = ui::addGroup(mapLayer, 1);
  Sprite* arrow = ui::addSprite(group, "ui/map/arrow.png", {machine + Vec2(0, 30), anchor::kBottom});
  const float arrowHeight = arrow->contentSize().height;
  const Vec2 top = arrow->position() + Vec2(0, arrowHeight);
  Label* text = ui::addText(group, tav::formatText(tav::localized("map.here"), kLevelsBetweenMachines),
                            ui::bold(16, color::kYellow).within(64), {top, anchor::kBottom});
  const float textHeight = text->contentSize().height;
  Sprite* plaque = ui::addSprite(group, "ui/map/here_bg.png", {top + Vec2(0, textHeight / 2), anchor::kCenter, -1});

  // Over a machine at the top of a map the text would bob under the status bar, so there it hangs below the
  // machine, under an arrow that points up.
  const float highest = mapLayer->toWorld(top).y + textHeight + kBob;
  if (highest <= winSize().height - kHeadUpDisplayHeight) {
    group->runAction(bobbing(kBob, 0.7F));
    return;
  }
  arrow->setRotation(180);
  arrow->setPosition(machine - Vec2(0, kBelowMachine));
  const Vec2 foot = arrow->position() - Vec2(0, arrowHeight);
  text->setAnchor(anchor::kTop);
  text->setPosition(foot);
  plaque->setPosition(foot - Vec2(0, textHeight / 2));
  group->runAction(bobbing(-kBob, 0.7F));
}

}  // namespace

void addMapTrail(Node* mapLayer, const catalogue::World& world) {
  std::vector<int> unlockLevels;
  for (size_t i = 0; i < world.machines.size(); ++i) unlockLevels.push_back(machineOf(world, i).unlockLevel);
  const auto progress = MapProgress::of(unlockLevels, static_cast<int>(world.stars.size()), Game::getInstance()->level);

  // The stars come first, so that one close to a machine cannot cover its name.
  for (int i = 0; i < progress.shownStars; ++i) {
    const bool lit = i < progress.litStars;
    ui::addSprite(mapLayer, lit ? "ui/map/star_active.png" : "ui/map/star_inactive.png", at(world.stars[i]))
        ->setScale(lit ? kLitStarScale : 1);
  }
  for (size_t i = 0; i < world.machines.size(); ++i) {
    addMachine(mapLayer, machineOf(world, i), at(world.machines[i]), progress.open[i]);
  }
  if (progress.here) addHereArrow(mapLayer, at(world.machines[*progress.here]));
}
