/*
 * Loads a picture in steps ordered from cheap to costly: the file's size, the whole read, the
 * header, then the decoding. A failed step returns null, and the limits on bytes and sides hold
 * before the decoder gets the data.
 */
#include "garage/decals/player_picture.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/texture.h"

namespace talvyn {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 24;  // the signature, then the first chunk's length, type, width, height

// The first byte weighs most, as PNG stores its integers: 00 00 08 00 gives 8 * 256 = 2048.
// Widening before the shift keeps a high first byte out of the sign bit of an int.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// The size that the header claims, read before anything is decoded: a huge picture is refused unread.
bool SizeFits(const std::vector<std::uint8_t>& bytes) {
  // The length test must come first, since the comparison and the reads up to byte 23 would
  // otherwise run past a short file.
  if (bytes.size() < kHeaderBytes || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
    return false;
  const std::uint32_t width = BigEndian(&bytes[16]), height = BigEndian(&bytes[20]);
  return width > 0 && height > 0 && width <= kMaxPlayerPictureSide && height <= kMaxPlayerPictureSide;
}

}  // namespace

std::shared_ptr<platform::Texture> LoadPlayerPicture(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return nullptr;
  if (size > kMaxPlayerPictureBytes) {
    platform::log::Warning("{} is too large for a picture ({} bytes)", file.string(), size);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that shrank after its size was taken ends in a short read, which also gives null.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
  if (!SizeFits(bytes)) {
    platform::log::Warning("{} is no PNG picture of at most {} px a side", file.string(), kMaxPlayerPictureSide);
    return nullptr;
  }
  std::string why;
  std::optional<platform::Texture> picture = platform::Texture::FromPng(bytes, &why);
  if (!picture) {
    platform::log::Warning("{} cannot be read: {}", file.string(), why);
    return nullptr;
  }
  return std::make_shared<platform::Texture>(std::move(*picture));
}

}  // namespace talvyn
