/*
 * Picks the picture from isOpen() at the moment of the call, so after an unlock the caller must
 * clear the parent and draw again.
 */
#include "game/screens/popups/FishSpecies.h"

#include "core/util/Format.h"

void FishSpecies::addPortrait(engine::Node* parent, engine::Vec2 position, engine::Vec2 lockPosition) const {
  if (isOpen()) {
    ui::add(parent, ui::makeLoopingSprite(tav::formatText("ui/fish/fish%02d.plist", id), 1), position);
  } else {
    ui::addSprite(parent, "ui/fish/question_mark.png", position);
    ui::addSprite(parent, "ui/fish/fish_lock.png", lockPosition);
  }
}
