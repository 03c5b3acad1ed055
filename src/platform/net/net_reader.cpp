/*
 * Decodes fields from a view of bytes, moving one position forward past each. Reads come down to
 * ReadByte, ReadLittleEndian and ReadBytes, which call Need before they touch the view, so the
 * position never passes the end. The reader owns no bytes: the buffer must outlive it and the
 * spans that ReadBytes returns.
 */
#include "platform/net/net_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <string_view>

#include "platform/text/utf8.h"

namespace platform {

namespace {

// These bands must agree with NetWriter::WriteVarUInt, or message lengths decode wrongly.
constexpr std::uint8_t kOneByteMax = 240;
constexpr std::uint8_t kTwoByteLastMarker = 248;
constexpr std::uint8_t kSixteenBitMarker = 249;
constexpr std::uint8_t kFirstWideMarker = 250;  // 3 bytes follow; each marker above it one byte more
constexpr std::uint64_t kTwoByteMax = 2287;

}  // namespace

// Compares against what is left instead of adding to the position, so a huge count cannot wrap
// around.
void NetReader::Need(std::size_t count) const {
  if (count > remaining())
    throw NetReadError(fmt::format("{} bytes wanted at {}, {} left", count, position_, remaining()));
}

std::uint8_t NetReader::ReadByte() {
  Need(1);
  return static_cast<std::uint8_t>(bytes_[position_++]);
}

bool NetReader::ReadBool() { return ReadByte() != 0; }

// Takes at most 8 bytes, the width of the result. The bytes 34 12 (hex) give 0x1234.
std::uint64_t NetReader::ReadLittleEndian(int byte_count) {
  Need(static_cast<std::size_t>(byte_count));
  std::uint64_t value = 0;
  for (int i = 0; i < byte_count; ++i)
    value |= std::uint64_t{static_cast<std::uint8_t>(bytes_[position_++])} << (8 * i);
  return value;
}

float NetReader::ReadFloat() { return std::bit_cast<float>(ReadUInt()); }

double NetReader::ReadDouble() { return std::bit_cast<double>(ReadULong()); }

glm::vec3 NetReader::ReadVector3() {
  const float x = ReadFloat();
  const float y = ReadFloat();
  const float z = ReadFloat();
  return {x, y, z};
}

glm::quat NetReader::ReadQuaternion() {
  const float x = ReadFloat();
  const float y = ReadFloat();
  const float z = ReadFloat();
  const float w = ReadFloat();
  // The wire puts w last, but glm's constructor takes it first.
  return glm::quat(w, x, y, z);
}

std::optional<std::string> NetReader::ReadNullableString() {
  const std::uint16_t length = ReadUShort();
  if (length == 0) return std::nullopt;
  // The prefix is the length plus one, so 1 is an empty string and 6 announces five bytes; null
  // has already returned, so the subtraction cannot wrap.
  const std::span<const std::byte> utf8 = ReadBytes(length - 1u);
  return RepairUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::string NetReader::ReadString() { return ReadNullableString().value_or(std::string()); }

std::uint64_t NetReader::ReadVarUInt() {
  const std::uint8_t first = ReadByte();
  if (first <= kOneByteMax) return first;
  // For 1000 the bytes are 243 and 248: 240 + (2 << 8) + 248.
  if (first <= kTwoByteLastMarker) return kOneByteMax + ((first - kOneByteMax - 1u) << 8) + ReadByte();
  if (first == kSixteenBitMarker) return kTwoByteMax + 1 + ReadUShort();
  return ReadLittleEndian(3 + (first - kFirstWideMarker));
}

std::span<const std::byte> NetReader::ReadBytes(std::size_t count) {
  Need(count);
  const std::span<const std::byte> taken = bytes_.subspan(position_, count);
  position_ += count;
  return taken;
}

std::optional<std::size_t> NetReader::ReadArrayCount(std::size_t min_element_bytes) {
  const std::int32_t count = ReadInt();
  if (count == -1) return std::nullopt;
  if (count < 0) throw NetReadError(fmt::format("array count {}", count));
  // Counting each element as at least one byte keeps the count within the bytes left, which bounds
  // the memory ReadArray reserves.
  const std::size_t least_bytes = static_cast<std::size_t>(count) * std::max<std::size_t>(min_element_bytes, 1);
  if (least_bytes > remaining())
    throw NetReadError(fmt::format("an array of {} cannot fit in the {} bytes left", count, remaining()));
  return static_cast<std::size_t>(count);
}

}  // namespace platform
