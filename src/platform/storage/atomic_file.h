#pragma once
// Files that are replaced whole: written beside, synced, renamed over, so a reader or a crash never sees half of
// one. Only the user can read them (mode 0600).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether a replaced file's last good content stays beside it as "<name>.prev".
enum class PreviousCopy { kKeep, kDrop };

// "<name>.prev" beside `file`.
std::filesystem::path PreviousCopyPath(const std::filesystem::path& file);

// Replaces `file` with `bytes`: "<name>.tmp" is written and synced, the current file becomes the previous copy
// (kKeep), the temporary one is renamed over it and the folder is synced. Creates missing folders. On failure
// returns false with the reason in `error`, and the file and its previous copy are as they were.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, PreviousCopy previous,
                         std::string& error);

// The whole content, or nothing with the reason in `error` (empty when the file does not exist).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& error);

// Renames a damaged file to "<name>.damaged-N" with the first free N, so it is kept for a look later and never
// overwritten. Returns the new path, or nothing with the reason in `error`.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace platform
