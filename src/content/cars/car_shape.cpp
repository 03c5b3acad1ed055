#include "content/cars/car_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/math/curve.h"
#include "platform/math/scalar.h"

namespace talvyn::content {
namespace {

using platform::Lerp;

// How far the glasshouse's lines may come to each other before the profile would fold.
constexpr float kShortestRoof = 0.3f;      // m from the windscreen's top to the roof's end
constexpr float kShortestDeck = 0.06f;     // m from the tail's tip to the rear glass's foot
constexpr float kLorryCabBack = 0.06f;     // m, the cab's back wall rounds off over this length
constexpr float kArchClearance = 0.045f;   // m between tyre and arch
constexpr float kFlareClearance = 0.025f;  // m more under flared arches
constexpr float kFlareBulge = 0.035f;      // m the flares stand out from the side
constexpr float kPlanStep = 0.05f;         // m between the plan profile's points where flares bulge it

// Appends (z, y) when it lies ahead of the last point, so the profile stays sorted however the row's
// figures crowd it.
void Add(std::vector<glm::vec2>& line, float z, float y) {
  if (line.empty() || z > line.back().x + 0.005f) line.push_back({z, y});
}

std::vector<glm::vec2> TopLine(const CarProfile& p, const CarLooksRow& row) {
  const float h = p.roof_height;
  std::vector<glm::vec2> top;
  if (p.lorry) {
    Add(top, p.rear, h - 0.08f);
    Add(top, p.rear + kLorryCabBack, h - 0.01f);
  } else {
    Add(top, p.rear, row.tail_height);
    if (p.rear_glass_foot - p.rear > 0.25f) Add(top, p.rear + 0.12f, Lerp(row.tail_height, row.deck_height, 0.85f));
    Add(top, p.rear_glass_foot, row.deck_height);
    // The rear glass bows out a little.
    Add(top, Lerp(p.rear_glass_foot, p.roof_end, 0.6f), Lerp(row.deck_height, h, 0.6f) + 0.025f);
  }
  Add(top, p.roof_end, h - 0.015f);
  Add(top, Lerp(p.roof_end, p.windscreen_top, 0.5f), h);
  Add(top, p.windscreen_top, h - 0.02f);
  Add(top, Lerp(p.windscreen_top, p.windscreen_foot, 0.45f), Lerp(h, row.bonnet_height, 0.45f) + 0.025f);
  Add(top, p.windscreen_foot, row.bonnet_height);
  Add(top, Lerp(p.windscreen_foot, p.front, 0.55f), Lerp(row.bonnet_height, row.nose_height, 0.4f));
  Add(top, p.front - 0.1f, row.nose_height + 0.015f);
  Add(top, p.front, row.nose_height);
  return top;
}

std::vector<glm::vec2> BeltLine(const CarProfile& p, const CarLooksRow& row) {
  std::vector<glm::vec2> belt;
  if (p.lorry) {
    Add(belt, p.rear, row.belt_rear);
  } else {
    Add(belt, p.rear, std::min(row.tail_height, row.deck_height) - 0.05f);
    Add(belt, p.rear_glass_foot, std::min(row.deck_height - 0.03f, row.belt_rear));
  }
  Add(belt, p.windscreen_foot, row.belt_front);
  Add(belt, p.front, row.nose_height - 0.03f);
  return belt;
}

std::vector<glm::vec2> SillLine(const CarProfile& p) {
  if (p.lorry) return {{p.rear, p.sill}, {p.front - 0.2f, p.sill}, {p.front, p.sill + 0.05f}};
  return {{p.rear, p.sill + 0.12f}, {p.rear + 0.3f, p.sill}, {p.front - 0.3f, p.sill}, {p.front, p.sill + 0.1f}};
}

// The half width along the car, tapering to the nose and the tail, with flares over the arches.
std::vector<glm::vec2> PlanLine(const CarProfile& p, const CarDimensions& m, const CarLooksRow& row) {
  const float hw = p.half_width, length = p.front - p.rear;
  std::vector<glm::vec2> base =
      p.lorry ? std::vector<glm::vec2>{{p.rear, hw}, {p.front - 0.3f, hw}, {p.front, row.nose_taper * hw}}
              : std::vector<glm::vec2>{{p.rear, row.tail_taper * hw},
                                       {p.rear + std::min(0.45f, 0.15f * length), 0.985f * hw},
                                       {p.front - std::min(0.6f, 0.16f * length), hw},
                                       {p.front, row.nose_taper * hw}};
  if (!row.wide_arches) return base;
  std::vector<glm::vec2> plan;
  const float flare_reach = m.wheel_radius + 0.25f;
  for (float z = p.rear; z < p.front + 0.5f * kPlanStep; z += kPlanStep) {
    const float at = std::min(z, p.front);
    float bulge = 0.0f;
    for (const float axle : {m.front_axle_z(), m.rear_axle_z()}) {
      const float d = std::abs(at - axle) / flare_reach;
      if (d < 1.0f) bulge = std::max(bulge, kFlareBulge * 0.5f * (1.0f + std::cos(platform::kPi * d)));
    }
    plan.push_back({at, platform::EvaluateLinear(base, at) + bulge});
  }
  return plan;
}

std::vector<kit::ZRange> Pillars(const kit::ZRange& glass, int windows) {
  constexpr float kPillarHalfWidth = 0.045f;  // m
  std::vector<kit::ZRange> pillars;
  const auto at = [&](float share) {
    const float z = Lerp(glass.from, glass.to, share);
    pillars.push_back({z - kPillarHalfWidth, z + kPillarHalfWidth});
  };
  if (windows == 2) at(0.48f);
  if (windows >= 3) {
    at(0.3f);
    at(0.64f);
  }
  return pillars;
}

}  // namespace

float TopAt(const kit::BodyShape& shape, float z) { return platform::EvaluateLinear(shape.top, z); }
float BeltAt(const kit::BodyShape& shape, float z) { return platform::EvaluateLinear(shape.belt, z); }
float HalfWidthAt(const kit::BodyShape& shape, float z) { return platform::EvaluateLinear(shape.half_width, z); }

CarProfile ProfileOf(const CarDimensions& m, CarKind kind, const CarLooksRow& row) {
  CarProfile p;
  p.kind = kind;
  p.lorry = kind == CarKind::kLorry;
  p.front = m.front_axle_z() + m.front_overhang;
  p.bed_rear = p.front - m.length;
  p.roof_height = m.height;
  p.half_width = 0.5f * m.width;
  p.sill = row.sill_height > 0.0f ? row.sill_height : m.ground_clearance + 0.05f;
  p.windscreen_foot = p.front - row.windscreen_foot * m.length;
  p.windscreen_top = p.windscreen_foot - row.windscreen_run;
  p.roof_end = std::min(p.front - row.roof_end * m.length, p.windscreen_top - kShortestRoof);
  if (p.lorry) {
    p.rear = p.roof_end - kLorryCabBack;
    p.rear_glass_foot = p.rear;
  } else {
    p.rear = p.bed_rear;
    p.roof_end = std::max(p.roof_end, p.rear + 2.0f * kShortestDeck);
    p.rear_glass_foot = std::max(p.roof_end - row.rear_glass_run, p.rear + kShortestDeck);
  }
  return p;
}

kit::BodyShape BodyShapeOf(const CarProfile& p, const CarDimensions& m, const CarLooksRow& row, int stations) {
  kit::BodyShape shape;
  shape.top = TopLine(p, row);
  shape.belt = BeltLine(p, row);
  shape.bottom = SillLine(p);
  shape.half_width = PlanLine(p, m, row);
  shape.roof_narrowing = row.roof_narrowing;
  const float arch_radius = m.wheel_radius + kArchClearance + (row.wide_arches ? kFlareClearance : 0.0f);
  shape.arches.push_back({.z = m.front_axle_z(), .centre_height = m.wheel_radius, .radius = arch_radius});
  if (!p.lorry) shape.arches.push_back({.z = m.rear_axle_z(), .centre_height = m.wheel_radius, .radius = arch_radius});

  const float glass_front = Lerp(p.windscreen_top, p.windscreen_foot, 0.5f);
  const float glass_rear = p.lorry ? p.rear + 0.12f : Lerp(p.rear_glass_foot, p.roof_end, 0.55f);
  shape.side_glass = {glass_rear, glass_front};
  shape.windscreen = {p.windscreen_top - 0.02f, p.windscreen_foot};
  // A lorry's cab has no rear window in the shell: the range lies behind it.
  shape.rear_window = p.lorry ? kit::ZRange{p.rear - 1.0f, p.rear - 0.5f} : kit::ZRange{p.rear_glass_foot, p.roof_end};
  shape.pillars = Pillars(shape.side_glass, p.lorry ? 1 : row.side_windows);
  shape.pillar_material = row.black_pillars ? kit::kBodyTrim : kit::kBodyPaint;
  shape.end_rounding = row.end_rounding;
  shape.stations = stations;
  shape.fittings = {.fitted = false,
                    .bumper_height = row.bumper_height,
                    .lamp_drop = 0.5f * row.end_rounding + 0.03f + 0.5f * row.head_lamp_size.y,
                    .lamp_size = row.head_lamp_size};
  return shape;
}

}  // namespace talvyn::content
