/*
 * Gives the logic files short inline access to the singletons they share, looked up anew on each
 * call, and two ways to dispatch an event: by its type name alone, or as an object that carries
 * data.
 */
#pragma once

#include <string_view>

#include "game/data/Coins.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/Screens.h"
#include "platform/engine/app/Director.h"

/// Short names for the singletons that every file of LogicMan works with.
namespace neighbours {

inline Game& game() { return *Game::getInstance(); }
inline const ConfigMan& tables() { return *ConfigMan::getInstance(); }
inline Screens& screens() { return *Screens::getInstance(); }
inline engine::Scheduler& scheduler() { return engine::Director::getInstance()->scheduler(); }

inline void post(std::string_view eventType) { EventMan::getInstance()->dispatchEvent(eventType); }
// Passes the event on by address; the caller keeps it, so a local variable will do.
inline void post(tav::WEvent& event) { EventMan::getInstance()->dispatchEvent(&event); }

}  // namespace neighbours
