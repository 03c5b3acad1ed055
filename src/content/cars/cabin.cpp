#include "content/cars/cabin.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "content/cars/car_shape_parts.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/loft.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace talvyn::content {
namespace {

// The driver's place, from the eyes: the dashboard's face, the wheel, the seat.
constexpr float kDashReach = 0.62f;        // m ahead of the eyes to the instrument panel's face
constexpr float kPanelBelowEyes = 0.215f;  // m from the eyes down to the top of the instrument panel
constexpr float kDashDrop = 0.12f;         // m the dash top falls from the panel to the windscreen, clear of the bonnet
constexpr float kDialsBelowEyes = 0.31f;   // m from the eyes down to the dials' middles
constexpr float kWheelReach = 0.46f;       // m ahead of the eyes to the wheel's hub
constexpr float kWheelBelowEyes = 0.38f;   // m
constexpr float kWheelLean = 25;           // degrees the wheel's face looks up from level
constexpr float kLorryWheelLean = 45;      // degrees
constexpr float kColumnLength = 0.36f;     // m
constexpr float kHeadRoom = 0.25f;         // m from the roof down to the eyes in a car
constexpr float kTallHeadRoom = 0.38f;     // m in vans, off-roaders and lorries
constexpr float kEyePitch = 8;             // degrees the driver looks down from level
constexpr float kMirrorReach = 0.6f;       // m ahead of the eyes to the rear-view mirror, in sight to the right
constexpr float kMirrorAboveEyes = 0.12f;  // m
constexpr float kMirrorHang = 0.07f;       // m from the glass down to the mirror's middle

using parts::At;
using parts::Block;

bool Tall(CarKind kind) { return kind == CarKind::kVan || kind == CarKind::kOffRoader || kind == CarKind::kLorry; }

// The inside half width at z and height y, a little in from the shell.
float InsideHalfWidth(const kit::BodyShape& shape, float z) { return 0.97f * HalfWidthAt(shape, z) - 0.05f; }

// A seat facing forwards at (x, z): cushion, back and, for a front seat, a headrest; the back and the
// headrest stay under the roof line.
void Seat(kit::MeshData& mesh, const CabinLayout& l, const kit::BodyShape& shape, float x, float z, float width,
          bool headrest) {
  const float cushion_y = l.eye.y - 0.64f;
  Block(mesh, {width, 0.13f, 0.5f}, {x, cushion_y, z + 0.05f}, kCabinTrim, 0.35f);
  const float back_z = z - 0.22f;
  const float back_height = std::clamp(TopAt(shape, back_z - 0.06f) - 0.1f - cushion_y, 0.25f, 0.62f);
  const glm::mat4 back = At({x, cushion_y + 0.02f + 0.5f * back_height, back_z}) *
                         glm::mat4_cast(platform::AngleAxis(-12.0f, platform::kRight));
  Block(mesh, {width, back_height, 0.13f}, back, kCabinTrim, 0.35f);
  const float rest_y = cushion_y + 0.72f;
  if (headrest && rest_y + 0.09f < TopAt(shape, z - 0.3f) - 0.06f)
    Block(mesh, {0.26f, 0.17f, 0.1f}, {x, rest_y, z - 0.3f}, kCabinTrim, 0.4f);
}

// The rear-view mirror hangs from the roof or the windscreen a little above the eyes, far enough ahead to be in
// sight, but no further down the glass than where the mirror's middle would drop below the line of sight. The
// windscreen runs forward and down from its top to its foot.
glm::vec3 RearViewMirror(const CarProfile& p, const CarLooksRow& row, glm::vec3 eye) {
  const float slope_length = std::max(p.windscreen_foot - p.windscreen_top, 0.0f);
  const float drop = std::max(p.roof_height - row.bonnet_height, 0.1f);
  auto glass_at = [&](float z) {
    return platform::Lerp(p.roof_height, row.bonnet_height, (z - p.windscreen_top) / std::max(slope_length, 0.1f));
  };
  const float lowest_hang = (p.roof_height - (eye.y + kMirrorHang)) / drop;  // of the way down the glass
  const float furthest = p.windscreen_top + platform::Clamp01(lowest_hang) * slope_length;
  const float z = std::min(eye.z + kMirrorReach, furthest);
  return {0.02f, std::min(eye.y + kMirrorAboveEyes, glass_at(z) - kMirrorHang), z};
}

}  // namespace

CabinLayout CabinLayoutOf(const CarProfile& p, const kit::BodyShape& shape, const CarLooksRow& row) {
  CabinLayout l;
  l.seat_x = -0.44f * InsideHalfWidth(shape, p.windscreen_foot - 0.5f) - 0.05f;
  const float head_room = Tall(p.kind) ? kTallHeadRoom : kHeadRoom;
  const float eye_y = row.seat_height > 0.0f ? row.seat_height : p.roof_height - head_room;
  // Behind the windscreen's top, far enough back that the dashboard fits ahead.
  const float eye_z = std::min(p.windscreen_top - 0.3f, p.windscreen_foot - kDashReach - 0.25f);
  l.eye = {l.seat_x, eye_y, eye_z};

  l.eye_pitch = kEyePitch;
  l.dash_rear = eye_z + kDashReach;
  l.dash_top = eye_y - kPanelBelowEyes;
  l.dash_front_top = std::min(l.dash_top - kDashDrop, row.bonnet_height - 0.06f);
  l.dial_tilt = platform::AngleAxis(180.0f, platform::kUp) * platform::AngleAxis(-14.0f, platform::kRight);
  const float dial_y = eye_y - kDialsBelowEyes, dial_z = l.dash_rear - 0.006f;
  switch (row.dials) {
    case DialLayout::kTwoRound:
      l.speedo = {{l.seat_x + 0.082f, dial_y, dial_z}, 0.066f, true};
      l.tacho = {{l.seat_x - 0.082f, dial_y, dial_z}, 0.066f, true};
      break;
    case DialLayout::kThreeRound:
      l.speedo = {{l.seat_x + 0.105f, dial_y, dial_z}, 0.062f, true};
      l.tacho = {{l.seat_x - 0.105f, dial_y, dial_z}, 0.062f, true};
      l.boost = {{l.seat_x, dial_y + 0.02f, dial_z}, 0.036f, true};
      break;
    case DialLayout::kWideStrip:
      l.speedo = {{l.seat_x + 0.03f, dial_y, dial_z}, 0.078f, true};
      l.tacho = {{l.seat_x - 0.115f, dial_y + 0.01f, dial_z}, 0.048f, true};
      break;
  }
  l.digital_speed = {l.seat_x, dial_y - 0.055f, dial_z - 0.002f};
  l.digital_gear = {l.seat_x, dial_y - 0.03f, dial_z - 0.002f};

  l.wheel_radius = p.lorry ? 0.23f : 0.185f;
  // A lorry's big wheel lies flatter and lower, below the dials.
  const float lean = p.lorry ? kLorryWheelLean : kWheelLean;
  l.wheel_centre = {l.seat_x, eye_y - kWheelBelowEyes - (p.lorry ? 0.08f : 0.0f), eye_z + kWheelReach};
  const glm::vec3 towards_driver{0.0f, std::sin(lean * platform::kDegToRad), -std::cos(lean * platform::kDegToRad)};
  l.column = platform::LookRotation(towards_driver, platform::kUp);
  l.mirror = RearViewMirror(p, row, l.eye);
  return l;
}

kit::MeshData BuildCabinFurniture(const CabinLayout& l, const CarProfile& p, const kit::BodyShape& shape) {
  kit::MeshData mesh;
  mesh.submeshes.resize(kCabinCount);
  // Dashboard: a slab from under the windscreen back to the driver, its top falling towards the glass so the
  // bonnet shows over it, and the instrument panel with its hood in front of the driver.
  const float dash_front = p.windscreen_foot + 0.05f, panel_back = l.dash_rear - 0.006f;
  const float slab_back = l.dash_rear + 0.07f;
  const float dash_w = 2.0f * InsideHalfWidth(shape, l.dash_rear);
  // Lofted between its two ends, so its face stays upright however steeply its top falls.
  const auto end = [&](float z, float top, float bottom) {
    const float h = 0.5f * dash_w;
    return kit::LoftSection{.z = z, .outline = {{h, bottom}, {h, top}, {-h, top}, {-h, bottom}}};
  };
  constexpr float kDashHeight = 0.36f;  // m
  kit::MeshData slab = kit::Loft({end(slab_back, l.dash_top - 0.03f, l.dash_top - 0.03f - kDashHeight),
                                  end(dash_front, l.dash_front_top, l.dash_front_top - kDashHeight)},
                                 {.crease_degrees = 30.0f});
  kit::Append(mesh, slab, kCabinTrim);
  // Under the panel the slab's face comes back towards the driver, down to the knees.
  Block(mesh, {dash_w, 0.22f, 0.12f}, {0, l.dash_top - 0.3f, l.dash_rear + 0.02f}, kCabinTrim, 0.2f);
  const float panel_w = 2.0f * (std::abs(l.speedo.centre.x - l.seat_x) + l.speedo.radius) + 0.08f;
  const float panel_bottom = l.speedo.centre.y - l.speedo.radius - 0.03f;
  // The dials lean back at their tops, so the panel's face stands behind their upper edges.
  Block(mesh, {panel_w, l.dash_top - panel_bottom, 0.14f},
        {l.seat_x, 0.5f * (l.dash_top + panel_bottom), panel_back + 0.035f + 0.07f}, kCabinDark, 0.15f);
  Block(mesh, {panel_w + 0.03f, 0.04f, 0.13f}, {l.seat_x, l.dash_top + 0.005f, panel_back + 0.02f}, kCabinDark, 0.45f);
  for (const DialPlace* dial : {&l.speedo, &l.tacho, &l.boost}) {
    if (!dial->present) continue;
    const glm::mat4 face = At(dial->centre + glm::vec3(0, 0, 0.008f)) * glm::mat4_cast(l.dial_tilt) *
                           glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight));
    kit::Append(mesh, kit::Transformed(kit::Cylinder(dial->radius + 0.007f, 0.012f, 28), face), kCabinChrome);
  }
  // A centre stack with vents, the console and the gear lever.
  Block(mesh, {0.26f, 0.24f, 0.08f}, {0, l.dash_top - 0.17f, l.dash_rear + 0.03f}, kCabinDark, 0.2f);
  for (const float x : {-0.065f, 0.065f})
    Block(mesh, {0.085f, 0.045f, 0.02f}, {x, l.dash_top - 0.09f, l.dash_rear - 0.012f}, kCabinTrim, 0.3f);
  const float floor_y = p.sill + 0.05f;
  Block(mesh, {0.22f, l.dash_top - 0.3f - floor_y, 0.75f},
        {0, floor_y + 0.5f * (l.dash_top - 0.3f - floor_y), l.dash_rear - 0.4f}, kCabinDark, 0.2f);
  const glm::vec3 lever{0.0f, l.dash_top - 0.2f, l.dash_rear - 0.32f};
  Block(mesh, {0.02f, 0.2f, 0.02f}, lever - glm::vec3(0, 0.1f, 0), kCabinDark, 0.4f);
  kit::Append(mesh, kit::Transformed(kit::Sphere(0.03f, 12, 8), At(lever)), kCabinDark);
  // Seats: two at the front, a bench behind when the cabin is long enough.
  const float seat_w = std::min(0.52f, InsideHalfWidth(shape, l.eye.z) - 0.1f);
  Seat(mesh, l, shape, l.seat_x, l.eye.z, seat_w, true);
  Seat(mesh, l, shape, -l.seat_x, l.eye.z, seat_w, true);
  const float bench_z = l.eye.z - 0.85f;
  if (!p.lorry && bench_z - 0.35f > p.rear + 0.3f)
    Seat(mesh, l, shape, 0.0f, bench_z, 2.0f * InsideHalfWidth(shape, bench_z) - 0.1f, false);
  // Door cards: an armrest and a handle on each front door.
  for (const float side : {-1.0f, 1.0f}) {
    const float z = l.eye.z + 0.15f;
    const float x = side * (InsideHalfWidth(shape, z) - 0.02f);
    const float belt = BeltAt(shape, z);
    Block(mesh, {0.07f, 0.05f, 0.55f}, {x, belt - 0.2f, z}, kCabinTrim, 0.3f);
    Block(mesh, {0.02f, 0.03f, 0.1f}, {x - side * 0.03f, belt - 0.09f, z + 0.2f}, kCabinChrome, 0.4f);
    Block(mesh, {0.03f, 0.01f, 0.55f}, {x, belt - 0.01f, z}, kCabinDark, 0.3f);
  }
  // The column from the wheel's hub into the dashboard.
  const glm::vec3 towards_driver = l.column * platform::kForward;
  const glm::mat4 column = At(l.wheel_centre - towards_driver * (0.5f * kColumnLength + 0.04f)) *
                           glm::mat4_cast(l.column) * glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight));
  kit::Append(mesh, kit::Transformed(kit::Cylinder(0.035f, kColumnLength, 14), column), kCabinDark);
  // The rear-view mirror's housing (its glass is a part of its own).
  Block(mesh, {0.26f, 0.075f, 0.035f}, l.mirror + glm::vec3(0, 0, 0.02f), kCabinDark, 0.4f);
  Block(mesh, {0.02f, 0.07f, 0.02f}, l.mirror + glm::vec3(0, 0.06f, 0.04f), kCabinDark, 0.4f);
  return mesh;
}

kit::MeshData BuildSteeringWheel(float radius, int spokes) {
  constexpr float kRimTube = 0.017f;  // m, the rim's half thickness
  constexpr float kDish = 0.045f;     // m the hub sits away from the rim's plane
  std::vector<glm::vec2> tube;
  for (int i = 0; i < 12; ++i) {
    const float a = 2.0f * platform::kPi * static_cast<float>(i) / 12.0f;
    tube.push_back({radius + kRimTube * std::cos(a), kRimTube * std::sin(a)});
  }
  kit::MeshData wheel =
      kit::Transformed(kit::Lathe({.profile = tube, .closed_profile = true, .segments = 36, .crease_degrees = 80.0f}),
                       glm::mat4_cast(platform::AngleAxis(-90.0f, platform::kRight)));
  kit::MeshData rim;
  rim.submeshes.resize(kCabinCount);
  kit::Append(rim, wheel, kCabinDark);
  // Hub and spokes, the first spoke pointing down, the rest spread over the lower half and the sides.
  kit::Append(rim,
              kit::Transformed(kit::Cylinder(0.065f, 0.05f, 20),
                               At({0, 0, -kDish}) * glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight))),
              kCabinDark);
  for (int k = 0; k < spokes; ++k) {
    // Spread over the lower half, from one side round to the other.
    const float angle = spokes < 2 ? 180.0f : 90.0f + 180.0f * static_cast<float>(k) / static_cast<float>(spokes - 1);
    const float a = angle * platform::kDegToRad;
    const glm::vec3 dir{std::sin(a), std::cos(a), 0.0f};
    const glm::vec3 mid = dir * (0.5f * radius) + glm::vec3(0, 0, -0.5f * kDish);
    const glm::mat4 place =
        At(mid) * glm::mat4_cast(platform::AngleAxis(-angle, platform::kForward)) *
        glm::mat4_cast(platform::AngleAxis(std::atan2(kDish, radius) * platform::kRadToDeg, platform::kRight));
    Block(rim, {0.045f, radius - 0.04f, 0.014f}, place, kCabinChrome, 0.3f);
  }
  return rim;
}

kit::MeshData BuildNeedle(float length) {
  kit::MeshData needle =
      kit::Transformed(kit::RoundedBox({0.006f, length, 0.003f}, 0.0015f, 2), At({0, 0.5f * length - 0.012f, 0.004f}));
  kit::Append(needle,
              kit::Transformed(kit::Cylinder(0.009f, 0.006f, 12),
                               At({0, 0, 0.004f}) * glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight))));
  return needle;
}

kit::MeshData BuildDialFace(float radius) {
  constexpr int kSegments = 32;
  kit::MeshData face;
  // Seen from the driver (local +z), local +x is on the left: u runs from +x to -x.
  const glm::vec3 normal = platform::kForward;
  const std::uint32_t middle = face.AddVertex({0, 0, 0}, normal, {0.5f, 0.5f});
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2.0f * platform::kPi * static_cast<float>(i) / kSegments;
    const glm::vec2 p{std::cos(a), std::sin(a)};
    face.AddVertex({radius * p.x, radius * p.y, 0}, normal, {0.5f - 0.5f * p.x, 0.5f + 0.5f * p.y});
  }
  for (int i = 0; i < kSegments; ++i) {
    const auto a = static_cast<std::uint32_t>(1 + i), b = static_cast<std::uint32_t>(1 + (i + 1) % kSegments);
    face.AddTriangle(0, middle, a, b);
  }
  return face;
}

}  // namespace talvyn::content
