#include "content/decals/body_livery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/decals/body_surface.h"
#include "content/decals/decal_art.h"
#include "platform/math/curve.h"

namespace talvyn::content {

namespace {

using platform::Color;

constexpr Color kWhite{0.96f, 0.96f, 0.94f, 1}, kInk{0.05f, 0.05f, 0.06f, 1};
constexpr Color kRaceRed{0.86f, 0.1f, 0.12f, 1}, kRaceBlue{0.08f, 0.22f, 0.62f, 1};
constexpr float kTexel = 0.008f;     // m: about what one texel covers on a car
constexpr float kOutline = 0.012f;   // m, the dark edge round light shapes
constexpr float kSideFacing = 0.3f;  // |normal.x| above this: the body's side, shoulders included
constexpr float kTopFacing = 0.45f;  // normal.y above this: bonnet, roof, boot

// What a design needs to know of the body beyond the point: where its side band runs.
struct Body {
  const kit::BodyShape& shape;
  float front, rear;
  float front_wheel, rear_wheel;  // z of the axles
  float wheel_top;                // m, the arches' tops

  float Sill(float z) const { return Along(shape.bottom, z); }
  float Belt(float z) const { return Along(shape.belt, z); }
  static float Along(const std::vector<glm::vec2>& line, float z) { return platform::EvaluateLinear(line, z); }
};

Body BodyOf(const kit::BodyShape& shape, const BodySurface& surface) {
  Body body{shape, surface.front(), surface.rear(), surface.front(), surface.rear(), 0};
  if (!shape.arches.empty()) {
    body.front_wheel = body.rear_wheel = shape.arches.front().z;
    for (const kit::WheelArch& arch : shape.arches) {
      body.front_wheel = std::max(body.front_wheel, arch.z);
      body.rear_wheel = std::min(body.rear_wheel, arch.z);
      body.wheel_top = std::max(body.wheel_top, arch.centre_height + arch.radius);
    }
  }
  return body;
}

// Lays `colour` over `below` where a shape covers it (straight alpha, as the pictures keep it).
void Lay(Color& below, const Color& colour, float coverage) {
  const float a = coverage * colour.a;
  if (a <= 0) return;
  const float kept = below.a * (1 - a);
  const float out = a + kept;
  below = {(colour.r * a + below.r * kept) / out, (colour.g * a + below.g * kept) / out,
           (colour.b * a + below.b * kept) / out, out};
}

// A shape drawn dark-edged: the edge, then the fill.
void LayOutlined(Color& at, const kit::Shape& shape, glm::vec2 p, const Color& fill, const Color& edge) {
  const kit::PixelBox& b = shape.bounds;
  const float reach = kOutline + kTexel;
  if (p.x < b.min.x - reach || p.y < b.min.y - reach || p.x > b.max.x + reach || p.y > b.max.y + reach) return;
  const float d = shape.distance(p);
  Lay(at, edge, Coverage(d - kOutline, kTexel));
  Lay(at, fill, Coverage(d, kTexel));
}

bool OnSide(const SurfacePoint& s) { return std::abs(s.normal.x) > kSideFacing; }
bool OnTop(const SurfacePoint& s) { return s.normal.y > kTopFacing; }

// --- The designs: each paints one point of the body. ---

void Stripes(Color& at, const SurfacePoint& s, const Body& body) {
  const glm::vec3& p = s.position;
  if (OnTop(s) || (!OnSide(s) && s.normal.y > -0.2f && p.y > body.Belt(p.z) - 0.1f)) {
    constexpr float kGap = 0.05f, kWidth = 0.13f;  // m from the middle, and each stripe's width
    const float x = std::abs(p.x);
    const float d = std::abs(x - (kGap + 0.5f * kWidth)) - 0.5f * kWidth;
    Lay(at, kInk, Coverage(d - kOutline, kTexel));
    Lay(at, kWhite, Coverage(d, kTexel));
  }
  if (OnSide(s)) {
    // A line along the sills between the arches, turning up in front of the rear wheel.
    const float sill = body.Sill(p.z) + 0.07f;
    const float start = body.rear_wheel + 0.55f, end = body.front_wheel - 0.45f;
    if (p.z > start - 0.3f && p.z < end) {
      float d = std::abs(p.y - sill) - 0.025f;
      d = std::max(d, std::max(start - p.z, p.z - end) - 0.0f);
      Lay(at, kWhite, Coverage(d, kTexel));
    }
  }
}

void Flames(Color& at, const SurfacePoint& s, const Body& body) {
  const glm::vec3& p = s.position;
  const float from_nose = body.front - p.z;
  const float reach = 0.62f * (body.front - body.rear);
  if (OnSide(s)) {
    const float sill = body.Sill(p.z) + 0.03f, belt = body.Belt(p.z) - 0.02f;
    const float depth = FlameDepth({from_nose - 0.05f, p.y - sill}, belt - sill, reach);
    Lay(at, Color{0.35f, 0.02f, 0.01f, 1}, Coverage(-depth - kOutline, kTexel));
    Lay(at, FlameColour(from_nose / reach), Coverage(-depth, kTexel));
  } else if (OnTop(s) && from_nose < 0.5f * reach) {
    // Over the bonnet the flames rise from the middle outwards on each half.
    constexpr float kAcross = 0.75f;  // m from the middle to the flames' outer edge
    const float depth = FlameDepth({from_nose - 0.02f, std::abs(p.x) + 0.1f}, kAcross, 0.55f * reach);
    Lay(at, Color{0.35f, 0.02f, 0.01f, 1}, Coverage(-depth - kOutline, kTexel));
    Lay(at, FlameColour(from_nose / (0.55f * reach)), Coverage(-depth, kTexel));
  }
}

// Blades fanning back from a knot over the front wheel, in the side's plane with z measured from the middle
// of the wheelbase and y from the sill.
kit::Shape TribalBlades(const Body& body) {
  const float wb = body.front_wheel - body.rear_wheel;
  const float mid = 0.5f * (body.front_wheel + body.rear_wheel);
  const float h = body.Belt(mid) - body.Sill(mid);
  const glm::vec2 knot{0.45f * wb, 0.5f * h};
  kit::Shape blades = Blade(knot, {-0.35f * wb, 0.9f * h}, 0.24f * h, 0.12f);
  blades = kit::Union(blades, Blade(knot, {-0.6f * wb, 0.42f * h}, 0.22f * h, -0.06f));
  blades = kit::Union(blades, Blade(knot, {-0.22f * wb, 0.06f * h}, 0.2f * h, -0.14f));
  blades = kit::Union(blades, Blade(knot + glm::vec2(0.04f * wb, 0), {0.08f * wb, 0.98f * h}, 0.14f * h, 0.25f));
  return kit::Union(blades, Blade({0.64f * wb, 0.46f * h}, {0.24f * wb, 0.03f * h}, 0.12f * h, -0.25f));
}

void Tribal(Color& at, const SurfacePoint& s, const Body& body, const kit::Shape& blades) {
  if (!OnSide(s)) return;
  const float mid = 0.5f * (body.front_wheel + body.rear_wheel);
  const glm::vec2 q{s.position.z - mid, s.position.y - body.Sill(mid)};
  const kit::PixelBox& b = blades.bounds;
  if (q.x < b.min.x - 0.05f || q.y < b.min.y - 0.05f || q.x > b.max.x + 0.05f || q.y > b.max.y + 0.05f) return;
  const float d = blades.distance(q);
  Lay(at, Color{0.85f, 0.86f, 0.88f, 1}, Coverage(d - 0.022f, kTexel));  // a bright edge shows them on dark paint
  Lay(at, kInk, Coverage(d, kTexel));
}

// The race design's pieces, in the side's own plane: z along, y up.
struct RaceSide {
  kit::Shape roundel, ring, number, panel, brand;
  float waist = 0;
};

RaceSide MakeRaceSide(const Body& body, int number, bool right) {
  RaceSide side;
  const float wheelbase = body.front_wheel - body.rear_wheel;
  const float door = body.front_wheel - 0.38f * wheelbase;
  // Between the arches the doors reach down to the sills.
  const float low = body.Sill(door) + 0.03f, high = body.Belt(door) - 0.06f;
  const float radius = std::clamp(0.5f * (high - low), 0.1f, 0.26f);
  const glm::vec2 centre{door, 0.5f * (low + high)};
  side.roundel = kit::Circle(centre, radius);
  side.ring = kit::Ring(centre, radius - 0.02f, 0.015f);
  const std::string digits = std::to_string(number);
  const float tall = 1.05f * radius;
  // Read from outside: on the left the car's front is on the viewer's left, so the side's z runs backwards.
  const float width = LetteringWidth(digits, tall);
  const float flip = right ? 1.0f : -1.0f;
  side.number = Lettering(digits, {flip * centre.x - 0.5f * width, centre.y - 0.5f * tall}, tall, 0.11f * tall);
  // The maker's panel on the rear door, level with the roundel's middle.
  const float quarter = body.rear_wheel + 0.34f * wheelbase;
  const float panel_h = std::clamp(0.32f * (body.Belt(quarter) - body.Sill(quarter)), 0.09f, 0.16f);
  const float panel_low = centre.y - 0.5f * panel_h;
  const float brand_h = 0.6f * panel_h;
  const std::string_view brand = number % 2 ? "TEKMAP" : "OXTAM";
  const float brand_w = LetteringWidth(brand, brand_h);
  const glm::vec2 panel_centre{quarter, panel_low + 0.5f * panel_h};
  side.panel = kit::RoundedRect(panel_centre - glm::vec2(0.5f * brand_w + 0.05f, 0.5f * panel_h),
                                panel_centre + glm::vec2(0.5f * brand_w + 0.05f, 0.5f * panel_h), 0.02f);
  side.brand = Lettering(brand, {flip * panel_centre.x - 0.5f * brand_w, panel_centre.y - 0.5f * brand_h}, brand_h,
                         0.13f * brand_h);
  return side;
}

void Race(Color& at, const SurfacePoint& s, const Body& body, const RaceSide& right, const RaceSide& left) {
  if (!OnSide(s)) return;
  const glm::vec3& p = s.position;
  const RaceSide& side = p.x > 0 ? right : left;
  const glm::vec2 q{p.z, p.y};
  const glm::vec2 read{p.x > 0 ? p.z : -p.z, p.y};
  // The tricolour line along the waist, broken by the roundel.
  const float line = body.Belt(p.z) - 0.045f;
  const float dy = p.y - line;
  Lay(at, kWhite, Coverage(std::abs(dy - 0.012f) - 0.006f, kTexel));
  Lay(at, kRaceBlue, Coverage(std::abs(dy) - 0.006f, kTexel));
  Lay(at, kRaceRed, Coverage(std::abs(dy + 0.012f) - 0.006f, kTexel));
  LayOutlined(at, side.roundel, q, kWhite, kInk);
  LayOutlined(at, side.ring, q, kRaceRed, kRaceRed);
  LayOutlined(at, side.number, read, kInk, kInk);
  LayOutlined(at, side.panel, q, kRaceBlue, kWhite);
  LayOutlined(at, side.brand, read, kWhite, kWhite);
}

}  // namespace

std::string_view LiveryName(Livery livery) {
  switch (livery) {
    case Livery::kStripes:
      return "stripes";
    case Livery::kFlames:
      return "flames";
    case Livery::kTribal:
      return "tribal";
    case Livery::kRace:
      return "race";
  }
  return "stripes";
}

Livery LiveryOf(std::string_view car_name, bool off_roader, bool working_car) {
  std::size_t hash = 0;
  for (char c : car_name) hash = hash * 31 + static_cast<unsigned char>(c);
  if (off_roader) return hash % 2 ? Livery::kTribal : Livery::kFlames;
  // A van's or a lorry's nose is too steep for stripes to read.
  if (working_car) return hash % 2 ? Livery::kFlames : Livery::kRace;
  constexpr Livery kRoad[] = {Livery::kRace, Livery::kStripes, Livery::kFlames, Livery::kRace, Livery::kTribal};
  return kRoad[hash % std::size(kRoad)];
}

kit::Picture PaintLivery(const kit::BodyShape& shape, Livery livery, int number, glm::ivec2 size) {
  const BodySurface surface(kit::BodySections(shape));
  const Body body = BodyOf(shape, surface);
  RaceSide right, left;
  kit::Shape blades;
  if (livery == Livery::kTribal) blades = TribalBlades(body);
  if (livery == Livery::kRace) {
    right = MakeRaceSide(body, number, true);
    left = MakeRaceSide(body, number, false);
  }
  kit::Picture picture(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size.y);
    for (int x = 0; x < size.x; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size.x);
      const SurfacePoint s = surface.At(u, v);
      Color at{0, 0, 0, 0};
      switch (livery) {
        case Livery::kStripes:
          Stripes(at, s, body);
          break;
        case Livery::kFlames:
          Flames(at, s, body);
          break;
        case Livery::kTribal:
          Tribal(at, s, body, blades);
          break;
        case Livery::kRace:
          Race(at, s, body, right, left);
          break;
      }
      picture.At(x, y) = platform::ToColor32(at);
    }
  }
  return picture;
}

}  // namespace talvyn::content
