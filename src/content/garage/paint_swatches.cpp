/*
 * Draws the style pictures pixel by pixel in plain code, without the renderer. StyleSwatch turns
 * each pixel into a point on a unit ball seen from straight ahead and passes its normal to
 * ShadeCoat, which reads the example material's colours and combines diffuse light, the mirrored
 * Surroundings and a sun highlight. Glass is then blended over a checkerboard, while neon skips
 * the ball and is drawn by NeonAt.
 */
#include "content/garage/paint_swatches.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"

namespace talvyn::content {

namespace {

using glm::vec3;
using platform::Color;

vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
float Brightness(vec3 c) { return glm::dot(c, vec3(0.3f, 0.5f, 0.2f)); }

const vec3 kSun = glm::normalize(vec3(-0.5f, 0.75f, 0.6f));

// What a ball mirrors: a bright sky over a grey horizon and a dark floor; the duo coat sees a warm sky over a
// blue band instead.
vec3 Surroundings(vec3 direction, bool duo) {
  const vec3 top = duo ? vec3(1, 0.85f, 0.6f) : vec3(0.95f, 0.96f, 1);
  const vec3 horizon = duo ? vec3(0.3f, 0.5f, 0.9f) : vec3(0.45f, 0.48f, 0.52f);
  const vec3 floor = duo ? vec3(0.15f, 0.1f, 0.2f) : vec3(0.12f, 0.12f, 0.14f);
  const float up = direction.y;
  // The root makes the colour leave the horizon quickly: at a height of 0.25 it is already half
  // sky. The direction must be of unit length.
  return glm::mix(horizon, up >= 0 ? top : floor, std::sqrt(std::abs(up)));
}

struct Coat {
  const platform::Material& m;
  PaintType type;

  Color Get(const char* name) const { return m.GetColor(name); }
  float Shininess() const { return std::max(m.GetFloat("_Shininess"), 1.0f); }
};

vec3 ShadeCoat(const Coat& coat, vec3 n, vec3 to_eye) {
  const float facing = std::clamp(glm::dot(n, to_eye), 0.0f, 1.0f);
  // Schlick's approximation: 0.04 seen head on, rising to 1 at the rim.
  const float fresnel = 0.04f + 0.96f * std::pow(1 - facing, 5.0f);
  const float diffuse = 0.3f + 0.7f * std::max(glm::dot(n, kSun), 0.0f);
  vec3 base;
  switch (coat.type) {
    case PaintType::ctColorShift:
    case PaintType::ctShiftMatte: {
      // Runs from 0 at the centre to 1 at the rim. The two blends overlap between 0.45 and 0.55,
      // so the first colour passes into the second and the second into the third without a hard
      // band.
      const float turn = 1 - facing;
      base = glm::mix(glm::mix(Rgb(coat.Get("_HighlightColor")), Rgb(coat.Get("_HighlightColor2")),
                               glm::smoothstep(0.0f, 0.55f, turn)),
                      Rgb(coat.Get("_HighlightColor3")), glm::smoothstep(0.45f, 1.0f, turn));
      break;
    }
    case PaintType::ctCandy: {
      const vec3 tint = Rgb(coat.Get("_Color"));
      base = glm::mix(tint * tint, Rgb(coat.Get("_SpecColor")) * tint * 1.4f, std::pow(1 - facing, 2.0f));
      break;
    }
    default:
      base = Rgb(coat.Get("_Color"));
  }
  vec3 color = base * diffuse;
  // Shininess up to 4 counts as matte and from 60 as full gloss; 32 gives 0.5.
  const float gloss = glm::smoothstep(4.0f, 60.0f, coat.Shininess());
  const Color reflection = coat.Get("_Reflection");
  const vec3 mirrored = glm::normalize(glm::mix(n, glm::reflect(-to_eye, n), 0.35f + 0.65f * gloss));
  const float strength = coat.type == PaintType::ctGlass || coat.type == PaintType::ctGlassMatte
                             ? 0.25f + 0.35f * reflection.a
                             : reflection.a;
  const float bright = Brightness(Rgb(reflection));
  // A bright, glossy reflection mirrors fully at every angle, a dimmer one mostly at the rim. With
  // full gloss and brightness 0.5 the centre gets 0.232 + 0.768 * 0.0625 = 0.28.
  const float sheen =
      glm::mix(0.2f + 0.8f * fresnel * glm::mix(0.5f, 1.0f, gloss), 1.0f, std::pow(bright, 4.0f) * gloss);
  const float mirror = std::clamp(bright * strength * sheen, 0.0f, 1.0f);
  // Brightness already counts in mirror, so it is divided out of the colour here; the floor of
  // 0.05 prevents a division by zero for black.
  const vec3 around = Surroundings(mirrored, coat.type == PaintType::ctDuo) * Rgb(reflection) /
                      std::max(Brightness(Rgb(reflection)), 0.05f);
  color = glm::mix(color, around, mirror);
  const Color spec = coat.Get("_SpecColor");
  const float shininess = coat.Shininess() * (coat.type == PaintType::ctCandy ? 2.0f : 1.0f);
  const vec3 half = glm::normalize(kSun + to_eye);
  color +=
      Rgb(spec) * spec.a * glm::mix(0.35f, 1.0f, gloss) * std::pow(std::max(glm::dot(n, half), 0.0f), shininess) * 1.5f;
  return color;
}

// A glowing tube across the picture, its light fading into the dark around it.
Color NeonAt(const platform::Material& m, float x, float y) {
  const vec3 glow = Rgb(m.GetColor("_Color"));
  const float d = std::abs(y - 0.5f * std::sin(x * 2.2f) * 0.3f);
  const float core = glm::smoothstep(0.09f, 0.03f, d);
  const float halo = std::exp(-d * d * 18.0f) * 0.8f;
  const vec3 c = glm::min(glow * (halo + core) + vec3(core * 0.6f), vec3(1));
  return {c.x, c.y, c.z, std::clamp(halo + core, 0.0f, 1.0f)};
}

// Light and dark squares behind a glass ball, so its tint shows.
vec3 Checker(float x, float y) {
  // Adding 4 maps -1..1 onto 0..8, which gives eight squares a side and keeps the remainder from
  // going negative.
  const bool light = (static_cast<int>(std::floor(x * 4 + 4)) + static_cast<int>(std::floor(y * 4 + 4))) % 2 == 0;
  return light ? vec3(0.85f) : vec3(0.45f);
}

}  // namespace

kit::Picture StyleSwatch(const platform::Material& example, PaintType type, int size) {
  kit::Picture picture(size, size);
  const bool glass = type == PaintType::ctGlass || type == PaintType::ctGlassMatte;
  const Coat coat{example, type};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const float x = (px + 0.5f) / size * 2 - 1, y = (py + 0.5f) / size * 2 - 1;
      Color out;
      if (type == PaintType::ctNeon) {
        out = NeonAt(example, x, y);
      } else {
        const float r2 = x * x + y * y;
        const float edge = std::clamp((1 - std::sqrt(r2)) * size * 0.5f, 0.0f, 1.0f);  // a pixel of smoothing
        const float z = std::sqrt(std::max(1 - r2, 0.0f));
        // Corner pixels lie outside the ball, where z is 0; the small minimum keeps the normal
        // turned towards the eye.
        vec3 c = ShadeCoat(coat, glm::normalize(vec3(x, y, std::max(z, 0.001f))), vec3(0, 0, 1));
        float alpha = edge;
        if (glass) {
          // Seen through: the tint covers the squares by its darkness, more at the rim.
          const float cover =
              std::clamp(0.12f + 0.78f * example.GetColor("_Reflection").a + 0.4f * (1 - z), 0.0f, 1.0f);
          c = glm::mix(Checker(x, y), c, cover);
          alpha = std::max(edge, 0.0f);
        }
        // The highlight is added on top and can pass 1, so the colour is clamped before the
        // conversion to bytes.
        c = glm::clamp(c, vec3(0), vec3(1));
        out = {c.x, c.y, c.z, alpha};
      }
      picture.At(px, py) = platform::ToColor32(out);
    }
  }
  return picture;
}

}  // namespace talvyn::content
