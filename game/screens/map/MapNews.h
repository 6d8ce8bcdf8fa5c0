#pragma once

#include "game/data/catalogue/Worlds.h"
#include "platform/engine/scene/Node.h"

/// The helicopter that is on a map while the server has news, and the sign above it while some of it is unread.
class MapNews : public engine::Node {
 public:
  /// The news opens on `popupParent`, one of this node's ancestors.
  MapNews(const catalogue::World& world, Node* popupParent) : _world(world), _popupParent(popupParent) {}

  void refresh();

 private:
  void newsBtnCallBack();

  const catalogue::World& _world;
  Node* _popupParent;
  Node* _newsMenu = nullptr;
  Node* _helicopterMenu = nullptr;
};
