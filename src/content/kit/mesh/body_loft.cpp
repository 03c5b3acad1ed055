#include "content/kit/mesh/body_loft.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/log/log.h"
#include "platform/math/curve.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// Sections round each arch: stations spread by angle, so the arch's steep sides get as many as its crown.
constexpr int kArchStations = 18;
// Stations closer than this along z are merged.
constexpr float kStationGap = 0.004f;  // m
// Glasshouse height below which the top is still bonnet or boot, not window.
constexpr float kGlassHeight = 0.12f;  // m

float At(const std::vector<glm::vec2>& curve, float z) { return platform::EvaluateLinear(curve, z); }

std::vector<float> Stations(const BodyShape& shape) {
  const float front = shape.top.back().x, rear = shape.top.front().x;
  std::vector<float> z;
  for (int i = 0; i <= shape.stations; ++i)
    z.push_back(platform::LerpUnclamped(rear, front, static_cast<float>(i) / shape.stations));
  for (const WheelArch& arch : shape.arches) {
    for (int i = 0; i <= kArchStations; ++i) {
      z.push_back(arch.z - arch.radius * std::cos(platform::kPi * static_cast<float>(i) / kArchStations));
    }
  }
  std::sort(z.begin(), z.end());
  std::vector<float> kept;
  for (float s : z) {
    if (s >= rear && s <= front && (kept.empty() || s - kept.back() > kStationGap)) kept.push_back(s);
  }
  return kept;
}

// The sill line, lifted round each arch.
float Bottom(const BodyShape& shape, float z) {
  float y = At(shape.bottom, z);
  for (const WheelArch& arch : shape.arches) {
    const float dz = z - arch.z;
    if (std::abs(dz) < arch.radius)
      y = std::max(y, arch.centre_height + std::sqrt(arch.radius * arch.radius - dz * dz));
  }
  return y;
}

// The right half of a section, from the bottom's centre to the top's centre. The points are numbered so
// that materials can name them.
enum Point {
  kBottomCentre,
  kBottomEdge,
  kBottomCorner,
  kLowerSide,
  kUpperSide,
  kBelt,
  kGlassMiddle,
  kRoofEdge,
  kRoofCorner,
  kRoofMiddle,
  kTopCentre,
  kHalfPoints
};

// How far the outline draws in near the ends: a quarter circle of the end rounding's radius.
float EndInset(const BodyShape& shape, float z) {
  const float r = shape.end_rounding;
  const float from_end = std::min(z - shape.top.front().x, shape.top.back().x - z);
  if (r <= 0.0f || from_end >= r) return 0.0f;
  const float d = r - std::max(from_end, 0.0f);
  return r - std::sqrt(r * r - d * d);
}

std::array<glm::vec2, kHalfPoints> RightHalf(const BodyShape& shape, float z) {
  const float inset = EndInset(shape, z);
  const float w = At(shape.half_width, z) - inset;
  const float top = At(shape.top, z) - 0.5f * inset;
  const float bottom = std::min(Bottom(shape, z) + 0.5f * inset, top - 0.02f);
  const float belt = platform::Clamp(At(shape.belt, z), bottom + 0.01f, top);
  const float lower = belt - bottom, upper = top - belt;
  // Where the glasshouse rises, the top narrows from the bonnet's shoulders to the roof's width.
  const float glass_share = platform::Clamp01(upper / kGlassHeight);
  const float roof_w = platform::Lerp(0.9f * w, shape.roof_narrowing * w, glass_share);
  const float edge = std::min(0.06f, 0.4f * upper + 0.02f);
  const float crown = 0.025f * roof_w;
  return {{{0.0f, bottom},
           {0.8f * w, bottom},
           {0.95f * w, bottom + 0.05f * lower},
           {w, bottom + 0.35f * lower},
           {w, bottom + 0.75f * lower},
           {0.97f * w, belt},
           {platform::LerpUnclamped(0.97f * w, roof_w, 0.5f), belt + 0.5f * (upper - edge)},
           {roof_w, top - edge},
           {roof_w - 0.5f * edge, top - 0.1f * edge},
           {0.5f * roof_w, top + 0.7f * crown},
           {0.0f, top + crown}}};
}

// The material of the right-half segment that starts at `point`, between this section and the next.
int SegmentMaterial(const BodyShape& shape, int point, float z_mid, bool glasshouse) {
  switch (point) {
    case kBottomCentre:
    case kBottomEdge:
      return kBodyTrim;
    case kBelt:
    case kGlassMiddle: {
      const bool pillar =
          std::any_of(shape.pillars.begin(), shape.pillars.end(), [&](const ZRange& r) { return r.Contains(z_mid); });
      if (!glasshouse || !shape.side_glass.Contains(z_mid)) return kBodyPaint;
      return pillar ? shape.pillar_material : kBodyGlass;
    }
    case kRoofCorner:
    case kRoofMiddle:
      return glasshouse && (shape.windscreen.Contains(z_mid) || shape.rear_window.Contains(z_mid)) ? kBodyGlass
                                                                                                   : kBodyPaint;
    default:
      return kBodyPaint;
  }
}

LoftSection Section(const BodyShape& shape, float z, float next_z) {
  const std::array<glm::vec2, kHalfPoints> half = RightHalf(shape, z);
  LoftSection section{.z = z};
  // Counter-clockwise: up the right side, then down the left, the centres only once.
  for (const glm::vec2& p : half) section.outline.push_back(p);
  for (int k = kHalfPoints - 2; k >= 1; --k) section.outline.emplace_back(-half[k].x, half[k].y);

  const float z_mid = 0.5f * (z + next_z);
  const bool glasshouse = At(shape.top, z_mid) - At(shape.belt, z_mid) > 0.5f * kGlassHeight;
  for (int k = 0; k + 1 < kHalfPoints; ++k) section.materials.push_back(SegmentMaterial(shape, k, z_mid, glasshouse));
  // The left half's segments mirror the right's, met in the opposite order.
  for (int k = kHalfPoints - 2; k >= 0; --k) section.materials.push_back(section.materials[k]);
  return section;
}

}  // namespace

std::vector<LoftSection> BodySections(const BodyShape& shape) {
  if (shape.top.size() < 2 || shape.bottom.empty() || shape.belt.empty() || shape.half_width.empty() ||
      shape.stations < 2 || shape.top.back().x <= shape.top.front().x) {
    platform::log::Error("a car body needs a top line along z, a bottom line, a belt line and a half width");
    return {};
  }
  const std::vector<float> z = Stations(shape);
  std::vector<LoftSection> sections;
  for (std::size_t i = 0; i < z.size(); ++i)
    sections.push_back(Section(shape, z[i], i + 1 < z.size() ? z[i + 1] : z[i]));
  return sections;
}

namespace {

// A rounded box of `size` centred at `centre`, in submesh `material`.
void AddBlock(MeshData& body, const glm::vec3& size, const glm::vec3& centre, int material) {
  const float rounding = 0.3f * std::min({size.x, size.y, size.z});
  Append(body, Transformed(RoundedBox(size, rounding, 3), glm::translate(glm::mat4(1.0f), centre)), material);
}

// Bumper, a lamp at each corner and, at the front, a grille between the lamps. `end` is the z of the tip and
// `outwards` +1 at the nose and -1 at the tail.
void AddEnd(MeshData& body, const BodyShape& shape, float end, float outwards, int lamp_material) {
  const BodyFittings& f = shape.fittings;
  const float w = At(shape.half_width, end - outwards * shape.end_rounding);
  const float lamp_y = At(shape.top, end) - f.lamp_drop;
  const float face = end - outwards * 0.04f;  // a few centimetres in, so the parts sit on the rounded tip
  AddBlock(body, {2.0f * w + 0.04f, f.bumper_thickness, 0.2f}, {0.0f, f.bumper_height, end - outwards * 0.06f},
           kBodyBumper);
  const float lamp_x = w - 0.5f * f.lamp_size.x - 0.1f;
  for (const float side : {-1.0f, 1.0f}) {
    AddBlock(body, {f.lamp_size.x, f.lamp_size.y, 0.1f}, {side * lamp_x, lamp_y, face}, lamp_material);
  }
  const float grille_width = 2.0f * (lamp_x - 0.5f * f.lamp_size.x) - 0.08f;
  if (lamp_material == kBodyHeadlamp && grille_width > 0.1f) {
    AddBlock(body, {grille_width, f.lamp_size.y, 0.09f}, {0.0f, lamp_y, face}, kBodyTrim);
  }
}

void AddMirrors(MeshData& body, const BodyShape& shape) {
  const float z = std::max(shape.windscreen.from, shape.windscreen.to) - 0.12f;  // just behind the windscreen's foot
  const float y = At(shape.belt, z) + 0.07f;
  const float x = At(shape.half_width, z) - 0.02f + 0.5f * shape.fittings.mirror_reach;
  for (const float side : {-1.0f, 1.0f})
    AddBlock(body, {shape.fittings.mirror_reach + 0.04f, 0.1f, 0.07f}, {side * x, y, z}, kBodyPaint);
}

}  // namespace

MeshData BuildBody(const BodyShape& shape) {
  const std::vector<LoftSection> sections = BodySections(shape);
  if (sections.empty()) return {};
  MeshData body = Loft(sections, {.cap_material = kBodyPaint, .crease_degrees = 55.0f});
  if (!shape.fittings.fitted) return body;
  AddEnd(body, shape, shape.top.back().x, 1.0f, kBodyHeadlamp);
  AddEnd(body, shape, shape.top.front().x, -1.0f, kBodyTailLamp);
  AddMirrors(body, shape);
  return body;
}

BodyShape SampleSaloon() {
  return {.top = {{-2.2f, 0.95f},
                  {-1.9f, 1.0f},
                  {-1.3f, 1.05f},
                  {-0.9f, 1.42f},
                  {0.5f, 1.45f},
                  {1.1f, 1.05f},
                  {2.0f, 0.85f},
                  {2.2f, 0.75f}},
          .bottom = {{-2.2f, 0.35f}, {-1.9f, 0.22f}, {1.9f, 0.22f}, {2.2f, 0.35f}},
          .belt = {{-2.2f, 0.95f}, {-1.3f, 1.02f}, {1.1f, 1.0f}, {2.2f, 0.74f}},
          .half_width = {{-2.2f, 0.7f}, {-1.9f, 0.86f}, {1.8f, 0.88f}, {2.2f, 0.72f}},
          .arches = {{.z = -1.35f, .centre_height = 0.31f}, {.z = 1.35f, .centre_height = 0.31f}},
          .side_glass = {-1.25f, 1.05f},
          .windscreen = {0.5f, 1.1f},
          .rear_window = {-1.3f, -0.9f},
          .pillars = {{-0.25f, -0.15f}}};
}

MeshData RoundedBox(const glm::vec3& size, float radius, int steps, int material) {
  const glm::vec3 half = size * 0.5f;
  const float r = std::min({radius, half.x * 0.99f, half.y * 0.99f, half.z * 0.99f});
  // The outline of a section inset by `inset`: a rounded rectangle, counter-clockwise.
  const auto outline = [&](float inset) {
    std::vector<glm::vec2> points;
    const glm::vec2 corner_centres[] = {
        {half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r}, {half.x - r, -half.y + r}};
    for (int c = 0; c < 4; ++c) {
      for (int s = 0; s <= steps; ++s) {
        const float angle = 0.5f * platform::kPi * (static_cast<float>(c) + static_cast<float>(s) / steps);
        points.push_back(corner_centres[c] + (r - inset) * glm::vec2(std::cos(angle), std::sin(angle)));
      }
    }
    return points;
  };
  std::vector<LoftSection> sections;
  for (int end = 0; end < 2; ++end) {
    for (int s = 0; s <= steps; ++s) {
      const float angle = 0.5f * platform::kPi * static_cast<float>(s) / steps;
      const float depth = r * (1.0f - std::sin(angle)), inset = r * (1.0f - std::cos(angle));
      const float z = end == 0 ? -half.z + depth : half.z - depth;
      sections.push_back({.z = z, .outline = outline(inset)});
    }
    if (end == 0) std::reverse(sections.begin(), sections.end());
  }
  for (LoftSection& s : sections) s.materials.assign(s.outline.size(), material);
  return Loft(sections, {.cap_material = material, .crease_degrees = 40.0f});
}

}  // namespace talvyn::kit
