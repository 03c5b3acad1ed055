#pragma once
// Ids on the room wire. A message's id and a networked call's id both come from the 32-bit FNV-1a hash of a
// name, taken over the low byte of each character, so that every peer derives the same ids from the same names.

#include <cstdint>
#include <string_view>

namespace platform {

constexpr std::uint32_t kFnvOffsetBasis = 0x811C9DC5u;
constexpr std::uint32_t kFnvPrime = 0x01000193u;

constexpr std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = kFnvOffsetBasis;
  for (char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= kFnvPrime;
  }
  return hash;
}

// A message type's id from its full name ("LobbyUtils+SetRoomTime"): the hash folded to 16 bits.
constexpr std::uint16_t MessageId(std::string_view full_name) {
  const std::uint32_t hash = Fnv1a(full_name);
  return static_cast<std::uint16_t>((hash ^ (hash >> 16)) & 0xFFFFu);
}

// A command's or client call's id from its signature text: the hash's low 16 bits.
constexpr std::uint16_t FunctionId(std::string_view signature) {
  return static_cast<std::uint16_t>(Fnv1a(signature) & 0xFFFFu);
}

}  // namespace platform
