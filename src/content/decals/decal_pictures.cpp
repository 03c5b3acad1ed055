/*
 * Paints the decal sets' masks and registers them, along with the car liveries, as textures in the
 * world's resources. Most designs are written as a depth function that PaintMask turns into grey
 * and alpha; the star is drawn from shapes instead. Designs are laid out in shares of the width
 * and height that SizeOf gives for a place. What gets registered is a function that paints,
 * holding its own copies of the names and settings it needs. A set's name links its entry in
 * DecalSets, its branch in DecalSetPicture and its texture path, so the three must agree.
 */
#include "content/decals/decal_pictures.h"

#include <fmt/format.h>

#include <cmath>

#include "content/decals/body_livery.h"
#include "content/decals/decal_art.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "garage/decals/upgrade_decal.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Color;

constexpr Color kLight{1, 1, 1, 1}, kDark{0, 0, 0, 1};
constexpr const char* kPlaces[] = {"top", "sides", "front", "back"};

// Pixels of each place's picture: the sides are long bands, the ends short ones, the top nearly square.
glm::ivec2 SizeOf(std::string_view place) {
  if (place == "sides") return {1024, 128};
  if (place == "front" || place == "back") return {512, 128};
  return {256, 320};
}

// Paints a mask pixel by pixel: `depth` is how far inside the design a pixel lies (px, negative outside),
// `shade` its grey inside (1 shows the first colour).
template <class Depth, class Shade>
void PaintMask(kit::Picture& picture, Depth depth, Shade shade, float outline) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      const float d = depth(p);
      // Depth is positive inside, so it is negated into a signed distance. Taking `outline` off
      // widens the shape by that many pixels: with an outline of 3, a pixel 2 px outside the
      // design gets edge 1 and inside 0, which makes it opaque black.
      const float edge = Coverage(-d - outline, 1), inside = Coverage(-d, 1);
      const float grey = inside * shade(p);
      const float alpha = std::max(edge, inside);
      picture.At(x, y) = platform::ToColor32({grey, grey, grey, alpha});
    }
  }
}

kit::Picture Flames(std::string_view place) {
  const glm::ivec2 size = SizeOf(place);
  kit::Picture picture(size.x, size.y);
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  if (place == "top") {
    // From the nose (the picture's top) back over the panel, up each half.
    const auto depth = [&](glm::vec2 p) {
      return FlameDepth({h - p.y, std::abs(p.x - 0.5f * w) + 0.1f * w}, 0.5f * w, 0.9f * h);
    };
    PaintMask(
        picture, depth, [&](glm::vec2 p) { return 1 - 0.8f * (h - p.y) / h; }, 3);
    return picture;
  }
  // The bands run from the tail (left) to the nose (right); the nose and tail pictures lick up from below.
  const bool band = place == "sides";
  const float reach = band ? 0.75f * w : 0.9f * h;
  // FlameDepth licks along its x, so the pixel is turned to suit: the sides measure from the right
  // edge, the ends from the bottom with the picture's width as the band.
  const auto depth = [&](glm::vec2 p) {
    return band ? FlameDepth({w - p.x, p.y}, h, reach) : FlameDepth({p.y, p.x}, w, reach);
  };
  // Fades from 1 at the root to 0.15 at `reach`. On the sides it drops below 0 past the longest
  // tips, where PaintMask multiplies it by a coverage of 0.
  const auto shade = [&](glm::vec2 p) { return 1 - 0.85f * (band ? (w - p.x) : p.y) / reach; };
  PaintMask(picture, depth, shade, 3);
  return picture;
}

kit::Picture Stripes(std::string_view place) {
  const glm::ivec2 size = SizeOf(place);
  kit::Picture picture(size.x, size.y);
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  if (place == "sides") {
    // The smaller of two depths is the depth in their overlap: a stripe 23 px wide centred 28 px
    // up, cut off short of the tail at 82 px.
    const auto depth = [&](glm::vec2 p) { return std::min(0.09f * h - std::abs(p.y - 0.22f * h), p.x - 0.08f * w); };
    PaintMask(
        picture, depth, [](glm::vec2) { return 1.0f; }, 3);
    return picture;
  }
  // Two stripes along the car a little apart: vertical in every picture but the sides'.
  const float stripe = 0.16f * w, gap = 0.05f * w;
  // Folding x about the middle draws both stripes with one formula. On the top picture (w = 256)
  // each runs from 6.4 to 47.4 px off the centre line.
  const auto depth = [&](glm::vec2 p) {
    const float x = std::abs(p.x - 0.5f * w);
    return 0.5f * stripe - std::abs(x - (0.5f * gap + 0.5f * stripe));
  };
  // The outline grows with the width, unlike the fixed 3 px elsewhere. On the top it takes 4.6 px
  // from each side of the 12.8 px gap, so a clear slit of about 3.6 px stays between the stripes.
  PaintMask(
      picture, depth, [](glm::vec2) { return 1.0f; }, 0.018f * w);
  return picture;
}

kit::Picture Tribal(std::string_view place) {
  const glm::ivec2 size = SizeOf(place);
  kit::Picture picture(size.x, size.y);
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  kit::Shape blades;
  if (place == "sides") {
    blades = kit::Union(kit::Union(Blade({0.95f * w, 0.55f * h}, {0.05f * w, 0.35f * h}, 0.55f * h, 0.04f),
                                   Blade({0.75f * w, 0.75f * h}, {0.4f * w, 0.95f * h}, 0.25f * h, -0.05f)),
                        Blade({0.6f * w, 0.35f * h}, {0.25f * w, 0.08f * h}, 0.22f * h, 0.06f));
  } else if (place == "top") {
    const glm::vec2 c{0.5f * w, 0.55f * h};
    // The outer two mirror each other, so their bends have opposite signs; changing one means
    // changing both.
    blades = kit::Union(kit::Union(Blade({c.x, 0.95f * h}, {c.x - 0.3f * w, 0.1f * h}, 0.2f * w, 0.12f),
                                   Blade({c.x, 0.95f * h}, {c.x + 0.3f * w, 0.1f * h}, 0.2f * w, -0.12f)),
                        Blade({c.x, 0.7f * h}, {c.x, 0.2f * h}, 0.12f * w, 0.0f));
  } else {
    blades = kit::Union(Blade({0.5f * w, 0.85f * h}, {0.1f * w, 0.2f * h}, 0.35f * h, 0.1f),
                        Blade({0.5f * w, 0.85f * h}, {0.9f * w, 0.2f * h}, 0.35f * h, -0.1f));
  }
  // A shape's distance is negative inside, the reverse of the depth PaintMask wants.
  PaintMask(
      picture, [&](glm::vec2 p) { return -blades.distance(p); }, [](glm::vec2) { return 1.0f; }, 3);
  return picture;
}

constexpr int kStarSize = 256;

// A five-pointed star in a ringed roundel.
kit::Picture Star() {
  constexpr int kSize = kStarSize;
  kit::Picture picture(kSize, kSize);
  const glm::vec2 c{0.5f * kSize, 0.5f * kSize};
  std::vector<glm::vec2> points;
  // Ten corners 36 degrees apart, starting at 90, alternate between tip and notch: i = 0 lies 110
  // px from the centre, i = 1 at 126 degrees only 49 px.
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    const float r = (i % 2 ? 0.19f : 0.43f) * kSize;
    points.push_back(c + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  const kit::Shape star = kit::Polygon(points);
  const kit::Shape disc = kit::Circle(c, 0.48f * kSize);
  const kit::Shape ring = kit::Ring(c, 0.44f * kSize, 0.02f * kSize);
  // Clears to transparent first, so the corners outside the disc stay see-through; the disc must
  // come next or it would cover the ring and star.
  kit::Fill(picture, kit::Solid({0, 0, 0, 0}), kit::Blend::kReplace);
  kit::Draw(picture, disc, kit::Solid(kDark));
  kit::Draw(picture, ring, kit::Solid(kLight));
  kit::Draw(picture, star, kit::Solid(kLight));
  return picture;
}

}  // namespace

const std::vector<DecalSet>& DecalSets() {
  static const std::vector<DecalSet> sets = {
      {"flames", false, {1.0f, 0.86f, 0.2f, 1}, {0.8f, 0.07f, 0.03f, 1}},
      {"stripes", false, {0.96f, 0.96f, 0.94f, 1}, {0.05f, 0.05f, 0.06f, 1}},
      {"tribal", false, {0.05f, 0.05f, 0.06f, 1}, {0.78f, 0.79f, 0.8f, 1}},
      {"star", true, {0.96f, 0.96f, 0.94f, 1}, {0.1f, 0.2f, 0.55f, 1}},
  };
  return sets;
}

// Must give the same size as the picture DecalSetPicture paints; the star is square whatever the
// place.
glm::vec2 DecalSetPictureSize(std::string_view name, std::string_view place) {
  return name == "star" ? glm::vec2(kStarSize) : glm::vec2(SizeOf(place));
}

kit::Picture DecalSetPicture(std::string_view name, std::string_view place) {
  if (name == "flames") return Flames(place);
  if (name == "stripes") return Stripes(place);
  if (name == "tribal") return Tribal(place);
  if (name == "star") return Star();
  // An unknown name gives a single blank pixel, not an error.
  return kit::Picture(1, 1);
}

void RegisterDecalPictures(platform::World& world) {
  platform::Resources& resources = world.resources();
  resources.AddAsset<platform::Texture>(std::string(UpgradeDecal::kEmptyPicture), [] {
    return kit::ToTexture(kit::Picture(4, 4), {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
  });
  for (const DecalSet& set : DecalSets()) {
    const std::string name = set.name;
    const auto add = [&](const std::string& place) {
      // `name` and `place` are copied because the painting function may outlive this loop. The
      // paths come out as "Decals/flames_top" or "Decals/star_all".
      resources.AddAsset<platform::Texture>(fmt::format("Decals/{}_{}", name, place), [name, place] {
        return kit::ToTexture(DecalSetPicture(name, place), {.wrap = platform::WrapMode::kClamp});
      });
    };
    if (set.one_picture) {
      add("all");
    } else {
      for (const char* place : kPlaces) add(place);
    }
  }
}

std::string RegisterCarLivery(platform::World& world, std::string_view car_name, int number, bool off_roader,
                              bool working_car, std::shared_ptr<const kit::BodyShape> shape) {
  const Livery livery = LiveryOf(car_name, off_roader, working_car);
  std::string name = std::string(LiveryName(livery)) + "_" + std::string(car_name);
  const std::string path = std::string(UpgradeDecal::kFolder) + name;
  platform::Resources& resources = world.resources();
  // The path holds the livery and car but not the number or shape, so later calls for the same car
  // keep the first call's picture. The function shares ownership of `shape`, which must not be
  // null, since painting dereferences it.
  if (!resources.HasAsset<platform::Texture>(path)) {
    resources.AddAsset<platform::Texture>(path, [shape = std::move(shape), livery, number] {
      return kit::ToTexture(PaintLivery(*shape, livery, number));
    });
  }
  return name;
}

}  // namespace talvyn::content
