#pragma once
// Writes the room wire's field encodings into a growing byte buffer. All numbers are little-endian; a string is
// a 16-bit length of its UTF-8 bytes plus one (0 for a null string) and then the bytes; an array is an int
// count (-1 for a null array) and then its elements.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

// A value that the wire cannot carry (a string over kMaxStringBytes). The message is not sent.
class NetWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NetWriter {
 public:
  static constexpr std::size_t kMaxStringBytes = 65534;

  void WriteByte(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteUShort(std::uint16_t value) { WriteLittleEndian(value, 2); }
  void WriteInt(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
  void WriteUInt(std::uint32_t value) { WriteLittleEndian(value, 4); }
  void WriteULong(std::uint64_t value) { WriteLittleEndian(value, 8); }
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteVector3(glm::vec3 value);
  void WriteQuaternion(glm::quat value);  // x, y, z, w
  void WriteString(std::string_view utf8);
  void WriteNullString() { WriteUShort(0); }
  // The variable-length unsigned integer that prefixes each message of a batch.
  void WriteVarUInt(std::uint64_t value);
  // The bytes WriteVarUInt takes for `value`.
  static std::size_t VarUIntSize(std::uint64_t value);
  void WriteBytes(std::span<const std::byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // An array: its count, then each element through `write_one`.
  template <class T, class WriteOne>
  void WriteArray(std::span<const T> items, WriteOne write_one) {
    WriteInt(static_cast<std::int32_t>(items.size()));
    for (const T& item : items) write_one(*this, item);
  }
  void WriteNullArray() { WriteInt(-1); }

  // Overwrites bytes already written (a length back-filled once its section is known).
  void PatchByte(std::size_t offset, std::uint8_t value) { bytes_.at(offset) = static_cast<std::byte>(value); }

  std::span<const std::byte> bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }
  std::vector<std::byte> Take() { return std::move(bytes_); }

 private:
  void WriteLittleEndian(std::uint64_t value, int byte_count);

  std::vector<std::byte> bytes_;
};

}  // namespace platform
