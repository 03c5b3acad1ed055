/*
 * Paints the plants' textures in code, mostly by stamping filled ellipses: Blade is a row of them
 * and LeafSpray a cloud. A stamp replaces the pixels under it without blending, so whatever is
 * drawn later lies in front. y = 0 is the plant's foot or the tier's rim. Painters that need
 * chance seed their own generator from the plant's name and a salt of their own, so one painter's
 * draws do not shift another's; within a painter, an added or moved draw changes everything after
 * it.
 */
#include "content/plants/plant_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "platform/math/noise.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Color32;

constexpr float kPi = 3.14159265f;

Color Shade(const Color& c, float k) {
  // Factors above 1 are allowed and level off at full brightness: 0.95 at 1.15 becomes 1.
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), 1};
}
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color32 Opaque(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// Seeds from the plant's name, so every plant looks the same on every run and unlike its neighbours.
std::mt19937 RandomFor(const PlantLook& look, std::uint32_t salt) {
  // An FNV-1a hash with the salt mixed into its start value. Unsigned arithmetic wraps as the hash
  // needs, and the cast keeps the result the same whether char is signed or not.
  std::uint32_t h = 2166136261u ^ salt;
  for (char c : look.name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return std::mt19937(h);
}
float Uniform(std::mt19937& random, float min, float max) {
  return std::uniform_real_distribution<float>(min, max)(random);
}

// Fills the rotated ellipse with `colour`, in pixels.
void Ellipse(kit::Picture& p, glm::vec2 centre, glm::vec2 radii, float radians, const Color& colour) {
  // The longer radius bounds the ellipse at any angle, so the box need not follow the rotation.
  // Stamps may hang over the edge, as pixels outside the picture are skipped.
  const float reach = std::max(radii.x, radii.y);
  const float c = std::cos(radians), s = std::sin(radians);
  const Color32 paint = Opaque(colour);
  for (int y = static_cast<int>(centre.y - reach); y <= static_cast<int>(centre.y + reach) + 1; ++y) {
    for (int x = static_cast<int>(centre.x - reach); x <= static_cast<int>(centre.x + reach) + 1; ++x) {
      if (!p.Contains(x, y)) continue;
      const glm::vec2 d{x + 0.5f - centre.x, y + 0.5f - centre.y};
      // Turns the pixel centre's offset back by the angle and scales it to a unit circle, so both
      // radii must be above zero. With radii 3 and 1 and no turn, an offset of (2, 0.5) gives 0.44
      // + 0.25 = 0.69, which is inside.
      const glm::vec2 local{(d.x * c + d.y * s) / radii.x, (-d.x * s + d.y * c) / radii.y};
      if (glm::dot(local, local) <= 1) p.At(x, y) = paint;
    }
  }
}

// A blade from `foot` along a bending curve, `width` px at the foot narrowing to nothing at the tip.
void Blade(kit::Picture& p, glm::vec2 foot, glm::vec2 tip, float bend, float width, const Color& base,
           const Color& end) {
  const glm::vec2 along = tip - foot;
  const glm::vec2 side{along.y, -along.x};
  // About two stamps per pixel of length leave no gaps, and the + 2 keeps the divisor above zero
  // when foot and tip coincide.
  const int steps = static_cast<int>(glm::length(along)) * 2 + 2;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // The square keeps the foot straight and bends the end most. The drawn end lies bend times the
    // length to the side of `tip`: a blade 100 px tall with bend 0.1 ends 10 px to the right.
    const glm::vec2 at = foot + along * t + side * (bend * t * t);
    // The width serves as a radius, and the floor of half a pixel keeps Ellipse from dividing by
    // zero at the tip.
    const float r = std::max(0.5f, width * (1 - t));
    Ellipse(p, at, {r, r}, 0, Mix(base, end, t));
  }
}

void LeafSpray(kit::Picture& p, std::mt19937& random, glm::vec2 centre, glm::vec2 radii, int count, const Color& colour,
               float leaf_size) {
  for (int i = 0; i < count; ++i) {
    const float a = Uniform(random, 0, 2 * kPi);
    // The root spreads leaves evenly over the area; a plain draw would crowd them in the middle.
    const float r = std::sqrt(Uniform(random, 0, 1));
    const glm::vec2 at = centre + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y) * r;
    // Leaves low in the cluster and deep inside it lie in its own shade.
    const float height = (at.y - (centre.y - radii.y)) / (2 * radii.y);
    // Before the random part, a leaf at the top rim gets 1.0, one at the bottom rim 0.62 and one
    // in the middle 0.71.
    const float light = 0.62f + 0.38f * height + Uniform(random, -0.12f, 0.12f) - 0.1f * (1 - r);
    Ellipse(p, at, {leaf_size, leaf_size * 0.55f}, Uniform(random, 0, kPi), Shade(colour, light));
  }
}

}  // namespace

kit::Picture LeafClusterPicture(const PlantLook& look) {
  kit::Picture p(kLeafPictureSize, kLeafPictureSize);
  auto random = RandomFor(look, 1);
  const float half = kLeafPictureSize * 0.5f;
  const float leaf = look.kind == PlantKind::kBirch ? 3.2f : look.kind == PlantKind::kBush ? 3.6f : 4.2f;
  for (int puff = 0; puff < 5; ++puff) {
    // Braces draw x before y, an order the language fixes. Leaves reach at most 18 + 36 + 4.2 =
    // 58.2 px from the middle, and anything past the edge is cut off.
    const glm::vec2 centre{half + Uniform(random, -18, 18), half + Uniform(random, -18, 18)};
    LeafSpray(p, random, centre, {Uniform(random, 26, 36), Uniform(random, 24, 32)}, 130, look.foliage, leaf);
  }
  // The bark colour doubles as the sign for berries: red 0.80 passes, the grey bark's 0.38 does
  // not. They come last so that they lie on the leaves.
  if (look.kind == PlantKind::kBush && look.bark.r > 0.6f) {  // berries
    for (int i = 0; i < 26; ++i) {
      Ellipse(p, {Uniform(random, 24, 104), Uniform(random, 24, 104)}, {2.2f, 2.2f}, 0, look.bark);
    }
  }
  return p;
}

kit::Picture NeedlesPicture(const PlantLook& look) {
  constexpr int kWidth = 128, kHeight = 64;
  kit::Picture p(kWidth, kHeight);
  auto random = RandomFor(look, 2);
  // v = 0 is the tier's rim, v = 1 its top: sprays of needles hang from the top down to a ragged rim.
  for (int i = 0; i < 210; ++i) {
    const float x = Uniform(random, 0, kWidth);
    // Tops range from 35 to 70 px in a picture 64 px high, so some sprays are cut by the upper
    // edge and leave no even line there.
    const float top = Uniform(random, kHeight * 0.55f, kHeight * 1.1f);
    const float foot = Uniform(random, 0, kHeight * 0.3f);
    // Needles hanging down to the rim can be the brightest, up to 1.1, while those ending at 19 px
    // stay within about 1.01.
    const float light = 0.6f + 0.5f * Uniform(random, 0, 1) * (0.4f + 0.6f * (1 - foot / kHeight));
    Blade(p, {x, top}, {x + Uniform(random, -10, 10), foot}, Uniform(random, -0.15f, 0.15f), 3.2f,
          Shade(look.foliage, light * 0.8f), Shade(look.foliage, light * 1.15f));
  }
  return p;
}

kit::Picture BarkPicture(const PlantLook& look) {
  constexpr int kWidth = 32, kHeight = 128;
  kit::Picture p(kWidth, kHeight);
  const bool birch = look.kind == PlantKind::kBirch;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The noise changes 7.5 times faster across than along, which draws the grain out up the
      // trunk.
      const float grain = platform::PerlinNoise(x * 0.45f, y * 0.06f);
      float k = 0.85f + 0.3f * grain;
      if (birch) {
        // Here the stretch is the other way, across the trunk, and where the noise is high a dark
        // dash replaces the grain.
        const float dash = platform::PerlinNoise(x * 0.12f + 3.1f, y * 0.55f);
        if (dash > 0.38f) k = 0.18f;
      }
      p.At(x, y) = Opaque(Shade(look.bark, k));
    }
  }
  return p;
}

kit::Picture TuftPicture(const PlantLook& look) {
  constexpr int kSize = 128;
  kit::Picture p(kSize, kSize);
  auto random = RandomFor(look, 3);
  // A flower's foliage colour belongs to its petals, so stems and blades take a fixed green.
  const Color green = look.kind == PlantKind::kFlower || look.kind == PlantKind::kSunflower
                          ? Color{0.34f, 0.52f, 0.20f, 1}
                          : look.foliage;
  switch (look.kind) {
    case PlantKind::kBush:
      // The cluster seeds its own generator, so a bush gets the very picture LeafClusterPicture
      // gives for it.
      return LeafClusterPicture(look);
    case PlantKind::kFern:
      for (int i = 0; i < look.parts; ++i) {
        // Spreads the fronds evenly from -1.1 to 1.1 radians: with 7 parts the fourth stands
        // upright. A single part would divide by zero.
        const float a = (static_cast<float>(i) / (look.parts - 1) - 0.5f) * 2.2f;
        const glm::vec2 foot{kSize * 0.5f, 2};
        const glm::vec2 tip = foot + glm::vec2(std::sin(a) * 58, std::cos(a) * 100 * (0.75f + 0.25f * std::cos(a)));
        for (int leaflet = 1; leaflet < 14; ++leaflet) {
          const float t = leaflet / 14.0f;
          const glm::vec2 at = foot + (tip - foot) * t;
          // Leaflets shorten from 16 px near the foot to 4 px near the tip; the stalk is drawn
          // after them to cover their inner ends.
          const float len = 14 * (1 - t) + 3;
          Ellipse(p, at + glm::vec2(len * 0.5f, 0), {len * 0.55f, 2.2f}, 0.35f, Shade(green, 0.8f + 0.4f * t));
          Ellipse(p, at - glm::vec2(len * 0.5f, 0), {len * 0.55f, 2.2f}, -0.35f, Shade(green, 0.8f + 0.4f * t));
        }
        Blade(p, foot, tip, 0, 1.6f, Shade(green, 0.7f), green);
      }
      return p;
    case PlantKind::kSunflower: {
      Blade(p, {kSize * 0.5f, 0}, {kSize * 0.52f, kSize * 0.78f}, 0.02f, 3.5f, Shade(green, 0.7f), green);
      for (int i = 0; i < 4; ++i) {
        const float y = 22.0f + i * 15.0f;
        const float side = i % 2 ? 1.0f : -1.0f;
        Ellipse(p, {kSize * 0.5f + side * 15, y}, {15, 7}, side * 0.5f, Shade(green, 0.85f + 0.08f * i));
      }
      const glm::vec2 head{kSize * 0.53f, kSize * 0.8f};
      for (int i = 0; i < 18; ++i) {
        // Petals stand 20 degrees apart with their long axis pointing outwards. They begin 8 px
        // from the middle, so the disc of radius 12 drawn last hides their inner ends.
        const float a = i * 2 * kPi / 18;
        Ellipse(p, head + glm::vec2(std::cos(a), std::sin(a)) * 17.0f, {9, 4}, a,
                Shade(look.foliage, 0.9f + 0.1f * (i % 2)));
      }
      Ellipse(p, head, {12, 12}, 0, {0.36f, 0.22f, 0.10f, 1});
      return p;
    }
    default:
      break;
  }
  // Grass, flowers and reeds: blades fanning from the foot.
  const bool reed = look.kind == PlantKind::kReed;
  // Three blades for each part: grass1 with 14 parts gets 42.
  for (int i = 0; i < look.parts * 3; ++i) {
    const float lean = Uniform(random, -0.5f, 0.5f);
    const float tall = Uniform(random, 0.55f, 1.0f) * (kSize - 4);
    const glm::vec2 foot{kSize * 0.5f + Uniform(random, -22, 22), 0};
    const glm::vec2 tip = foot + glm::vec2(lean * tall * 0.6f, tall);
    const float light = Uniform(random, 0.8f, 1.15f);
    Blade(p, foot, tip, Uniform(random, -0.2f, 0.2f), reed ? 2.8f : 3.0f, Shade(green, light * 0.6f),
          Shade(green, light * 1.12f));
    if (reed && i % 4 == 0) {
      // The head's long axis is its local y, which Ellipse turns to (-sin, cos); this angle makes
      // that the direction from foot to tip.
      Ellipse(p, foot + (tip - foot) * 0.85f, {3.2f, 10}, std::atan2(-(tip - foot).x, (tip - foot).y), look.bark);
    }
  }
  // Flowers are painted after the blades so that the heads stay in view, each with its stem first,
  // then six petals, then the centre.
  if (look.kind == PlantKind::kFlower) {
    for (int i = 0; i < look.parts; ++i) {
      const glm::vec2 head{kSize * 0.5f + Uniform(random, -36, 36), Uniform(random, kSize * 0.55f, kSize * 0.95f)};
      Blade(p, {head.x + Uniform(random, -6, 6), 0}, head, 0.02f, 1.3f, Shade(green, 0.7f), green);
      for (int petal = 0; petal < 6; ++petal) {
        const float a = petal * kPi / 3;
        Ellipse(p, head + glm::vec2(std::cos(a), std::sin(a)) * 3.5f, {3.5f, 2.0f}, a, look.foliage);
      }
      Ellipse(p, head, {2, 2}, 0, {0.98f, 0.80f, 0.15f, 1});
    }
  }
  return p;
}

kit::Picture FarTreePicture(const PlantLook& look) {
  constexpr int kWidth = 64, kHeight = 128;
  kit::Picture p(kWidth, kHeight);
  auto random = RandomFor(look, 4);
  // One scale for both axes keeps the tree's proportions. fir1 is limited by its height, at 14.2
  // px per metre; tree3, 10 m wide, by its width at 6.4, so its 15 m take 96 of the 128 px.
  const float px_per_m = std::min(kHeight / look.height, kWidth / look.width);
  const float cx = kWidth * 0.5f;
  // The lower limit keeps a thin trunk from vanishing at this size.
  const float trunk_w = std::max(1.5f, 0.025f * look.height * px_per_m);
  Blade(p, {cx, 0}, {cx, look.height * px_per_m * 0.92f}, 0, trunk_w, Shade(look.bark, 0.8f), look.bark);
  const float crown_foot = look.crownStart * look.height * px_per_m;
  const float top = look.height * px_per_m;
  if (look.kind == PlantKind::kSpruce || look.kind == PlantKind::kPine) {
    for (int i = 0; i < look.parts * 45; ++i) {
      const float t = Uniform(random, 0, 1);
      const float y = crown_foot + (top - crown_foot) * t;
      // The half width falls to nothing at the top, giving a pointed outline; as heights are drawn
      // evenly, the dabs lie closer together towards the tip.
      const float half = (1 - t) * 0.5f * look.width * px_per_m * (look.kind == PlantKind::kPine ? 0.9f : 1.0f);
      const float x = cx + Uniform(random, -half, half);
      // Brightens from 0.75 at the left edge to nearly 1.10 at the right; the + 1 keeps the
      // divisor above zero at the tip.
      const float light = 0.75f + 0.35f * (x - cx + half) / (2 * half + 1);
      Ellipse(p, {x, y}, {4.0f, 2.4f}, Uniform(random, -0.4f, 0.4f), Shade(look.foliage, light * 1.1f));
    }
  } else {
    const glm::vec2 centre{cx, (crown_foot + top) * 0.5f};
    const glm::vec2 radii{0.5f * look.width * px_per_m, 0.5f * (top - crown_foot)};
    // The factor 1.12 makes up for part of the shade that LeafSpray puts on low and inner leaves.
    LeafSpray(p, random, centre, radii, 700, Shade(look.foliage, 1.12f), 2.4f);
  }
  return p;
}

}  // namespace talvyn::content
