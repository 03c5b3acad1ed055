#pragma once
// Reads the room wire's field encodings (see net_writer.h) from bytes that came from a peer. Nothing a peer
// sends is trusted: every count and length is checked against the bytes at hand, and a read past the end,
// or a count that cannot fit raises NetReadError, which drops the connection. Broken UTF-8 in a string is
// repaired (each bad sequence becomes U+FFFD), so no text reaches the game that the game cannot draw.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class NetReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NetReader {
 public:
  explicit NetReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  std::uint8_t ReadByte();
  bool ReadBool();  // any byte but 0 reads as true
  std::uint16_t ReadUShort() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
  std::int32_t ReadInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4))); }
  std::uint32_t ReadUInt() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
  std::uint64_t ReadULong() { return ReadLittleEndian(8); }
  // Floats come back as sent, NaN and infinities included; whoever uses one decides whether it may be so.
  float ReadFloat();
  double ReadDouble();
  glm::vec3 ReadVector3();
  glm::quat ReadQuaternion();
  // A null string reads as empty here; ReadNullableString tells the two apart.
  std::string ReadString();
  std::optional<std::string> ReadNullableString();
  std::uint64_t ReadVarUInt();
  std::span<const std::byte> ReadBytes(std::size_t count);
  // An array's count: -1 (null) or a count whose elements of at least `min_element_bytes` each fit in what is left.
  // Null reads as nullopt.
  std::optional<std::size_t> ReadArrayCount(std::size_t min_element_bytes);
  template <class T, class ReadOne>
  std::optional<std::vector<T>> ReadArray(std::size_t min_element_bytes, ReadOne read_one) {
    const std::optional<std::size_t> count = ReadArrayCount(min_element_bytes);
    if (!count) return std::nullopt;
    std::vector<T> items;
    items.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) items.push_back(read_one(*this));
    return items;
  }

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return position_ == bytes_.size(); }

 private:
  std::uint64_t ReadLittleEndian(int byte_count);
  void Need(std::size_t count) const;

  std::span<const std::byte> bytes_;
  std::size_t position_ = 0;
};

}  // namespace platform
