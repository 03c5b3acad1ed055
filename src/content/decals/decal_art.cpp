#include "content/decals/decal_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "content/traffic/plate_glyphs.h"

namespace talvyn::content {

namespace {

constexpr float kLetterAdvance = 0.78f;  // of the letters' height, from one letter to the next
constexpr float kLetterWidth = 0.62f;    // of the height: the glyphs' unit box is squeezed to this

// The flame tongues: where each stands across the band (share of its height), its reach (share of the
// longest) and its thickness at the root (share of the band's height).
struct Tongue {
  float centre, reach, width, wave;
};
constexpr std::array<Tongue, 6> kTongues{{
    {0.18f, 0.62f, 0.22f, 0.3f},
    {0.38f, 1.0f, 0.26f, 1.7f},
    {0.55f, 0.74f, 0.2f, 2.9f},
    {0.72f, 0.9f, 0.24f, 4.1f},
    {0.88f, 0.55f, 0.18f, 5.3f},
    {0.3f, 0.42f, 0.16f, 0.9f},
}};
constexpr float kFlameRoot = 0.12f;  // of the reach: the solid fire the tongues rise from

}  // namespace

float LetteringWidth(std::string_view text, float height) {
  if (text.empty()) return 0;
  return height * (kLetterAdvance * static_cast<float>(text.size() - 1) + kLetterWidth);
}

kit::Shape Lettering(std::string_view text, glm::vec2 origin, float height, float thickness) {
  std::optional<kit::Shape> all;
  const float inset = 0.5f * thickness;  // the strokes' round ends stay inside the letter box
  const glm::vec2 box{height * kLetterWidth - thickness, height - thickness};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const glm::vec2 corner = origin + glm::vec2(height * kLetterAdvance * static_cast<float>(i) + inset, inset);
    for (const Stroke& stroke : PlateGlyph(text[i])) {
      for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
        kit::Shape line = kit::Line(corner + stroke[k] * box, corner + stroke[k + 1] * box, thickness);
        all = all ? kit::Union(std::move(*all), std::move(line)) : std::move(line);
      }
    }
  }
  // Nothing to draw: a shape that covers nothing.
  return all ? std::move(*all) : kit::Shape{[](glm::vec2) { return 1e9f; }, {origin, origin}};
}

kit::Shape Blade(glm::vec2 from, glm::vec2 to, float width, float bend) {
  constexpr int kSteps = 14;
  const glm::vec2 along = to - from;
  const glm::vec2 across = glm::vec2(-along.y, along.x);
  std::vector<glm::vec2> upper, lower;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const glm::vec2 spine = from + t * along + across * (bend * 4 * t * (1 - t));
    // Thick behind its middle, drawn to a point at both ends, the front one sharper.
    const float half = 0.5f * width * std::pow(std::sin(3.14159265f * std::pow(t, 0.7f)), 0.8f);
    const glm::vec2 side = glm::length(across) > 0 ? glm::normalize(across) * half : glm::vec2(0);
    upper.push_back(spine + side);
    lower.push_back(spine - side);
  }
  std::vector<glm::vec2> outline(upper.begin(), upper.end());
  outline.insert(outline.end(), lower.rbegin(), lower.rend());
  return kit::Polygon(std::move(outline));
}

float FlameDepth(glm::vec2 p, float height, float reach) {
  if (p.x < 0 || p.y < 0 || p.y > height || reach <= 0) return -1e3f;
  float depth = -1e3f;
  const float root = kFlameRoot * reach;
  if (p.x < root) depth = std::min({root - p.x, p.y, height - p.y});
  for (const Tongue& tongue : kTongues) {
    const float length = tongue.reach * reach;
    const float t = p.x / length;
    if (t >= 1) continue;
    // Each tongue waves up and down as it goes and narrows to a point.
    const float centre = height * (tongue.centre + 0.06f * std::sin(7 * t + tongue.wave) * t);
    const float half = 0.5f * height * tongue.width * std::pow(1 - t, 0.75f);
    depth = std::max(depth, std::min(half - std::abs(p.y - centre), (1 - t) * length));
  }
  return depth;
}

platform::Color FlameColour(float share) {
  const platform::Color yellow{1.0f, 0.88f, 0.22f, 1}, orange{1.0f, 0.48f, 0.06f, 1}, red{0.82f, 0.08f, 0.04f, 1};
  share = std::clamp(share, 0.0f, 1.0f);
  return share < 0.45f ? platform::Lerp(yellow, orange, share / 0.45f)
                       : platform::Lerp(orange, red, (share - 0.45f) / 0.55f);
}

float Coverage(float distance, float texel) { return std::clamp(0.5f - distance / std::max(texel, 1e-6f), 0.0f, 1.0f); }

}  // namespace talvyn::content
