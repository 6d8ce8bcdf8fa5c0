#pragma once

#include <string>

#include "game/data/player/PlayerRecord.h"

/// The bytes of a save file: the record as a keyed stream followed by its MD5 digest, every byte masked.
std::string packSave(const PlayerRecord& player);
/// The two steps of packSave: the record as a keyed stream, which tells whether anything has changed,
std::string encodeRecord(const PlayerRecord& player);
/// and those bytes sealed with the digest and the mask.
std::string sealSave(std::string record);

/// Replaces `player` with the one that the bytes of a save file hold; a key that they lack takes a new player's value.
/// When they are damaged in any way it gives false and changes nothing. A save may have been copied, restored or
/// tampered with, so a value that the game could not have written is brought into the range that it writes, with a
/// line in the log for each.
bool unpackSave(std::string bytes, PlayerRecord& player);
