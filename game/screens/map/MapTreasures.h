#pragma once

#include "game/data/catalogue/Worlds.h"
#include "platform/engine/scene/Node.h"

/// The chest and the meteor shower, each good for one turn of a prize wheel. They come only when checkChest() is
/// called, which the map does not do.
class MapTreasures : public engine::Node {
 public:
  /// The wheels open on `popupParent`, one of this node's ancestors.
  MapTreasures(const catalogue::World& world, Node* popupParent) : _world(world), _popupParent(popupParent) {}

  /// Brings out whichever of the two has rested for its interval.
  void checkChest();

 private:
  void randomMeteor();
  void chestBtnCallBack();
  void meteorBtnCallBack();

  const catalogue::World& _world;
  Node* _popupParent;
  Node* _chestMenu = nullptr;
  Node* _meteors = nullptr;
};
