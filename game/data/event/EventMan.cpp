/*
 * Creates the shared event bus on the first call and returns that same object on every later one.
 */
#include "game/data/event/EventMan.h"

#include "platform/engine/base/Immortal.h"

EventMan* EventMan::getInstance() {
  static engine::Immortal<EventMan> instance;
  return instance.get();
}
