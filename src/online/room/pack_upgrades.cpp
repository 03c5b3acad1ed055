/*
 * Packs flags into text eight at a time, the first flag of each group in the lowest bit, and logs
 * one fixed example at start.
 */
#include "online/room/pack_upgrades.h"

#include <array>

#include "platform/log/log.h"

namespace talvyn {

namespace {

constexpr std::size_t kBitsPerByte = 8;
constexpr unsigned kLastAscii = 0x7F;
constexpr char kNotAscii = '?';  // what a byte beyond ASCII reads as

}  // namespace

std::string PackUpgrades::BitArrayToStr(std::span<const bool> bits) {
  std::string text(bits.size() / kBitsPerByte, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned byte = 0;
    for (std::size_t j = 0; j < kBitsPerByte; ++j) {
      if (bits[kBitsPerByte * i + j]) byte |= 1u << j;
    }
    text[i] = byte <= kLastAscii ? static_cast<char>(byte) : kNotAscii;
  }
  return text;
}

void PackUpgrades::Start() {
  // With flag 7 alone set the byte is 1 << 7 = 128, one above 127, so the line logged ends in '?'.
  const std::array<bool, kBitsPerByte> flags = {false, false, false, false, false, false, false, true};
  platform::log::Info("PackUpgrades: {}", BitArrayToStr(flags));
}

}  // namespace talvyn
