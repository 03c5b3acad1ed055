/*
 * Judges a picture by its frame alone: size limits first, then the signature and end chunk, then
 * the sides read from the header chunk. The pixel data between is not decoded.
 */
#include "backend/security/png_check.h"

namespace backend {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeaderChunkLength = 13;
// The length is given because the text starts with zero bytes, where a plain conversion would
// stop.
constexpr std::string_view kEndChunk{"\0\0\0\0IEND\xae\x42\x60\x82", 12};  // length, type and its fixed checksum

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast keeps bytes from 0x80 up from sign-extending; 00 00 10 00 gives 4096.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

bool IsAcceptablePng(std::string_view bytes) {
  constexpr std::size_t kHeaderEnd = kSignature.size() + 8 + kHeaderChunkLength + 4;
  // At least 33 + 12 = 45 bytes, so the fixed offsets below stay inside the view.
  if (bytes.size() > kMaxPictureBytes || bytes.size() < kHeaderEnd + kEndChunk.size()) return false;
  if (!bytes.starts_with(kSignature) || !bytes.ends_with(kEndChunk)) return false;
  const std::size_t header = kSignature.size();
  if (BigEndian(bytes, header) != kHeaderChunkLength || bytes.substr(header + 4, 4) != "IHDR") return false;
  const std::uint32_t width = BigEndian(bytes, header + 8);
  const std::uint32_t height = BigEndian(bytes, header + 12);
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

}  // namespace backend
