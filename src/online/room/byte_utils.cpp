/*
 * Packs a car's throttle, lights, driver state and engine speed into one byte and reads them back.
 * Codebyte and UncodeByte must agree on the bit layout; the flags survive exactly, the engine
 * speed only to the nearest of 16 levels.
 */
#include "online/room/byte_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace talvyn {

namespace {

constexpr std::size_t kFlagsInByte = 8;

}  // namespace

int ByteUtils::EngineLevel(float rpm, float maxrpm) {
  // 3000 rpm of 6000 gives 7.5, which rounds to the even 8. Positive revs over a limit of 0 give
  // infinity, which the clamp turns into 15.
  const float x = rpm * static_cast<float>(kTopLevel) / maxrpm;
  // 0 rpm of a rev limit of 0: no speed to show.
  if (std::isnan(x)) return 0;
  // nearbyint rounds halves to the even neighbour under the default rounding mode.
  const float level = std::nearbyint(std::clamp(x, 0.0f, static_cast<float>(kTopLevel)));
  return static_cast<int>(level);
}

std::uint8_t ByteUtils::Codebyte(float rpm, float maxrpm, bool accel, bool light, bool playerOut) {
  const int level = EngineLevel(rpm, maxrpm);
  // Throttle on at level 10 (binary 1010) gives 1000 1010, or 0x8A.
  const std::array<bool, kFlagsInByte> flags = {
      accel, light, playerOut, false, (level & 8) != 0, (level & 4) != 0, (level & 2) != 0, (level & 1) != 0};
  return ConvertToByte(flags);
}

void ByteUtils::UncodeByte(std::uint8_t in_byte, float maxrmp, float& rpm, bool& accel, bool& light, bool& playerOut) {
  accel = (in_byte & kThrottleBit) != 0;
  light = (in_byte & kLightBit) != 0;
  playerOut = (in_byte & kPlayerOutBit) != 0;
  // Level 8 against a limit of 6000 reads back as 3200 rpm.
  rpm = static_cast<float>(in_byte & kLevelBits) * maxrmp / static_cast<float>(kTopLevel);
}

std::uint8_t ByteUtils::ConvertToByte(std::span<const bool> bits) {
  if (bits.size() != kFlagsInByte) throw std::invalid_argument("illegal number of bits");
  std::uint8_t result = 0;
  for (std::size_t i = 0; i < kFlagsInByte; ++i) {
    if (bits[i]) result |= static_cast<std::uint8_t>(1u << (kFlagsInByte - 1 - i));
  }
  return result;
}

std::uint8_t ByteUtils::FourChars2Byte(std::span<const bool, 4> bits) {
  // Flag 0 is the lowest bit here, the reverse of ConvertToByte.
  return static_cast<std::uint8_t>(bits[0] + 2 * bits[1] + 4 * bits[2] + 8 * bits[3]);
}

}  // namespace talvyn
