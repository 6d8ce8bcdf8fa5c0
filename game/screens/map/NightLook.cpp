/*
 * Holds sprites with their day and night files and swaps all the pictures at once.
 */
#include "game/screens/map/NightLook.h"

#include <utility>

void NightLook::add(engine::Sprite* sprite, std::string dayFile, std::string nightFile) {
  _pictures.push_back({engine::Ref<engine::Sprite>(sprite), std::move(dayFile), std::move(nightFile)});
}

void NightLook::add(engine::Sprite* sprite, const std::string& dayFile) {
  // "bg.jpg" becomes "bg_night.jpg"; the name must contain a dot, or insert() throws.
  add(sprite, dayFile, std::string(dayFile).insert(dayFile.rfind('.'), "_night"));
}

void NightLook::setNight(bool night) const {
  for (const Picture& picture : _pictures) picture.sprite->setImage(night ? picture.night : picture.day);
}
