#pragma once

#include "core/event/WEventDispatcher.h"
#include "game/data/event/GameEvents.h"

/// The game-wide event bus: the rules and the flow post on it, and the screens listen.
class EventMan : public tav::WEventDispatcher {
 public:
  static EventMan* getInstance();
};
