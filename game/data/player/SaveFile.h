#pragma once

#include <string>

#include "game/data/player/PlayerRecord.h"

/// The bytes of a save file: the record as a keyed stream followed by its MD5 digest, every byte masked.
std::string packSave(const PlayerRecord& player);

/// Decodes the bytes of a save file over `player`. When they are damaged in any way it gives false and changes nothing.
bool unpackSave(std::string bytes, PlayerRecord& player);
