// The parts set on a car's lofted shell: bumpers, lamps, grille, mirrors, handles, exhaust and extras.

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "content/cars/car_shape.h"
#include "content/cars/car_shape_parts.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/wheel.h"
#include "platform/math/curve.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace talvyn::content {
namespace {

// A lorry's rear bar, which carries its tail lamps (m above the road).
constexpr float kLorryRearBarHeight = 0.55f;

using platform::Lerp;

constexpr float kLampDepth = 0.08f;      // m
constexpr float kBumperDepth = 0.22f;    // m, front to back
constexpr float kSpareTyreWidth = 0.2f;  // m

using parts::At;
using parts::Block;
using parts::Turned;

// A round lens or ring facing along z.
void Disc(kit::MeshData& mesh, float radius, float depth, const glm::vec3& centre, int material) {
  parts::Disc(mesh, radius, depth, At(centre), material);
}

// The flat face of the nose or tail: its tip, how far the end rounding takes in the sides and the top there.
struct EndFace {
  float z = 0;           // m, the tip
  float outwards = 1;    // +1 at the nose, -1 at the tail
  float half_width = 0;  // m, of the flat face
  float top = 0;         // m, the face's top edge
};

EndFace FaceOf(const kit::BodyShape& shape, float tip, float outwards) {
  const float r = shape.end_rounding;
  return {.z = tip,
          .outwards = outwards,
          .half_width = HalfWidthAt(shape, tip) - 0.6f * r,
          .top = TopAt(shape, tip) - 0.5f * r};
}

// One side's lamp cluster of the given style, centred at `centre`.
void Lamp(kit::MeshData& mesh, LampStyle style, glm::vec2 size, const glm::vec3& centre, float side, float outwards,
          int lens, bool chrome_ring) {
  const int ring = chrome_ring ? kFitChrome : kFitTrim;
  // The ring or housing stands just behind the lens, proud of the body, so it frames the lens.
  constexpr float kRingSetBack = 0.006f, kRingDepth = kLampDepth - 0.006f;  // m
  const glm::vec3 behind = centre - glm::vec3(0.0f, 0.0f, outwards * kRingSetBack);
  switch (style) {
    case LampStyle::kRoundPair:
      Disc(mesh, 0.5f * size.y + 0.015f, kRingDepth, behind, ring);
      Disc(mesh, 0.5f * size.y, kLampDepth, centre, lens);
      break;
    case LampStyle::kRoundTwin:
      for (const float k : {-0.25f, 0.25f}) {
        const glm::vec3 c = centre + glm::vec3(k * size.x, 0.0f, 0.0f);
        Disc(mesh, std::min(0.5f * size.y, 0.24f * size.x) + 0.012f, kRingDepth,
             c - glm::vec3(0.0f, 0.0f, outwards * kRingSetBack), ring);
        Disc(mesh, std::min(0.5f * size.y, 0.24f * size.x), kLampDepth, c, lens);
      }
      break;
    case LampStyle::kRectangle:
      Block(mesh, {size.x + 0.025f, size.y + 0.025f, kRingDepth}, behind, ring, 0.2f);
      Block(mesh, {size.x, size.y, kLampDepth}, centre, lens, 0.2f);
      break;
    case LampStyle::kSlim: {
      // Swept back round the corner, in a dark housing.
      const glm::mat4 place = Turned(centre, -side * outwards * 14.0f, platform::kUp);
      Block(mesh, {size.x + 0.05f, size.y + 0.04f, kRingDepth}, place * At({0, 0, -outwards * kRingSetBack}), kFitTrim,
            0.35f);
      Block(mesh, {size.x, size.y, kLampDepth}, place, lens, 0.35f);
      break;
    }
  }
}

float LampX(const EndFace& face, glm::vec2 size) { return std::max(face.half_width - 0.5f * size.x - 0.03f, 0.1f); }

float BumperThickness(const CarLooksRow& row) { return row.chrome_trim ? 0.11f : 0.18f; }

// A lamp's middle height: just under the face's top edge, but never down into the bumper.
float LampY(const EndFace& face, const CarLooksRow& row, float lamp_height) {
  const float bumper_top = row.bumper_height + 0.5f * BumperThickness(row);
  return std::max(face.top - 0.03f - 0.5f * lamp_height, bumper_top + 0.02f + 0.5f * lamp_height);
}

void FrontEnd(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  const EndFace face = FaceOf(shape, p.front, 1.0f);
  const glm::vec2 lamp = row.head_lamp_size;
  const float lamp_y = LampY(face, row, lamp.y), lamp_x = LampX(face, lamp);
  const float z = face.z - 0.025f;
  for (const float side : {-1.0f, 1.0f}) {
    Lamp(mesh, row.head_lamps, lamp, {side * lamp_x, lamp_y, z}, side, 1.0f, kFitHeadLamp, row.chrome_trim);
    // Indicators under the lamp's outer end.
    Block(mesh, {0.09f, 0.04f, 0.05f}, {side * (lamp_x + 0.5f * lamp.x - 0.06f), lamp_y - 0.5f * lamp.y - 0.04f, z},
          kFitIndicator);
  }
  // Grille: a dark panel with bars, framed in chrome on cars that wear it.
  const glm::vec2 grille = row.grille_size;
  const float bumper_top = row.bumper_height + 0.5f * BumperThickness(row);
  const float grille_y = std::max(lamp_y - 0.25f * (lamp.y - grille.y), bumper_top + 0.01f + 0.5f * grille.y);
  Block(mesh, {grille.x, grille.y, 0.06f}, {0.0f, grille_y, face.z - 0.02f}, kFitTrim, 0.2f);
  const int bars = std::max(2, static_cast<int>(grille.y / 0.045f));
  const int bar_material = row.chrome_trim ? kFitChrome : kFitTrim;
  for (int i = 0; i < bars; ++i) {
    const float y = grille_y - 0.5f * grille.y + grille.y * (static_cast<float>(i) + 0.5f) / bars;
    Block(mesh, {grille.x - 0.02f, 0.012f, 0.02f}, {0.0f, y, face.z + 0.012f}, bar_material, 0.4f);
  }
  if (row.chrome_trim)
    Block(mesh, {grille.x + 0.03f, grille.y + 0.03f, 0.03f}, {0.0f, grille_y, face.z - 0.01f}, kFitChrome, 0.3f);
}

void RearEnd(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  const glm::vec3 right = TailLampCentre(p, shape, row);
  const glm::vec2 lamp = row.tail_lamp_size;
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec3 c{side * right.x, right.y, right.z};
    // The outer part is the tail lamp, the inner the brake lamp, a strip below it the indicator.
    const glm::vec2 outer{0.55f * lamp.x, lamp.y}, inner{0.45f * lamp.x, lamp.y};
    const float shift = 0.5f * lamp.x;
    // A dark panel behind the cluster frames the lenses.
    Block(mesh, {lamp.x + 0.04f, lamp.y + 0.08f, kLampDepth - 0.03f}, c + glm::vec3(0, -0.02f, 0.025f), kFitTrim,
          0.25f);
    if (row.tail_lamps == LampStyle::kRoundPair || row.tail_lamps == LampStyle::kRoundTwin) {
      Lamp(mesh, LampStyle::kRoundPair, {lamp.y, lamp.y}, c + glm::vec3(side * 0.3f * shift, 0, 0), side, -1.0f,
           kFitTailLamp, row.chrome_trim);
      Lamp(mesh, LampStyle::kRoundPair, {0.8f * lamp.y, 0.8f * lamp.y}, c - glm::vec3(side * 0.75f * shift, 0, 0), side,
           -1.0f, kFitBrakeLamp, row.chrome_trim);
    } else {
      Lamp(mesh, row.tail_lamps, outer, c + glm::vec3(side * (shift - 0.5f * outer.x), 0, 0), side, -1.0f, kFitTailLamp,
           false);
      Lamp(mesh, row.tail_lamps, inner, c - glm::vec3(side * (shift - 0.5f * inner.x), 0, 0), side, -1.0f,
           kFitBrakeLamp, false);
    }
    Block(mesh, {0.5f * lamp.x, 0.035f, 0.05f}, c - glm::vec3(0, 0.5f * lamp.y + 0.035f, 0), kFitIndicator);
  }
}

int BumperMaterial(const CarProfile& p, const CarLooksRow& row) {
  if (row.chrome_trim) return kFitChrome;
  const bool utility = p.kind == CarKind::kOffRoader || p.kind == CarKind::kVan || p.kind == CarKind::kLorry;
  return utility ? kFitTrim : kFitPaint;
}

void Bumpers(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  const int material = BumperMaterial(p, row);
  const float thickness = BumperThickness(row);
  const auto bumper = [&](float tip, float outwards) {
    const float w = HalfWidthAt(shape, tip - outwards * 0.25f) + 0.012f;
    const glm::vec3 centre{0.0f, row.bumper_height, tip - outwards * 0.07f};
    Block(mesh, {2.0f * w, thickness, kBumperDepth}, centre, material, 0.35f);
    // A rubber strip along its face, and a dark intake in a modern front bumper.
    Block(mesh, {1.9f * w, 0.035f, 0.03f}, centre + glm::vec3(0, 0.0f, outwards * 0.1f), kFitTrim, 0.4f);
    if (outwards > 0.0f && material == kFitPaint)
      Block(mesh, {1.0f * w, 0.06f, 0.04f}, centre + glm::vec3(0, -0.055f, outwards * 0.095f), kFitTrim, 0.4f);
  };
  bumper(p.front, 1.0f);
  if (!p.lorry) bumper(p.rear, -1.0f);
}

void Mirrors(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape) {
  const float z = p.windscreen_foot - 0.14f;
  const float y = BeltAt(shape, z) + 0.06f;
  const float x = HalfWidthAt(shape, z) + (p.lorry ? 0.22f : 0.08f);
  const glm::vec3 housing = p.lorry ? glm::vec3(0.1f, 0.3f, 0.07f) : glm::vec3(0.14f, 0.09f, 0.07f);
  for (const float side : {-1.0f, 1.0f}) {
    Block(mesh, {x - HalfWidthAt(shape, z) + 0.02f, 0.03f, 0.04f}, {side * (0.5f * (x + HalfWidthAt(shape, z))), y, z},
          kFitTrim);
    Block(mesh, housing, {side * x, y + (p.lorry ? 0.1f : 0.0f), z}, p.lorry ? kFitTrim : kFitPaint, 0.35f);
    Block(mesh, {housing.x - 0.02f, housing.y - 0.02f, 0.006f},
          {side * x, y + (p.lorry ? 0.1f : 0.0f), z - 0.5f * housing.z - 0.002f}, kFitMirrorGlass, 0.2f);
  }
}

// Where the doors' edges run down the side: the front door's front and rear edges, the rear door's rear edge.
std::vector<float> DoorEdges(const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  const float front_arch = shape.arches.front().z - shape.arches.front().radius;
  const float front_edge = std::min(p.windscreen_foot - 0.05f, front_arch - 0.06f);
  if (p.lorry) return {front_edge, p.rear + 0.12f};
  std::vector<float> edges = {front_edge};
  const kit::ZRange glass = shape.side_glass;
  if (row.side_windows == 1 || shape.pillars.empty()) {
    edges.push_back(std::max(glass.from + 0.05f, shape.arches.back().z + shape.arches.back().radius + 0.08f));
    return edges;
  }
  edges.push_back(0.5f * (shape.pillars.front().from + shape.pillars.front().to));
  const float rear_arch = shape.arches.back().z + shape.arches.back().radius;
  const float rear_edge = row.side_windows >= 3 ? 0.5f * (shape.pillars.back().from + shape.pillars.back().to)
                                                : std::max(rear_arch + 0.05f, glass.from + 0.05f);
  if (rear_edge < edges.back() - 0.4f) edges.push_back(rear_edge);
  return edges;
}

// The shut lines: thin dark strips down the side from the sill to the belt, following the side's lean.
void DoorLines(kit::MeshData& mesh, const std::vector<float>& edges, const kit::BodyShape& shape) {
  for (const float z : edges) {
    const float w = HalfWidthAt(shape, z), belt = BeltAt(shape, z);
    const float bottom = platform::EvaluateLinear(shape.bottom, z);
    const float lower = belt - bottom;
    const float y0 = bottom + 0.3f * lower, y1 = bottom + 0.75f * lower;
    for (const float side : {-1.0f, 1.0f}) {
      Block(mesh, {0.006f, y1 - y0, 0.008f}, {side * (w + 0.001f), 0.5f * (y0 + y1), z}, kFitTrim, 0.3f);
      const glm::vec2 from{w + 0.001f, y1}, to{0.97f * w + 0.001f, belt - 0.01f};
      const float lean = std::atan2(from.x - to.x, to.y - from.y) * platform::kRadToDeg;
      Block(mesh, {0.006f, glm::length(to - from) + 0.004f, 0.008f},
            Turned({side * 0.5f * (from.x + to.x), 0.5f * (from.y + to.y), z}, side * lean, platform::kForward),
            kFitTrim, 0.3f);
    }
  }
}

void DoorHandles(kit::MeshData& mesh, const std::vector<float>& edges, const kit::BodyShape& shape,
                 const CarLooksRow& row) {
  const int material = row.chrome_trim ? kFitChrome : kFitTrim;
  // Each door's handle sits just ahead of its rear edge.
  for (std::size_t i = 1; i < edges.size(); ++i) {
    const float z = edges[i] + 0.12f;
    const float y = BeltAt(shape, z) - 0.08f;
    const float x = HalfWidthAt(shape, z) + 0.004f;
    for (const float side : {-1.0f, 1.0f}) Block(mesh, {0.02f, 0.025f, 0.12f}, {side * x, y, z}, material, 0.4f);
  }
}

// A strip along the belt under the side windows (chrome, or the dark rubber seal), in short pieces that follow
// its line.
void BeltStrip(kit::MeshData& mesh, const kit::BodyShape& shape, int material) {
  constexpr int kPieces = 10;
  const float from = shape.side_glass.from, to = shape.windscreen.to;
  for (int i = 0; i < kPieces; ++i) {
    const float z0 = Lerp(from, to, static_cast<float>(i) / kPieces), z1 = Lerp(from, to, (i + 1.0f) / kPieces);
    const float z = 0.5f * (z0 + z1);
    const float x = 0.97f * HalfWidthAt(shape, z) + 0.006f;
    for (const float side : {-1.0f, 1.0f})
      Block(mesh, {0.012f, 0.018f, z1 - z0 + 0.01f}, {side * x, BeltAt(shape, z) - 0.006f, z}, material, 0.4f);
  }
}

// Two wiper blades resting at the windscreen's foot, on the glass.
void Wipers(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape) {
  const float z = p.windscreen_foot - 0.07f;
  const float slope = std::atan2(TopAt(shape, z - 0.05f) - TopAt(shape, z + 0.05f), 0.1f) * platform::kRadToDeg;
  const float blade = std::min(0.55f, 0.34f * p.half_width * 2.0f);
  for (const float x : {-0.45f * p.half_width, 0.12f * p.half_width}) {
    Block(mesh, {blade, 0.018f, 0.02f},
          Turned({x, TopAt(shape, z) + 0.012f, z}, slope, platform::kRight) *
              glm::mat4_cast(platform::AngleAxis(4.0f, platform::kForward)),
          kFitTrim, 0.4f);
  }
}

// A van's back is two doors: a shut line down its middle.
void RearDoors(kit::MeshData& mesh, const CarProfile& p, const CarLooksRow& row) {
  if (p.kind != CarKind::kVan) return;
  const float bottom = p.sill + 0.1f, top = row.deck_height - 0.05f;
  Block(mesh, {0.008f, top - bottom, 0.006f}, {0, 0.5f * (bottom + top), p.rear - 0.001f}, kFitTrim, 0.3f);
}

void Exhaust(kit::MeshData& mesh, const CarProfile& p, const CarLooksRow& row) {
  if (p.lorry) return;
  // Just under the rear bumper, peeking out behind it.
  const glm::vec3 centre{0.55f * p.half_width, row.bumper_height - 0.13f, p.rear + 0.03f};
  Disc(mesh, 0.032f, 0.16f, centre, kFitChrome);
  Disc(mesh, 0.022f, 0.165f, centre, kFitTrim);
}

void Spoiler(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  if (row.spoiler == SpoilerStyle::kNone || p.lorry) return;
  const bool on_roof = p.rear_glass_foot - p.rear < 0.25f;  // a hatch carries it at the roof's end
  const float z = on_roof ? p.roof_end + 0.02f : p.rear + 0.1f;
  const float y = on_roof ? p.roof_height - 0.01f : TopAt(shape, z);
  const float w = (on_roof ? shape.roof_narrowing : 0.85f) * HalfWidthAt(shape, z);
  if (row.spoiler == SpoilerStyle::kLip || on_roof) {
    Block(mesh, {2.0f * w, 0.035f, on_roof ? 0.22f : 0.12f},
          Turned({0, y + 0.02f, z - (on_roof ? 0.1f : 0.0f)}, on_roof ? 8.0f : -6.0f, platform::kRight), kFitPaint);
    return;
  }
  constexpr float kPostHeight = 0.16f;  // m
  for (const float side : {-1.0f, 1.0f})
    Block(mesh, {0.03f, kPostHeight, 0.08f}, {side * 0.75f * w, y + 0.5f * kPostHeight, z}, kFitTrim);
  Block(mesh, {2.0f * w + 0.1f, 0.035f, 0.26f},
        Turned({0, y + kPostHeight + 0.02f, z - 0.02f}, -7.0f, platform::kRight), kFitPaint);
  for (const float side : {-1.0f, 1.0f})
    Block(mesh, {0.015f, 0.12f, 0.3f}, {side * (w + 0.05f), y + kPostHeight + 0.02f, z - 0.02f}, kFitPaint);
}

void Scoop(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape) {
  const float z = Lerp(p.windscreen_foot, p.front, 0.45f);
  const float y = TopAt(shape, z);
  const float slope = platform::kRadToDeg * std::atan2(TopAt(shape, z - 0.2f) - TopAt(shape, z + 0.2f), 0.4f);
  Block(mesh, {0.5f, 0.08f, 0.55f}, Turned({0, y + 0.02f, z}, slope, platform::kRight), kFitPaint, 0.45f);
  Block(mesh, {0.4f, 0.045f, 0.02f}, Turned({0, y + 0.035f, z + 0.27f}, slope, platform::kRight), kFitTrim, 0.3f);
}

void RoofRack(kit::MeshData& mesh, const CarProfile& p, const kit::BodyShape& shape) {
  const float from = p.roof_end + 0.05f, to = p.windscreen_top - 0.1f, h = p.roof_height;
  const float x = 0.8f * shape.roof_narrowing * p.half_width;
  for (const float side : {-1.0f, 1.0f}) {
    Block(mesh, {0.035f, 0.035f, to - from}, {side * x, h + 0.07f, 0.5f * (from + to)}, kFitTrim);
    for (const float z : {from + 0.05f, to - 0.05f})
      Block(mesh, {0.04f, 0.07f, 0.05f}, {side * x, h + 0.025f, z}, kFitTrim);
  }
  for (const float share : {0.3f, 0.7f})
    Block(mesh, {2.0f * x, 0.025f, 0.035f}, {0, h + 0.095f, Lerp(from, to, share)}, kFitTrim);
}

void SpareWheel(kit::MeshData& mesh, const CarProfile& p, const CarDimensions& m, const CarLooksRow& row) {
  kit::WheelShape spare{.radius = m.wheel_radius,
                        .width = kSpareTyreWidth,
                        .rim_radius = 0.7f * m.wheel_radius,
                        .spokes = 0,
                        .dish = 0.01f,
                        .segments = 24};
  // The tyre dark and the steel rim bright; the axle along z, the outer face backwards.
  const kit::MeshData wheel = kit::BuildWheel(spare);
  const float y = std::max(p.sill + m.wheel_radius + 0.05f, 0.5f * (p.sill + row.tail_height) + 0.05f);
  kit::Append(mesh,
              kit::Transformed(wheel, Turned({0, y, p.rear - 0.5f * kSpareTyreWidth - 0.02f}, 90.0f, platform::kUp)),
              kFitTrim);
}

}  // namespace

glm::vec3 HeadLampCentre(const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  const EndFace face = FaceOf(shape, p.front, 1.0f);
  return {LampX(face, row.head_lamp_size), LampY(face, row, row.head_lamp_size.y), face.z + 0.02f};
}

glm::vec3 TailLampCentre(const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  if (p.lorry) {
    return {p.half_width - 0.25f, kLorryRearBarHeight + 0.06f + 0.5f * row.tail_lamp_size.y, p.bed_rear + 0.01f};
  }
  const EndFace face = FaceOf(shape, p.rear, -1.0f);
  const glm::vec2 lamp = row.tail_lamp_size;
  return {LampX(face, lamp), LampY(face, row, lamp.y), face.z + 0.025f};
}

kit::MeshData BuildFittings(const CarProfile& p, const kit::BodyShape& shape, const CarDimensions& m,
                            const CarLooksRow& row) {
  kit::MeshData mesh;
  mesh.submeshes.resize(kFitCount);
  FrontEnd(mesh, p, shape, row);
  if (!p.lorry) RearEnd(mesh, p, shape, row);
  Bumpers(mesh, p, shape, row);
  Mirrors(mesh, p, shape);
  const std::vector<float> doors = DoorEdges(p, shape, row);
  DoorLines(mesh, doors, shape);
  DoorHandles(mesh, doors, shape, row);
  BeltStrip(mesh, shape, row.chrome_trim ? kFitChrome : kFitTrim);
  Exhaust(mesh, p, row);
  Wipers(mesh, p, shape);
  RearDoors(mesh, p, row);
  Spoiler(mesh, p, shape, row);
  if (row.bonnet_scoop) Scoop(mesh, p, shape);
  if (row.roof_rack) RoofRack(mesh, p, shape);
  if (row.spare_wheel && !p.lorry) SpareWheel(mesh, p, m, row);
  return mesh;
}

kit::MeshData BuildCargoBox(const CarProfile& p, const CarLooksRow& row) {
  kit::MeshData mesh;
  mesh.submeshes.resize(kFitCount);
  if (!p.lorry) return mesh;
  const float bed_front = p.rear - 0.12f, bed_rear = p.bed_rear;
  const float length = bed_front - bed_rear, mid = 0.5f * (bed_front + bed_rear);
  const float floor = row.deck_height, hw = p.half_width;
  constexpr float kSideHeight = 0.55f;  // m, the drop sides
  Block(mesh, {2.0f * hw, 0.1f, length}, {0, floor - 0.05f, mid}, kFitTrim, 0.1f);
  for (const float side : {-1.0f, 1.0f})
    Block(mesh, {0.05f, kSideHeight, length}, {side * (hw - 0.025f), floor + 0.5f * kSideHeight, mid}, kFitPaint, 0.2f);
  Block(mesh, {2.0f * hw, kSideHeight + 0.25f, 0.06f}, {0, floor + 0.5f * (kSideHeight + 0.25f), bed_front - 0.03f},
        kFitPaint, 0.2f);
  Block(mesh, {2.0f * hw, kSideHeight, 0.05f}, {0, floor + 0.5f * kSideHeight, bed_rear + 0.025f}, kFitPaint, 0.2f);
  return mesh;
}

kit::MeshData BuildLoadBed(const CarProfile& p, const CarDimensions& m, const CarLooksRow& row) {
  kit::MeshData mesh;
  mesh.submeshes.resize(kFitCount);
  if (!p.lorry) return mesh;
  const float bed_rear = p.bed_rear;
  const float hw = p.half_width;
  // Frame rails from the front axle back, under the cab and the bed.
  for (const float side : {-1.0f, 1.0f})
    Block(mesh, {0.1f, 0.22f, p.front - 0.3f - bed_rear},
          {side * 0.45f, m.wheel_radius + 0.12f, 0.5f * (p.front - 0.3f + bed_rear)}, kFitTrim, 0.1f);
  // Mudguards over the rear wheels, a rear bar with the lamps and a fuel tank on the frame.
  for (const float side : {-1.0f, 1.0f}) {
    Block(mesh, {0.4f, 0.025f, 2.4f * m.wheel_radius},
          {side * 0.5f * m.track_rear, 2.0f * m.wheel_radius + 0.06f, m.rear_axle_z()}, kFitTrim, 0.3f);
    kit::Append(mesh,
                kit::Transformed(kit::Cylinder(0.22f, 0.8f, 18),
                                 Turned({side * 0.72f, m.wheel_radius + 0.12f, Lerp(p.rear, m.rear_axle_z(), 0.35f)},
                                        90.0f, platform::kRight)),
                side < 0 ? kFitChrome : kFitTrim);
  }
  Block(mesh, {2.0f * hw - 0.1f, 0.12f, 0.1f}, {0, kLorryRearBarHeight, bed_rear + 0.05f}, kFitTrim, 0.2f);
  const glm::vec2 lamp = row.tail_lamp_size;
  for (const float side : {-1.0f, 1.0f}) {
    // On the rear bar, where they stay when the cargo box comes off.
    const glm::vec3 c{side * (hw - 0.25f), kLorryRearBarHeight + 0.06f + 0.5f * lamp.y, bed_rear + 0.05f};
    Block(mesh, {0.5f * lamp.x, lamp.y, 0.06f}, c + glm::vec3(side * 0.25f * lamp.x, 0, 0), kFitTailLamp);
    Block(mesh, {0.5f * lamp.x, lamp.y, 0.06f}, c - glm::vec3(side * 0.25f * lamp.x, 0, 0), kFitBrakeLamp);
  }
  return mesh;
}

}  // namespace talvyn::content
