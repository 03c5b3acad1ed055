#pragma once
// The car state byte that every networked car sends when it changes: bit 7 the throttle, bit 6 the head
// lights, bit 5 the driver out of the car, bit 4 always clear, bits 3 to 0 the engine speed as a level 0..15
// of the car's rev limit. Copies read the engine speed back against their own rev limit.

#include <cstdint>
#include <span>

namespace talvyn {

class ByteUtils {
 public:
  static constexpr int kTopLevel = 15;  // the level at the rev limit

  static constexpr std::uint8_t kThrottleBit = 0x80;
  static constexpr std::uint8_t kLightBit = 0x40;
  static constexpr std::uint8_t kPlayerOutBit = 0x20;
  static constexpr std::uint8_t kLevelBits = 0x0F;

  static std::uint8_t Codebyte(float rpm, float maxrpm, bool accel, bool light, bool playerOut);
  static void UncodeByte(std::uint8_t in_byte, float maxrmp, float& rpm, bool& accel, bool& light, bool& playerOut);

  // Eight flags into a byte, flag 0 as the top bit. Any other number of flags is an invalid argument.
  static std::uint8_t ConvertToByte(std::span<const bool> bits);
  // bits[0] + 2 × bits[1] + 4 × bits[2] + 8 × bits[3].
  static std::uint8_t FourChars2Byte(std::span<const bool, 4> bits);

  // rpm × 15 / maxrpm rounded half to even, held to 0..15: revs past the limit read as full, never less.
  static int EngineLevel(float rpm, float maxrpm);
};

}  // namespace talvyn
