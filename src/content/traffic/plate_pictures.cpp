#include "content/traffic/plate_pictures.h"

#include "content/kit/picture/canvas.h"
#include "content/kit/picture/paint.h"
#include "content/kit/picture/shapes.h"
#include "content/traffic/plate_glyphs.h"

namespace talvyn::content {
namespace {

using platform::Color;

constexpr int kHeight = 64;            // px of both fields
constexpr int kNumberWidth = 256;      // px
constexpr int kRegionWidth = 96;       // px
constexpr float kFrame = 3;            // px of the black rim
constexpr float kCorner = 6;           // px
constexpr float kStrokeShare = 0.11f;  // of the field's height: the width of a character's strokes
constexpr Color kPlateWhite{0.96f, 0.96f, 0.94f, 1};
constexpr Color kInk{0.05f, 0.05f, 0.06f, 1};
constexpr Color kSpecialBlue{0.1f, 0.22f, 0.62f, 1};
constexpr Color kFlagStripes[3] = {{0.96f, 0.96f, 0.96f, 1}, {0.12f, 0.3f, 0.75f, 1}, {0.85f, 0.12f, 0.12f, 1}};

kit::Picture Blank(int width, Color face) {
  kit::Picture picture(width, kHeight);
  kit::Draw(picture, kit::RoundedRect({0, 0}, {width, kHeight}, kCorner), kit::Solid(kInk));
  kit::Draw(picture, kit::RoundedRect({kFrame, kFrame}, {width - kFrame, kHeight - kFrame}, kCorner - 2),
            kit::Solid(face));
  return picture;
}

// One character in the box from `min`, `size` pixels large.
void DrawGlyph(kit::Picture& picture, char character, glm::vec2 min, glm::vec2 size, Color ink) {
  float thickness = kStrokeShare * kHeight;
  glm::vec2 inset(thickness * 0.5f);
  glm::vec2 scale = size - 2.f * inset;
  for (const Stroke& stroke : PlateGlyph(character)) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      glm::vec2 from = min + inset + stroke[i - 1] * scale;
      glm::vec2 to = min + inset + stroke[i] * scale;
      kit::Draw(picture, kit::Line(from, to, thickness), kit::Solid(ink));
    }
  }
}

// The characters side by side from `x`, the letters smaller than the digits as on real plates.
void DrawText(kit::Picture& picture, const std::string& text, float x, float baseline, float digit_height, Color ink) {
  for (char character : text) {
    bool digit = character >= '0' && character <= '9';
    float height = digit ? digit_height : digit_height * 0.78f;
    float width = height * 0.62f;
    DrawGlyph(picture, character, {x, baseline}, {width, height}, ink);
    x += width + 3;
  }
}

}  // namespace

kit::Picture NumberPlatePicture(const std::string& number) {
  kit::Picture picture = Blank(kNumberWidth, kPlateWhite);
  DrawText(picture, number, 22, 10, 46, kInk);
  return picture;
}

kit::Picture RegionPlatePicture(const std::string& region, RegionLook look) {
  bool special = look == RegionLook::kSpecial;
  kit::Picture picture = Blank(kRegionWidth, special ? kSpecialBlue : kPlateWhite);
  Color ink = special ? kPlateWhite : kInk;
  float digit_height = 34;
  float width = static_cast<float>(region.size()) * (digit_height * 0.62f + 3) - 3;
  DrawText(picture, region, (kRegionWidth - width) * 0.5f, 24, digit_height, ink);
  // The flag band under the digits.
  for (int stripe = 0; stripe < 3; ++stripe) {
    float bottom = 8 + static_cast<float>(2 - stripe) * 4;
    kit::Draw(picture, kit::RoundedRect({60, bottom}, {86, bottom + 4}), kit::Solid(kFlagStripes[stripe]));
  }
  return picture;
}

}  // namespace talvyn::content
