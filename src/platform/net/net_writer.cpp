#include "platform/net/net_writer.h"

#include <fmt/format.h>

#include <bit>

namespace platform {

namespace {

// The length prefix's bands: one byte up to 240, two up to 2287, a marker and a 16-bit offset up to 67823,
// then a marker (250 to 255) and as many bytes as the value needs.
constexpr std::uint64_t kOneByteMax = 240;
constexpr std::uint64_t kTwoByteMax = 2287;
constexpr std::uint64_t kThreeByteMax = 67823;
constexpr std::uint8_t kSixteenBitMarker = 249;
constexpr std::uint8_t kFirstWideMarker = 250;  // then 3 bytes; each marker above it one byte more

// The bytes after the marker of a value above the three-byte band.
int WideByteCount(std::uint64_t value) {
  int byte_count = 3;
  while (byte_count < 8 && value >= (std::uint64_t{1} << (8 * byte_count))) ++byte_count;
  return byte_count;
}

}  // namespace

void NetWriter::WriteLittleEndian(std::uint64_t value, int byte_count) {
  for (int i = 0; i < byte_count; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void NetWriter::WriteFloat(float value) { WriteUInt(std::bit_cast<std::uint32_t>(value)); }

void NetWriter::WriteDouble(double value) { WriteULong(std::bit_cast<std::uint64_t>(value)); }

void NetWriter::WriteVector3(glm::vec3 value) {
  WriteFloat(value.x);
  WriteFloat(value.y);
  WriteFloat(value.z);
}

void NetWriter::WriteQuaternion(glm::quat value) {
  WriteFloat(value.x);
  WriteFloat(value.y);
  WriteFloat(value.z);
  WriteFloat(value.w);
}

void NetWriter::WriteString(std::string_view utf8) {
  if (utf8.size() > kMaxStringBytes)
    throw NetWriteError(fmt::format("a text of {} bytes is longer than the wire carries", utf8.size()));
  WriteUShort(static_cast<std::uint16_t>(utf8.size() + 1));
  WriteBytes(std::as_bytes(std::span(utf8.data(), utf8.size())));
}

std::size_t NetWriter::VarUIntSize(std::uint64_t value) {
  if (value <= kOneByteMax) return 1;
  if (value <= kTwoByteMax) return 2;
  if (value <= kThreeByteMax) return 3;
  return 1 + static_cast<std::size_t>(WideByteCount(value));
}

void NetWriter::WriteVarUInt(std::uint64_t value) {
  if (value <= kOneByteMax) {
    WriteByte(static_cast<std::uint8_t>(value));
  } else if (value <= kTwoByteMax) {
    const std::uint64_t offset = value - kOneByteMax;
    WriteByte(static_cast<std::uint8_t>(kOneByteMax + 1 + (offset >> 8)));
    WriteByte(static_cast<std::uint8_t>(offset & 0xFF));
  } else if (value <= kThreeByteMax) {
    WriteByte(kSixteenBitMarker);
    WriteUShort(static_cast<std::uint16_t>(value - (kTwoByteMax + 1)));
  } else {
    const int byte_count = WideByteCount(value);
    WriteByte(static_cast<std::uint8_t>(kFirstWideMarker + byte_count - 3));
    WriteLittleEndian(value, byte_count);
  }
}

}  // namespace platform
