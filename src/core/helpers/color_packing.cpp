/*
 * Converts colours between the platform's float form, a packed integer and hex text, and tints
 * status pictures. Each conversion goes through Color32, one byte a channel, so a float colour
 * comes back rounded to steps of 1/255. The packed form puts alpha first, the hex form last.
 */
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "core/helpers/t4.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"

namespace talvyn {

namespace {

constexpr int kAlphaShift = 24, kRedShift = 16, kGreenShift = 8, kBlueShift = 0;
constexpr std::size_t kHexColorLength = 8;  // two digits for each of red, green, blue and alpha

// The mask also drops the sign bits that shifting a negative number brings down: -65536 shifted by
// 24 is -1, and its low byte is 255.
std::uint8_t ByteAt(std::int64_t packed, int shift) { return static_cast<std::uint8_t>((packed >> shift) & 0xFF); }

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// Reads the two digits at `at` and `at` + 1, which the caller must know to exist. The whole text
// is passed in for the error message.
std::uint8_t HexByte(std::string_view whole, std::size_t at) {
  const std::optional<int> high = HexDigit(whole[at]), low = HexDigit(whole[at + 1]);
  if (!high || !low) throw std::invalid_argument(fmt::format("colour text \"{}\" holds a non-hex digit", whole));
  return static_cast<std::uint8_t>(*high * 16 + *low);
}

}  // namespace

std::int32_t T4::ColorToInt(const platform::Color& color) {
  const platform::Color32 bytes = platform::ToColor32(color);
  // Each byte is widened to 32 unsigned bits first, since alpha 128 or more shifted by 24 would
  // not fit a signed int. Opaque red packs to 0xFFFF0000, returned as -65536.
  const std::uint32_t packed = std::uint32_t{bytes.a} << kAlphaShift | std::uint32_t{bytes.r} << kRedShift |
                               std::uint32_t{bytes.g} << kGreenShift | std::uint32_t{bytes.b} << kBlueShift;
  return static_cast<std::int32_t>(packed);
}

// With 64 bits the caller may pass the signed or the unsigned reading: -65536 and 4294901760 both
// give opaque red.
platform::Color T4::IntToColor(std::int64_t packed) {
  return platform::ToColor(platform::Color32{ByteAt(packed, kRedShift), ByteAt(packed, kGreenShift),
                                             ByteAt(packed, kBlueShift), ByteAt(packed, kAlphaShift)});
}

std::string T4::ColorToHex(const platform::Color32& color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

platform::Color T4::HexToColor(std::string_view hex) {
  // This check must come before the HexByte calls, which index up to character 7 unchecked.
  if (hex.size() < kHexColorLength)
    throw std::invalid_argument(fmt::format("colour text \"{}\" is shorter than eight hex digits", hex));
  return platform::ToColor(platform::Color32{HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), HexByte(hex, 6)});
}

platform::Color T4::GetStatusColor(int status) {
  switch (status) {
    case 1:
      return {0.55f, 0.9f, 1.0f, 1};  // light blue
    case 2:
      return {0.05f, 1.0f, 0.05f, 1};  // green
    case 3:
      return {1.0f, 0.05f, 0.05f, 1};  // red
    default:
      return platform::kClear;
  }
}

namespace {

void ShowStatus(platform::Graphic& image, int status) {
  const bool shown = status != 0;
  image.object().SetActive(shown);
  // A hidden picture keeps its last colour. A status such as 4 leaves the object active but fully
  // transparent.
  if (shown) image.color = T4::GetStatusColor(status);
}

}  // namespace

void T4::SetImageFromStatus(platform::Image& image, int status) { ShowStatus(image, status); }
void T4::SetImageFromStatus(platform::RawImage& image, int status) { ShowStatus(image, status); }

}  // namespace talvyn
