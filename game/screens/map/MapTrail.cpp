#include "game/screens/map/MapTrail.h"

#include <algorithm>
#include <cmath>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/map/MapParts.h"
#include "game/screens/map/MapProgress.h"
#include "game/screens/map/ResizableScrollMenu.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Log.h"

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

const SlotConfig& machineOf(const catalogue::World& world, int index) {
  return *ConfigMan::getInstance()->getSlotConfig(world.getStartSlotId() + index);
}

/// The stretch that the nodes take across their parent.
PlayersPlace stretchOf(std::initializer_list<const Node*> nodes) {
  PlayersPlace place{HUGE_VALF, -HUGE_VALF};
  for (const Node* node : nodes) {
    const float width = node->contentSize().width * node->scale().x;
    const float left = node->position().x - node->anchor().x * width;
    place = {std::min(place.left, left), std::max(place.right, left + width)};
  }
  return place;
}

PlayersPlace addMachine(Node* mapLayer, const SlotConfig& machine, Vec2 position, bool open) {
  const std::string stem = "ui/map/" + machine.name + "_btn_";
  const auto button = ui::makeButton({stem + "on.png", stem + "off.png", stem + "dis.png"},
                                     ui::withClick([id = machine.id] { LogicMan::getInstance()->enterSlot(id); }));
  for (Sprite* image : {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
    image->setAnchor(anchor::kCenter);
    image->setPosition({0, 0});
  }
  button->setEnabled(open);
  ui::addInMenu<ResizableScrollMenu>(mapLayer, button, {position, anchor::kBottomLeft});
  const PlayersPlace image = stretchOf({button->normalImage()});
  return {position.x + image.left, position.x + image.right};
}

/// Returns the stretch that the arrow and its text take, wherever they hang.
PlayersPlace addHereArrow(Node* mapLayer, Vec2 machine) {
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
    return stretchOf({arrow, text, plaque});
  }
  arrow->setRotation(180);
  arrow->setPosition(machine - Vec2(0, kBelowMachine));
  const Vec2 foot = arrow->position() - Vec2(0, arrowHeight);
  text->setAnchor(anchor::kTop);
  text->setPosition(foot);
  plaque->setPosition(foot - Vec2(0, textHeight / 2));
  group->runAction(bobbing(-kBob, 0.7F));
  return stretchOf({arrow, text, plaque});
}

}  // namespace

std::optional<PlayersPlace> addMapTrail(Node* mapLayer, const catalogue::World& world) {
  // The map art refuses such a catalogue; should one come through anyway, its machine stays off the map.
  const int placed = placedMachines(world);
  for (int i = placed; i < world.getSlotCount(); ++i) {
    engine::log("error:addMapTrail machine ", machineOf(world, i).name, " has no spot on map ", world.index,
                " and is not shown");
  }
  if (placed == 0) return std::nullopt;
  std::vector<int> unlockLevels;
  for (int i = 0; i < placed; ++i) unlockLevels.push_back(machineOf(world, i).unlockLevel);
  const auto progress = MapProgress::of(unlockLevels, world.getStarCount(), Game::getInstance()->level);

  // The stars come first, so that one close to a machine cannot cover its name.
  for (int i = 0; i < progress.shownStars; ++i) {
    const bool lit = i < progress.litStars;
    ui::addSprite(mapLayer, lit ? "ui/map/star_active.png" : "ui/map/star_inactive.png", at(world.getStarPos(i)))
        ->setScale(lit ? kLitStarScale : 1);
  }
  std::vector<PlayersPlace> machines;
  for (int i = 0; i < placed; ++i) {
    machines.push_back(
        addMachine(mapLayer, machineOf(world, i), at(world.getSlotIconPos(i)), progress.open[static_cast<size_t>(i)]));
  }
  if (!progress.here) return std::nullopt;
  const PlayersPlace machine = machines[*progress.here];
  const PlayersPlace arrow = addHereArrow(mapLayer, at(world.getSlotIconPos(static_cast<int>(*progress.here))));
  return PlayersPlace{std::min(machine.left, arrow.left), std::max(machine.right, arrow.right)};
}
