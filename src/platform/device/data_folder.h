#pragma once
// Where the game keeps the player's files: the stores, the credentials, the car pictures.

#include <filesystem>

namespace platform {

// "$XDG_DATA_HOME/talvyn", or "$HOME/.local/share/talvyn" when XDG_DATA_HOME is unset or not absolute. Either
// argument may be null.
std::filesystem::path DataFolderFor(const char* xdg_data_home, const char* home);

// DataFolderFor the process's environment (HOME falls back to the account's home folder).
std::filesystem::path DefaultDataFolder();

// Creates the folder, readable by the user only, and what leads to it. False, with the reason logged, on failure.
bool CreateDataFolder(const std::filesystem::path& folder);

}  // namespace platform
