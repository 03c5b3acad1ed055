// The faces of the cabin's round instruments: marks, figures and the red zone, drawn as pictures.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/cars/cabin.h"
#include "content/kit/picture/canvas.h"
#include "platform/math/scalar.h"

namespace talvyn::content {
namespace {

using Stroke = std::vector<glm::vec2>;

// Figures as strokes in a box 0.6 wide and 1 high, drawn with round-ended lines: a face needs no font.
const std::array<std::vector<Stroke>, 10>& Digits() {
  // Built once on first use and shared after that. The index is the digit itself; points have y up
  // from the lower left corner, and a second stroke starts where the pen lifts, as for the bar of
  // the 8.
  static const std::array<std::vector<Stroke>, 10> digits = {{
      {{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}, {0, 0}}},
      {{{0.3f, 0}, {0.3f, 1}, {0.1f, 0.8f}}},
      {{{0, 1}, {0.6f, 1}, {0.6f, 0.5f}, {0, 0.5f}, {0, 0}, {0.6f, 0}}},
      {{{0, 1}, {0.6f, 1}, {0.6f, 0}, {0, 0}}, {{0.12f, 0.5f}, {0.6f, 0.5f}}},
      {{{0, 1}, {0, 0.45f}, {0.6f, 0.45f}}, {{0.45f, 0.7f}, {0.45f, 0}}},
      {{{0.6f, 1}, {0, 1}, {0, 0.52f}, {0.6f, 0.52f}, {0.6f, 0}, {0, 0}}},
      {{{0.6f, 1}, {0, 1}, {0, 0}, {0.6f, 0}, {0.6f, 0.5f}, {0, 0.5f}}},
      {{{0, 1}, {0.6f, 1}, {0.22f, 0}}},
      {{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}, {0, 0}}, {{0, 0.5f}, {0.6f, 0.5f}}},
      {{{0.6f, 0.5f}, {0, 0.5f}, {0, 1}, {0.6f, 1}, {0.6f, 0}, {0, 0}}},
  }};
  return digits;
}

constexpr float kDigitWidth = 0.6f, kDigitGap = 0.3f;  // of the figure's height

// Centres the number on `centre` by working out its full width first: three digits at height 20
// take 20 * (3 * 0.6 + 2 * 0.3) = 48 pixels. The value must not be negative, because a minus sign
// has no entry in Digits.
void DrawNumber(kit::Picture& picture, int value, glm::vec2 centre, float height, const platform::Color& colour) {
  const std::string text = std::to_string(value);
  const float width = height * (kDigitWidth * text.size() + kDigitGap * (text.size() - 1));
  const float thickness = std::max(1.5f, 0.16f * height);
  glm::vec2 origin = centre - glm::vec2(0.5f * width, 0.5f * height);
  for (const char c : text) {
    for (const Stroke& stroke : Digits()[static_cast<std::size_t>(c - '0')]) {
      for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
        kit::Draw(picture, kit::Line(origin + stroke[i] * height, origin + stroke[i + 1] * height, thickness),
                  kit::Solid(colour));
      }
    }
    origin.x += height * (kDigitWidth + kDigitGap);
  }
}

// The direction of a mark at `share` of the sweep, in picture space (y up), clockwise from the lower left.
glm::vec2 Direction(float share) {
  // Sine for x and cosine for y make the angle run clockwise from straight up: share 0 is -135
  // degrees, about (-0.71, -0.71), and share 0.5 is (0, 1).
  const float degrees = kDialZero + kDialSweep * share;
  const float a = degrees * platform::kDegToRad;
  return {std::sin(a), std::cos(a)};
}

struct Scale {
  float top = 1;         // the last mark's value
  float major = 1;       // between long marks
  float minor = 0.5f;    // between short marks
  float labelled = 1;    // between figures
  float label_unit = 1;  // a figure shows value / this
  float red_from = -1;   // the red zone starts here (none below 0)
};

Scale ScaleOf(DialKind kind, int top) {
  switch (kind) {
    case DialKind::kSpeed: {
      // The floor of 40 keeps the scale from shrinking to nothing, since marks are placed by value
      // / top.
      const float t = static_cast<float>(std::max(top, 40));
      return {.top = t, .major = 20, .minor = 10, .labelled = t >= 120 ? 40.0f : 20.0f};
    }
    case DialKind::kRevs: {
      const float t = static_cast<float>(std::max(top, 3));
      // With top 8 the red starts at 6.5; for a top of 4 or less the zone narrows to 0.5, so 4
      // starts it at 3.5.
      return {.top = t, .major = 1, .minor = 0.5f, .labelled = 1, .red_from = t - (t > 4 ? 1.5f : 0.5f)};
    }
    case DialKind::kBoost:
      return {.top = 2, .major = 1, .minor = 0.25f, .labelled = 1, .red_from = 1.5f};
  }
  return {};
}

}  // namespace

kit::Picture DialFacePicture(DialKind kind, int top, int size) {
  const float s = static_cast<float>(size), half = 0.5f * s;
  const glm::vec2 centre{half, half};
  const platform::Color face{0.05f, 0.055f, 0.065f, 1}, marks{0.95f, 0.95f, 0.92f, 1}, red{0.92f, 0.12f, 0.1f, 1};
  // The fill is the face colour in bytes (0.05 * 255 rounds to 13), so the corners outside the
  // circle match the gradient's outer edge.
  kit::Picture picture(size, size, {13, 14, 17, 255});
  kit::Draw(picture, kit::Circle(centre, half - 1.0f),
            kit::RadialGradient(centre, half, {{0.0f, {0.1f, 0.11f, 0.13f, 1}}, {1.0f, face}}));
  const Scale scale = ScaleOf(kind, top);
  const float outer = 0.9f * half;
  if (scale.red_from >= 0.0f) {
    // The band is an arc made of 24 short straight lines; with revs to 8 it spans about 51
    // degrees, some 2 degrees a line. It comes before the marks so that they lie on top of it.
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
      const float a = platform::Lerp(scale.red_from, scale.top, static_cast<float>(i) / steps) / scale.top;
      const float b = platform::Lerp(scale.red_from, scale.top, static_cast<float>(i + 1) / steps) / scale.top;
      kit::Draw(picture,
                kit::Line(centre + Direction(a) * (outer - 0.05f * s), centre + Direction(b) * (outer - 0.05f * s),
                          0.06f * s),
                kit::Solid(red));
    }
  }
  for (float v = 0.0f; v <= scale.top + 1e-3f; v += scale.minor) {
    // The small shift before fmod catches a value a hair under a multiple, which would otherwise
    // leave nearly a whole step as remainder and count as a short mark.
    const bool major = std::fmod(v + 1e-3f, scale.major) < 2e-3f;
    const glm::vec2 d = Direction(v / scale.top);
    const float length = (major ? 0.12f : 0.06f) * half;
    // Without the second test a red_from of -1 would turn every mark red.
    kit::Draw(picture, kit::Line(centre + d * (outer - length), centre + d * outer, major ? 0.022f * s : 0.012f * s),
              kit::Solid(v >= scale.red_from && scale.red_from >= 0.0f ? red : marks));
  }
  for (float v = 0.0f; v <= scale.top + 1e-3f; v += scale.labelled) {
    const glm::vec2 d = Direction(v / scale.top);
    const int figure = static_cast<int>(std::lround(v / scale.label_unit));
    // Figures from 100 up are drawn smaller to fit three digits: at size 256, 100 is about 58
    // pixels wide instead of 74.
    const float height = (figure >= 100 ? 0.095f : 0.12f) * s;
    DrawNumber(picture, figure, centre + d * (0.58f * half), height, marks);
  }
  kit::Draw(picture, kit::Ring(centre, half - 2.0f, 0.02f * s), kit::Solid({0.6f, 0.62f, 0.66f, 1}));
  return picture;
}

}  // namespace talvyn::content
