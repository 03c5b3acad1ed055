#pragma once
// A player's own picture from a PNG file. The file is outside input: one that is damaged, not a PNG, larger
// than a decal needs or too big to read is no picture (a warning names it), never a crash or a stall.

#include <filesystem>
#include <memory>

namespace platform {
class Texture;
}

namespace talvyn {

inline constexpr int kMaxPlayerPictureSide = 2048;                   // px
inline constexpr std::uintmax_t kMaxPlayerPictureBytes = 16u << 20;  // the file's size

// The picture, or null when the file is missing, damaged or oversized.
std::shared_ptr<platform::Texture> LoadPlayerPicture(const std::filesystem::path& file);

}  // namespace talvyn
