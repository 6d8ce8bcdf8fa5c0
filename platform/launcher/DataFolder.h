#pragma once

#include <filesystem>
#include <string>

namespace launcher {

/// Makes the player's data folder this process's for the rest of its life, so that no second game plays on it
/// meanwhile, and sees that the game can write there. The system lets the folder go when the process ends, however it
/// ends. Empty when the game may use the folder; otherwise one line that tells the player why not and what to do.
std::string holdDataFolder(const std::filesystem::path& folder);

}  // namespace launcher
