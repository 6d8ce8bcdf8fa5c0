#include "game/screens/map/MapTrail.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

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

/// The box that the nodes take on their parent, as though none of them were turned.
Rect boxOf(std::initializer_list<const Node*> nodes) {
  float left = HUGE_VALF;
  float bottom = HUGE_VALF;
  float right = -HUGE_VALF;
  float top = -HUGE_VALF;
  for (const Node* node : nodes) {
    const Size size{node->contentSize().width * std::abs(node->scale().x),
                    node->contentSize().height * std::abs(node->scale().y)};
    const Vec2 corner = node->position() - Vec2(node->anchor().x * size.width, node->anchor().y * size.height);
    left = std::min(left, corner.x);
    bottom = std::min(bottom, corner.y);
    right = std::max(right, corner.x + size.width);
    top = std::max(top, corner.y + size.height);
  }
  return {{left, bottom}, {right - left, top - bottom}};
}

PlayersPlace stretchOf(const Rect& box) { return {box.left(), box.right()}; }

bool meets(const Rect& one, const Rect& other) {
  return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
         other.bottom() < one.top();
}

/// The box of a machine's button on the map layer.
Rect addMachine(Node* mapLayer, const SlotConfig& machine, Vec2 position, bool open) {
  const std::string stem = "ui/map/" + machine.name + "_btn_";
  const auto button = ui::makeButton({stem + "on.png", stem + "off.png", stem + "dis.png"},
                                     ui::withClick([id = machine.id] { LogicMan::getInstance()->enterSlot(id); }));
  for (Sprite* image : {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
    image->setAnchor(anchor::kCenter);
    image->setPosition({0, 0});
  }
  button->setEnabled(open);
  ui::addInMenu<ResizableScrollMenu>(mapLayer, button, {position, anchor::kBottomLeft});
  const Rect image = boxOf({button->normalImage()});
  return {position + image.origin, image.size};
}

/// How far the arrow may stand aside from the middle of its machine and still point at the machine's button.
constexpr float kMostAside = 20;

/// The least shift sideways, no further than `kMostAside`, that keeps `reach` clear of every one of `others`.
std::optional<float> asideFrom(const Rect& reach, const std::vector<Rect>& others) {
  std::vector<float> shifts{0};
  for (const Rect& other : others) {
    shifts.push_back(other.left() - reach.right());
    shifts.push_back(other.right() - reach.left());
  }
  std::ranges::stable_sort(shifts, std::less{}, [](float shift) { return std::abs(shift); });
  for (const float shift : shifts) {
    if (std::abs(shift) > kMostAside) break;
    const Rect moved{reach.origin + Vec2(shift, 0), reach.size};
    if (std::ranges::none_of(others, [&](const Rect& other) { return meets(moved, other); })) return shift;
  }
  return std::nullopt;
}

/// Returns the stretch that the arrow and its text take, wherever they hang. `others` are the boxes of the map's other
/// machines and of its harbours, which the arrow and its text keep clear of as they bob.
PlayersPlace addHereArrow(Node* mapLayer, Vec2 machine, const std::vector<Rect>& others) {
  constexpr float kBob = 15;
  Node* group = ui::addGroup(mapLayer, 1);
  Sprite* arrow = ui::addSprite(group, "ui/map/arrow.png", {machine + Vec2(0, 30), anchor::kBottom});
  const float arrowHeight = arrow->contentSize().height;
  const Vec2 top = arrow->position() + Vec2(0, arrowHeight);
  Label* text = ui::addText(group, tav::formatText(tav::localized("map.here"), kLevelsBetweenMachines),
                            ui::bold(16, color::kYellow).within(64), {top, anchor::kBottom});
  const float textHeight = text->contentSize().height;
  Sprite* plaque = ui::addSprite(group, "ui/map/here_bg.png", {top + Vec2(0, textHeight / 2), anchor::kCenter, -1});
  const auto hang = [&](float bob, float aside) {
    for (Node* part : std::initializer_list<Node*>{arrow, text, plaque})
      part->setPosition(part->position() + Vec2(aside, 0));
    group->runAction(bobbing(bob, 0.7F));
    return stretchOf(boxOf({arrow, text, plaque}));
  };

  // Over a machine at the top of a map the text would bob under the status bar, and over one with another machine or
  // a harbour close above it the text would cover that one's name, or the ship and the sign of the way to another
  // map; there it hangs below the machine, under an arrow that points up, and stands a little aside if that keeps it
  // clear of them.
  const float highest = mapLayer->toWorld(top).y + textHeight + kBob;
  Rect reach = boxOf({arrow, text, plaque});
  reach.size.height += kBob;
  if (highest <= winSize().height - kHeadUpDisplayHeight &&
      std::ranges::none_of(others, [&](const Rect& other) { return meets(reach, other); })) {
    return hang(kBob, 0);
  }
  arrow->setRotation(180);
  arrow->setPosition(machine - Vec2(0, kBelowMachine));
  const Vec2 foot = arrow->position() - Vec2(0, arrowHeight);
  text->setAnchor(anchor::kTop);
  text->setPosition(foot);
  plaque->setPosition(foot - Vec2(0, textHeight / 2));
  reach = boxOf({arrow, text, plaque});
  reach.origin.y -= kBob;
  reach.size.height += kBob;
  return hang(-kBob, asideFrom(reach, others).value_or(0));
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
  std::vector<Rect> machines;
  for (int i = 0; i < placed; ++i) {
    machines.push_back(
        addMachine(mapLayer, machineOf(world, i), at(world.getSlotIconPos(i)), progress.open[static_cast<size_t>(i)]));
  }
  if (!progress.here) return std::nullopt;
  const PlayersPlace machine = stretchOf(machines[*progress.here]);
  std::vector<Rect> others = machines;
  others.erase(others.begin() + static_cast<ptrdiff_t>(*progress.here));
  std::ranges::copy(harboursOf(world), std::back_inserter(others));
  const PlayersPlace arrow = addHereArrow(mapLayer, at(world.getSlotIconPos(static_cast<int>(*progress.here))), others);
  return PlayersPlace{std::min(machine.left, arrow.left), std::max(machine.right, arrow.right)};
}
