/*
 * Makes the add-on pieces of one car as objects under a holder in the car and hands them back by
 * name, so that callers can switch them on. The shape functions are pure geometry: they read the
 * car's measures through a shared frame and return mesh data in the car's own frame, z growing
 * towards the nose. The maker stores such a function with each piece, which starts inactive, and a
 * component on the piece runs it on first enabling; finished meshes are then shared through the
 * world's resources. Materials have to be made first, because the gauges read them from the maker.
 */
#include "content/cars/part_looks.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/cars/cabin.h"
#include "content/cars/car_looks_materials.h"
#include "content/cars/car_looks_meshes.h"
#include "content/cars/car_shape.h"
#include "content/cars/navigator_screen.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/surface.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/effects/neon_glow.h"

namespace talvyn::content {

namespace {

using kit::MeshData;
using platform::Material;
using platform::MeshRenderer;
using platform::Object;

constexpr float kPipe = 0.022f;       // m, the radius of rack rails and bull-bar tubes
constexpr int kCarbonWeave = 64;      // px a side of the weave's tile
constexpr float kPodRadius = 0.034f;  // m, an extra gauge's face

// A mesh of one part of one car model, made once per world.
using Build = std::function<MeshData()>;

// The path of car and piece is the whole key: once it is registered, a later call's `build` is
// ignored. Within one car a piece name must therefore always stand for the same shape.
std::shared_ptr<platform::Mesh> Shared(platform::World& world, const std::string& car, const char* piece,
                                       const Build& build) {
  // The builder takes copies of `build` and `path`, since it may run after this call has returned.
  const std::string path = "CarLooks/" + car + "/Tuning/" + piece;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Mesh>(path)) {
    resources.AddAsset<platform::Mesh>(path, [build, path] { return kit::ToMesh(build(), path); });
  }
  return resources.Load<platform::Mesh>(path);
}

// The turn is applied first, about the mesh's own origin, and the shift after it, so `at` is where
// that origin ends up whatever the turn.
MeshData At(MeshData mesh, const glm::vec3& at, const glm::quat& turn = {1, 0, 0, 0}) {
  return kit::Transformed(std::move(mesh), glm::translate(glm::mat4(1), at) * glm::mat4_cast(turn));
}

MeshData Submesh(const MeshData& mesh, int submesh) {
  MeshData out;
  kit::Append(out, mesh, submesh);
  return out;
}

// A tube from `a` to `b`.
MeshData Tube(const glm::vec3& a, const glm::vec3& b, float radius) {
  // The cylinder stands along y about its centre, so it is turned from +y onto the line and moved
  // to the midpoint: from (0, 0, 0) to (0, 0, 2) it is 2 m long and centred on (0, 0, 1). The
  // lower bound on the length keeps two equal points from dividing by zero.
  const glm::vec3 along = b - a;
  const float length = glm::length(along);
  const glm::quat turn = platform::FromToRotation(glm::vec3(0, 1, 0), along / std::max(length, 1e-4f));
  return At(kit::Cylinder(radius, length, 12), 0.5f * (a + b), turn);
}

// The rounding is held to 45% of the thinnest side, so the curves of opposite edges never meet. A
// plate 0.012 m thick asked for 0.01 m gets 0.0054 m.
MeshData Block(const glm::vec3& size, const glm::vec3& at, float radius = 0.01f) {
  return At(kit::RoundedBox(size, std::min(radius, 0.45f * std::min({size.x, size.y, size.z})), 2), at);
}

// The shapes of one car, in its own frame.
struct Frame {
  std::shared_ptr<const CarModelMeshes> model;  // holds what the references below point into
  const CarProfile& p;
  const kit::BodyShape& s;
  const CabinLayout& cabin;
  const CarDimensions& m;
  glm::vec3 head_lamp;

  float Top(float z) const { return TopAt(s, z); }
  float Half(float z) const { return HalfWidthAt(s, z); }
  // Halfway between the windscreen's foot and the nose.
  float BonnetZ() const { return 0.5f * (p.windscreen_foot + p.front); }
  // Adding moves forward, so this lies 0.18 m ahead of the rearmost point, on the boot lid rather
  // than past its edge.
  float TailZ() const { return p.rear + 0.18f; }
};

// A hatch or an estate wears its spoiler at the roof's end, over the tailgate's glass.
MeshData RoofSpoiler(const Frame& f) {
  // Sized from the body's half width at the roof's end, drawn in by the roof's narrowing: a half
  // width of 0.85 m and a narrowing of 0.8 give a blade 1.09 m wide. The end plates go into
  // submesh 1, which takes the second material given to the piece.
  const float z = f.p.roof_end;
  const float width = 1.6f * f.Half(z) * f.s.roof_narrowing;
  const glm::quat tilt = platform::AngleAxis(-8.0f, platform::kRight);
  MeshData mesh = At(kit::RoundedBox({width, 0.03f, 0.26f}, 0.012f, 2), {0, f.p.roof_height + 0.005f, z - 0.1f}, tilt);
  MeshData ends;
  for (const float side : {-1.0f, 1.0f})
    kit::Append(ends, Block({0.02f, 0.06f, 0.24f}, {side * 0.5f * width, f.p.roof_height - 0.01f, z - 0.1f}));
  kit::Append(mesh, ends, 1);
  return mesh;
}

// The kind of body picks the place: with a tailgate the blade goes to the roof, otherwise it
// stands on the tail. Both forms keep the blade in submesh 0 and the rest in submesh 1, so one
// list of paint and trim fits either.
MeshData Spoiler(const Frame& f) {
  if (f.p.kind == CarKind::kHatchback || f.p.kind == CarKind::kEstate) return RoofSpoiler(f);
  const float z = f.TailZ();
  const float y = f.Top(z);
  const float width = 1.7f * f.Half(z);
  MeshData mesh = Block({width, 0.03f, 0.24f}, {0, y + 0.14f, z - 0.02f}, 0.012f);
  MeshData stands;
  for (const float side : {-1.0f, 1.0f}) {
    // The stands reach from 0.005 m under the body's line to 0.145 m above it, while the blade's
    // underside is at 0.125 m. Sinking into both leaves no gap at either end; a change to the
    // blade's height has to move these too.
    kit::Append(stands, Block({0.035f, 0.15f, 0.08f}, {side * 0.32f * width, y + 0.07f, z}));
    kit::Append(stands, Block({0.012f, 0.1f, 0.26f}, {side * 0.5f * width, y + 0.15f, z - 0.02f}));
  }
  kit::Append(mesh, stands, 1);
  return mesh;
}

// The box reaches from 0.0175 m below the bonnet's line to 0.0575 m above it, so its lower edge
// stays buried where the bonnet slopes. The dark mouth is centred on the front face and so stands
// 0.01 m out of it, which keeps the two surfaces from flickering.
MeshData Scoop(const Frame& f) {
  const float z = f.BonnetZ();
  const float y = f.Top(z);
  MeshData mesh = Block({0.5f, 0.075f, 0.5f}, {0, y + 0.02f, z}, 0.03f);
  kit::Append(mesh, Block({0.4f, 0.045f, 0.02f}, {0, y + 0.03f, z + 0.25f}), 1);
  return mesh;
}

// A thin panel laid over the bonnet from the windscreen's foot nearly to the nose, following its line along
// the car and falling away a little to the sides.
MeshData Hood(const Frame& f) {
  // Steps, not points: the grid has one row and one column more, 13 by 9 vertices.
  constexpr int kAlong = 12, kAcross = 8;
  constexpr float kLift = 0.03f;  // m above the profile line, clear of the crowned paint
  const float back = f.p.windscreen_foot + 0.02f, front = f.p.front - 0.18f;
  MeshData mesh;
  for (int i = 0; i <= kAlong; ++i) {
    const float z = back + (front - back) * static_cast<float>(i) / kAlong;
    const float half = 0.68f * f.Half(z);
    for (int j = 0; j <= kAcross; ++j) {
      const float u = -1 + 2 * static_cast<float>(j) / kAcross;
      // The fall grows with the square of the distance from the middle. At u = 0 the panel is 0.03
      // m above the profile line, at the edges, u = -1 and 1, 0.005 m below it, so the rims dip
      // towards the paint instead of floating.
      const float y = f.Top(z) + kLift - 0.035f * u * u;
      mesh.AddVertex({u * half, y, z}, {0, 1, 0}, {static_cast<float>(j) / kAcross, static_cast<float>(i) / kAlong});
    }
  }
  for (int i = 0; i < kAlong; ++i) {
    for (int j = 0; j < kAcross; ++j) {
      // Vertices were added row by row, nine to a row, so v(1, 0) is 9. The index must follow the
      // order of the loops above.
      const auto v = [](int a, int b) { return static_cast<std::uint32_t>(a * (kAcross + 1) + b); };
      mesh.AddQuad(0, v(i, j), v(i + 1, j), v(i + 1, j + 1), v(i, j + 1));
    }
  }
  kit::FinishShading(mesh, 80);
  return mesh;
}

// `mouth` receives the middle of the head's front face: the head is centred 0.04 m ahead of the
// tube's top and is 0.16 m deep, so its face lies at 0.04 + 0.08 = 0.12 m. If the head changes
// size or place, this offset has to change with it.
MeshData Snorkel(const Frame& f, glm::vec3& mouth) {
  const float z = f.p.windscreen_foot + 0.05f;
  const float x = f.Half(z) + 0.05f;
  const glm::vec3 foot{x, BeltAt(f.s, z) - 0.25f, z + 0.15f};
  const glm::vec3 top{x, f.p.roof_height + 0.04f, z - 0.02f};
  MeshData mesh = Tube(foot, top, 0.045f);
  kit::Append(mesh, Block({0.12f, 0.11f, 0.16f}, top + glm::vec3(0, 0.05f, 0.04f), 0.03f));
  mouth = top + glm::vec3(0, 0.05f, 0.12f);
  return mesh;
}

// Two pipes a side, just ahead of the rear wheel. Each starts 0.05 m inside the body, so its inner
// end is hidden, and ends 0.11 m outside. At 0.11 m apart and 0.08 m thick they leave 0.03 m
// between them.
MeshData SidePipes(const Frame& f) {
  MeshData mesh;
  const float z = f.m.rear_axle_z() + f.m.wheel_radius + 0.22f;
  const float y = f.p.sill - 0.02f;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (f.Half(z) - 0.05f);
    for (const float dz : {0.0f, 0.11f}) {
      kit::Append(mesh, Tube({x, y, z + dz}, {x + side * 0.16f, y, z + dz}, 0.04f));
    }
  }
  return mesh;
}

// Glowing tubes under both sills, between the wheel arches, and across the nose and tail.
MeshData NeonTubes(const Frame& f) {
  constexpr float kTube = 0.012f;  // m, radius
  MeshData mesh;
  const float front = f.m.front_axle_z() - f.m.wheel_radius - 0.12f;
  const float back = f.m.rear_axle_z() + f.m.wheel_radius + 0.12f;
  // Tubes hang 0.04 m under the sill but never lower than 0.08 m above the ground plane: a sill at
  // 0.1 m would give 0.06 m and gets 0.08 m.
  const float y = std::max(f.p.sill - 0.04f, 0.08f);
  for (const float side : {-1.0f, 1.0f}) {
    // The tube is straight while the body's width varies, so the narrower of its two ends sets the
    // distance and neither end sticks out.
    const float x = side * (std::min(f.Half(front), f.Half(back)) - 0.08f);
    kit::Append(mesh, Tube({x, y, back}, {x, y, front}, kTube));
  }
  for (const float z : {f.p.front - 0.35f, f.p.rear + 0.35f}) {
    const float half = f.Half(z) - 0.25f;
    // On a nose or tail with a half width of 0.35 m or less the cross tube would be a stub or have
    // a negative length, so it is left out.
    if (half > 0.1f) kit::Append(mesh, Tube({-half, y, z}, {half, y, z}, kTube));
  }
  return mesh;
}

// One function serves both racks. The expedition form rides higher, has more bars and adds a load
// and lamps; only its lamps use submesh 1, so the plain rack needs a single material.
MeshData RoofRack(const Frame& f, bool expedition) {
  MeshData mesh;
  const float front = f.p.windscreen_top - 0.1f, back = f.p.roof_end + 0.1f;
  const float y = f.p.roof_height + (expedition ? 0.12f : 0.06f);
  const float half = f.p.half_width * f.s.roof_narrowing * 0.85f;
  for (const float side : {-1.0f, 1.0f}) {
    kit::Append(mesh, Tube({side * half, y, back}, {side * half, y, front}, kPipe));
    kit::Append(mesh, Tube({side * half, y, front - 0.02f}, {side * half, f.p.roof_height, front - 0.02f}, kPipe));
    kit::Append(mesh, Tube({side * half, y, back + 0.02f}, {side * half, f.p.roof_height, back + 0.02f}, kPipe));
  }
  const int bars = expedition ? 6 : 3;
  for (int i = 0; i < bars; ++i) {
    // Dividing by one less than the count puts the first bar at the back and the last at the
    // front: three bars stand at 0, 0.5 and 1 of the length. The count must stay at two or more.
    const float z = back + (front - back) * static_cast<float>(i) / static_cast<float>(bars - 1);
    kit::Append(mesh, Tube({-half, y, z}, {half, y, z}, 0.8f * kPipe));
  }
  if (expedition) {
    // A lamp bar across the front and a load on the rack.
    kit::Append(mesh, Tube({-half, y + 0.1f, front}, {half, y + 0.1f, front}, kPipe));
    kit::Append(mesh, Block({0.9f * half, 0.16f, 0.5f}, {-0.35f * half, y + 0.09f, back + 0.35f}, 0.03f));
    MeshData lamps;
    for (int i = 0; i < 4; ++i) {
      // Four lamps spaced evenly about the middle, at -0.75, -0.25, 0.25 and 0.75 of the half
      // width.
      const float x = (-0.75f + 0.5f * static_cast<float>(i)) * half;
      kit::Append(lamps, At(kit::Cylinder(0.055f, 0.05f, 16), {x, y + 0.1f, front + 0.03f},
                            platform::AngleAxis(90.0f, platform::kRight)));
    }
    kit::Append(mesh, lamps, 1);
  }
  return mesh;
}

// Flares over each wheel: a band that follows the arch, standing out from the body.
MeshData Flare(float centre_y, float centre_z, float x, float side, float radius) {
  constexpr int kSteps = 20;
  constexpr float kFrom = 10, kTo = 170;             // degrees from the front, over the top
  constexpr float kWidth = 0.1f, kStandOut = 0.05f;  // m
  MeshData mesh;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = glm::radians(kFrom + (kTo - kFrom) * static_cast<float>(i) / kSteps);
    // The angle starts at the front and rises: 0 degrees points along +z and 90 degrees, reached
    // at step 10, straight up.
    const glm::vec2 dir{std::cos(a), std::sin(a)};  // (z, y)
    const float inner = radius, outer = radius + kWidth;
    const float u = static_cast<float>(i) / kSteps;
    // Four corners of the band's section: inner and outer edge, at the body and standing out.
    const float xs[2] = {x, x + side * kStandOut};
    for (const float rx : xs) {
      for (const float r : {inner, outer}) {
        // The loops fix the numbering the faces below depend on: four vertices a step, the body's
        // pair first, and the inner edge before the outer in each pair.
        mesh.AddVertex({rx, centre_y + r * dir.y, centre_z + r * dir.x}, {side, 0, 0}, {u, r == inner ? 0.0f : 1.0f});
      }
    }
  }
  for (int i = 0; i < kSteps; ++i) {
    const auto v = [i](int step, int corner) { return static_cast<std::uint32_t>((i + step) * 4 + corner); };
    // Corners: 0 body inner, 1 body outer, 2 out inner, 3 out outer.
    const auto quad = [&](int a, int b) {
      // Left and right flares mirror each other, which would turn the faces inside out. Swapping
      // the two edges on the left reverses the winding, so both sides face away from the car.
      if (side > 0) {
        mesh.AddQuad(0, v(0, a), v(1, a), v(1, b), v(0, b));
      } else {
        mesh.AddQuad(0, v(0, b), v(1, b), v(1, a), v(0, a));
      }
    };
    // The face against the body is not built, as it is hidden there.
    quad(2, 3);  // the outer face
    quad(3, 1);  // the top
    quad(0, 2);  // under the arch
  }
  kit::FinishShading(mesh, 50);
  return mesh;
}

MeshData Arches(const Frame& f) {
  MeshData mesh;
  for (const float z : {f.m.front_axle_z(), f.m.rear_axle_z()}) {
    for (const float side : {-1.0f, 1.0f}) {
      // The band starts 0.01 m inside the body so that no slit shows, and its inner edge clears
      // the tyre by 0.04 m. The centre's height equals the wheel's radius, that of a wheel
      // standing on y = 0.
      kit::Append(mesh, Flare(f.m.wheel_radius, z, side * (f.Half(z) - 0.01f), side, f.m.wheel_radius + 0.04f));
    }
  }
  return mesh;
}

MeshData WindowGuard(const Frame& f) {
  MeshData mesh;
  // The glass's two ends may come in either order. `front` takes the smaller z, which is the end
  // nearer the tail, so the bars below are set from the rear forwards.
  const float front = std::min(f.s.side_glass.from, f.s.side_glass.to),
              back = std::max(f.s.side_glass.from, f.s.side_glass.to);
  for (const float side : {-1.0f, 1.0f}) {
    // A bar every 0.09 m, clear of both ends: glass 1 m long gets eleven.
    for (float z = front + 0.06f; z < back - 0.03f; z += 0.09f) {
      const float low = BeltAt(f.s, z) + 0.02f, high = f.Top(z) - 0.06f;
      // Where the roof line comes down to the belt there is no room for a bar, and a tube drawn
      // anyway would run upside down.
      if (high <= low) continue;
      // The side leans in towards the roof, so the upright bar takes the mean of the widths at
      // belt and roof, plus 0.03 m: a narrowing of 0.8 gives 0.9 of the half width.
      const float x = side * (f.Half(z) * (0.5f + 0.5f * f.s.roof_narrowing) + 0.03f);
      kit::Append(mesh, Tube({x, low, z}, {x, high, z}, 0.008f));
    }
    const float x = side * (f.Half(0.5f * (front + back)) * (0.5f + 0.5f * f.s.roof_narrowing) + 0.03f);
    const float mid = 0.5f * (BeltAt(f.s, 0.5f * (front + back)) + f.Top(0.5f * (front + back)));
    kit::Append(mesh, Tube({x, mid, front}, {x, mid, back}, 0.01f));
  }
  return mesh;
}

MeshData BullBar(const Frame& f) {
  MeshData mesh;
  const float z = f.p.front + 0.1f;
  // The width is read 0.2 m behind the nose, where the body has mostly reached its full breadth,
  // while the bar itself stands 0.1 m ahead of the nose. Its top follows the head lamps, 0.1 m
  // above them.
  const float half = 0.7f * f.Half(f.p.front - 0.2f);
  const float low = f.p.sill + 0.02f, high = f.head_lamp.y + 0.1f;
  for (const float side : {-1.0f, 1.0f}) kit::Append(mesh, Tube({side * half, low, z}, {side * half, high, z}, 0.035f));
  kit::Append(mesh, Tube({-half, high, z}, {half, high, z}, 0.035f));
  kit::Append(mesh, Tube({-half, 0.5f * (low + high), z}, {half, 0.5f * (low + high), z}, 0.028f));
  return mesh;
}

MeshData FrontGrille(const Frame& f, float height) {
  const float width = 1.55f * f.Half(f.p.front - 0.1f);
  const float y = f.head_lamp.y - 0.02f;
  // The slab reaches from 0.003 m inside the nose to 0.027 m ahead of it; the edge tubes are
  // centred at 0.03 m and so stand proud of it. They form submesh 1, the chrome one.
  MeshData mesh = Block({width, height, 0.03f}, {0, y, f.p.front + 0.012f}, 0.01f);
  MeshData frame;
  kit::Append(frame, Tube({-0.5f * width, y + 0.5f * height, f.p.front + 0.03f},
                          {0.5f * width, y + 0.5f * height, f.p.front + 0.03f}, 0.008f));
  kit::Append(frame, Tube({-0.5f * width, y - 0.5f * height, f.p.front + 0.03f},
                          {0.5f * width, y - 0.5f * height, f.p.front + 0.03f}, 0.008f));
  kit::Append(mesh, frame, 1);
  return mesh;
}

// A front splitter and side skirts.
MeshData GtKit(const Frame& f) {
  const float width = 2 * f.Half(f.p.front - 0.3f);
  MeshData mesh = Block({width * 0.92f, 0.025f, 0.16f}, {0, f.p.sill - 0.035f, f.p.front - 0.1f});
  // Wheelbase less both wheel radii and 0.2 m: 2.6 m with wheels of 0.3 m gives skirts of 1.8 m.
  // Centred on z = 0, they keep 0.1 m from each wheel if the axles lie evenly about that point.
  const float length = f.m.wheelbase - 2 * f.m.wheel_radius - 0.2f;
  for (const float side : {-1.0f, 1.0f}) {
    kit::Append(mesh, Block({0.05f, 0.08f, length}, {side * (f.Half(0) + 0.01f), f.p.sill - 0.02f, 0}));
  }
  return mesh;
}

MeshData Intercooler(const Frame& f) {
  const float width = std::min(0.7f, 1.2f * f.Half(f.p.front - 0.1f));
  MeshData mesh = Block({width, 0.17f, 0.05f}, {0, f.p.sill + 0.12f, f.p.front + 0.02f}, 0.006f);
  for (int i = 0; i < 6; ++i) {
    // Six fins from 0.06 to 0.18 m above the sill, within the core's 0.035 to 0.205 m. They reach
    // 0.008 m ahead of the core's face, so they catch the light as separate ribs.
    const float y = f.p.sill + 0.06f + 0.024f * static_cast<float>(i);
    kit::Append(mesh, Block({width * 0.92f, 0.006f, 0.01f}, {0, y, f.p.front + 0.048f}, 0.002f), 1);
  }
  return mesh;
}

MeshData Emblems(const Frame& f) {
  // A cylinder's flat ends look up and down; a quarter turn about x makes them look ahead and
  // behind. The same turn therefore serves nose and tail.
  const glm::quat facing_front = platform::AngleAxis(90.0f, platform::kRight);
  MeshData mesh = At(kit::Cylinder(0.04f, 0.012f, 20), {0, f.head_lamp.y + 0.05f, f.p.front + 0.01f}, facing_front);
  kit::Append(mesh, At(kit::Cylinder(0.035f, 0.012f, 20), {0, f.p.sill + 0.45f, f.p.rear - 0.01f}, facing_front));
  return mesh;
}

MeshData AngelEyes(const Frame& f) {
  MeshData mesh;
  const glm::quat facing_front = platform::AngleAxis(90.0f, platform::kRight);
  for (const float side : {-1.0f, 1.0f}) {
    // One lamp position serves both sides by mirroring x; the 0.02 m forward keeps the glow in
    // front of the lamp.
    const glm::vec3 at{side * f.head_lamp.x, f.head_lamp.y, f.head_lamp.z + 0.02f};
    MeshData ring = kit::Cylinder(0.05f, 0.01f, 24);
    kit::Append(mesh, At(std::move(ring), at, facing_front));
  }
  return mesh;
}

// The carbon weave: alternating dark twills.
std::shared_ptr<platform::Texture> CarbonWeave(platform::World& world) {
  constexpr const char* kPath = "CarLooks/Textures/carbon";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kPath)) {
    resources.AddAsset<platform::Texture>(kPath, [] {
      kit::Picture weave(kCarbonWeave, kCarbonWeave, {20, 20, 22, 255});
      // Eight cells a side. The number must stay even, or the chequer would break where the tile
      // repeats.
      constexpr int kCell = kCarbonWeave / 8;
      for (int y = 0; y < kCarbonWeave; ++y) {
        for (int x = 0; x < kCarbonWeave; ++x) {
          const bool along = ((x / kCell) + (y / kCell)) % 2 == 0;
          const int phase = (along ? x : y) % kCell;
          // Each cell is shaded like a rounded thread: 26 at its edge, 56 in its middle at phase 4
          // of 8. Cells that run along x and along y alternate, which gives the woven look.
          const auto v = static_cast<std::uint8_t>(26 + 30 * std::sin(3.14159f * static_cast<float>(phase) / kCell));
          weave.At(x, y) = {v, v, static_cast<std::uint8_t>(v + 4), 255};
        }
      }
      return kit::ToTexture(weave);
    });
  }
  return resources.Load<platform::Texture>(kPath);
}

using LazyMaterial = std::function<std::shared_ptr<Material>()>;

struct Materials {
  std::shared_ptr<Material> paint, trim, chrome, carbon, screen, lens, alloy, black_chrome, needle;
  // Dial faces are drawn only when their piece first shows.
  LazyMaterial white_speed, white_revs, tacho_sport, tacho_tractor, boost;
};

std::shared_ptr<Material> Made(platform::World& world, const char* shader, const platform::Color& colour) {
  auto material = std::make_shared<Material>(SharedShader(world, shader));
  material->SetColor(colour);
  return material;
}

std::shared_ptr<Material> Glowing(platform::World& world, const platform::Color& lens, const platform::Color& glow,
                                  float intensity) {
  auto material = Made(world, "lamp", lens);
  material->SetColor("_EmissionColor", glow);
  material->SetFloat("_Intensity", intensity);
  return material;
}

// A dial's face: its own picture, shared by every car.
std::shared_ptr<Material> Face(platform::World& world, DialKind kind, int top, bool white) {
  // Kind, top value and colouring make up the key, so cars whose dials agree in all three share
  // one picture. The material is new on each call.
  const std::string path = "CarLooks/Textures/dial/" + std::to_string(static_cast<int>(kind)) + "/" +
                           std::to_string(top) + (white ? "/white" : "");
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(path)) {
    resources.AddAsset<platform::Texture>(path, [kind, top, white] {
      kit::Picture face = DialFacePicture(kind, top);
      if (white) {
        // Dark marks on a white face: the picture's light and dark swapped, its colours kept.
        for (int y = 0; y < face.height; ++y) {
          for (int x = 0; x < face.width; ++x) {
            platform::Color32& c = face.At(x, y);
            // Green alone is taken as the brightness and its inverse goes to all three channels,
            // so the result is grey: 230 becomes 25. Alpha stays, which keeps the dial's outline.
            const auto light = static_cast<std::uint8_t>(255 - c.g);
            c = {light, light, light, c.a};
          }
        }
      }
      return kit::ToTexture(face);
    });
  }
  auto material = Glowing(world, platform::kWhite, {0.9f, 0.92f, 1.0f, 1}, 0.45f);
  material->SetMainTexture(resources.Load<platform::Texture>(path));
  return material;
}

Materials MakeMaterials(platform::World& world, const CarLooks& looks, const CarLooksRow& row) {
  Materials m;
  m.paint = looks.paint_material;
  // The car's own trim and chrome are taken where it has them, so added pieces match the stock
  // ones; a car without such a renderer gets a plain stand-alone material.
  m.trim = looks.trim ? looks.trim->sharedMaterial() : Made(world, "lit", {0.07f, 0.07f, 0.075f, 1});
  m.chrome = looks.chrome ? looks.chrome->sharedMaterial() : Made(world, "paint", {0.78f, 0.8f, 0.83f, 1});
  m.carbon = Made(world, "paint", {0.55f, 0.55f, 0.58f, 1});
  m.carbon->SetMainTexture(CarbonWeave(world));
  m.carbon->SetTextureScale("_MainTex", {6, 6});
  m.carbon->SetFloat("_Reflection", 0.35f);
  m.screen = Glowing(world, {0.05f, 0.12f, 0.2f, 1}, {0.2f, 0.55f, 1.0f, 1}, 0.8f);
  m.lens = Glowing(world, {0.85f, 0.9f, 1.0f, 1}, {0.7f, 0.85f, 1.0f, 1}, 1.0f);
  m.alloy = Made(world, "lit", {0.6f, 0.62f, 0.65f, 1});
  m.black_chrome = Made(world, "paint", {0.06f, 0.06f, 0.07f, 1});
  m.black_chrome->SetFloat("_Reflection", 0.6f);
  const auto face = [&world](DialKind kind, int top, bool white) -> LazyMaterial {
    // Nothing is drawn here: the returned function does it when called. It keeps the world by
    // reference, so it must not be called after the world is gone.
    return [&world, kind, top, white] { return Face(world, kind, top, white); };
  };
  m.white_speed = face(DialKind::kSpeed, row.speedo_top, true);
  m.white_revs = face(DialKind::kRevs, row.tacho_top, true);
  m.tacho_sport = face(DialKind::kRevs, kSportTachoTop / 1000, false);
  m.tacho_tractor = face(DialKind::kRevs, kTractorTachoTop / 1000, false);
  m.boost = face(DialKind::kBoost, 2, false);
  m.needle = Glowing(world, {0.95f, 0.35f, 0.1f, 1}, {1.0f, 0.45f, 0.15f, 1}, 0.6f);
  return m;
}

// A piece's mesh is made the first time the piece shows: most pieces of most cars never do.
class PieceMesh : public platform::Component {
 public:
  // This runs on every enabling but does its work once: a mesh already set is kept, and the
  // material's function is dropped after use.
  void OnEnable() override {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    if (!renderer->sharedMesh && make) renderer->sharedMesh = make();
    if (material) {
      renderer->SetSharedMaterial(material());
      material = nullptr;
    }
  }

  std::function<std::shared_ptr<platform::Mesh>()> make;
  std::function<std::shared_ptr<Material>()> material;  // a material also made on first showing
};

class PieceMaker {
 public:
  PieceMaker(Object& root, const CarLooks& looks, const Frame& frame, PartLooks& out, const std::string& car)
      : world_(root.world()), looks_(looks), frame_(frame), out_(out), car_(car) {
    holder_ = &world_.CreateObject("Tuning", &root.transform());
  }

  MeshRenderer& Add(const char* name, const Build& build, std::vector<std::shared_ptr<Material>> materials,
                    Object* parent = nullptr, const glm::vec3& at = glm::vec3(0),
                    const glm::quat& turn = {1, 0, 0, 0}) {
    Object& piece = world_.CreateObject(name, parent ? &parent->transform() : &holder_->transform());
    // Switched off before the components are added, because `make` is set only after the component
    // exists; enabled too early, the piece would find no builder. `Gauge` relies on this as well
    // when it sets the face's material afterwards.
    piece.SetActive(false);
    piece.transform().SetLocalPositionAndRotation(at, turn);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials(std::move(materials));
    // The car and piece names are copied, as the builder runs when this maker no longer exists.
    piece.AddComponent<PieceMesh>().make = [&world = world_, car = car_, name = std::string(name), build] {
      return Shared(world, car, name.c_str(), build);
    };
    // The name is the key, so a second piece of the same name would take the first one's place.
    out_.pieces[name] = &piece;
    return renderer;
  }

  // An extra round gauge on the dash, in the dials' frame, with its needle.
  void Gauge(const char* name, const glm::vec3& at, const std::function<std::shared_ptr<Material>()>& face,
             float top_units) {
    const CabinLayout& cabin = frame_.cabin;
    Add(
        name, [] { return BuildDialFace(kPodRadius); }, {}, nullptr, at, cabin.dial_tilt)
        .GetComponent<PieceMesh>()
        ->material = face;
    Object& pod = *out_.pieces[name];
    Object& housing = world_.CreateObject("Housing", &pod.transform());
    housing.transform().SetLocalPosition({0, 0, -0.02f});  // behind the face
    auto& cup = housing.AddComponent<MeshRenderer>();
    // All gauges of a car ask for the same piece name and so share one housing, and below one
    // needle mesh. Unlike the face, these are fetched at once, not on first showing.
    cup.sharedMesh = Shared(world_, car_, "GaugeHousing", [] {
      return At(kit::Cylinder(kPodRadius + 0.006f, 0.03f, 24), glm::vec3(0),
                platform::AngleAxis(90.0f, platform::kRight));
    });
    cup.SetSharedMaterials({materials_->trim});
    Object& needle = world_.CreateObject("Needle", &pod.transform());
    needle.transform().SetLocalPositionAndRotation({0, 0, 0.002f}, platform::Euler(0, 0, kDialZero));
    auto& hand = needle.AddComponent<MeshRenderer>();
    hand.sharedMesh = Shared(world_, car_, "GaugeNeedle", [] { return BuildNeedle(0.85f * kPodRadius); });
    hand.SetSharedMaterials({materials_->needle});
    // The last value is the needle's turn per unit of the reading, so `top_units` must be in the
    // unit the gauge is later fed: a top of 2 makes one unit half the sweep.
    out_.gauges[name] = {&needle, kDialZero, kDialSweep / top_units};
  }

  // An empty piece whose children carry the meshes.
  Object& Holder(const char* name) {
    Object& piece = world_.CreateObject(name, &holder_->transform());
    piece.SetActive(false);
    out_.pieces[name] = &piece;
    return piece;
  }

  // Registers an object the car already has, without changing whether it shows. A null is skipped,
  // so the name stays unknown instead of leading to nothing.
  void Adopt(const char* name, Object* object) {
    if (object) out_.pieces[name] = object;
  }

  // Must be set before the first `Gauge`, which reads trim and needle through it; `Add` does not
  // need it.
  const Materials* materials_ = nullptr;

 private:
  platform::World& world_;
  const CarLooks& looks_;
  const Frame& frame_;
  PartLooks& out_;
  const std::string& car_;
  Object* holder_ = nullptr;
};

void AddBodyPieces(PieceMaker& make, const Frame& f, const Materials& m, PartLooks& out, bool lorry) {
  make.Add("Spoiler", [f] { return Spoiler(f); }, {m.paint, m.trim});
  make.Add("ScoopHood", [f] { return Scoop(f); }, {m.paint, m.trim});
  make.Add("CarbonHood", [f] { return Hood(f); }, {m.paint});
  glm::vec3 mouth{0};
  // Run here only for the mouth's position, as the intake is needed before the snorkel is ever
  // shown; this mesh is thrown away and the piece builds its own.
  Snorkel(f, mouth);
  make.Add("Snorkel",
           [f] {
             glm::vec3 unused;
             return Snorkel(f, unused);
           },
           {m.trim});
  // Hung on the topmost object, not on the snorkel, so it does not switch off with the piece. The
  // snorkel must have been added by now, since it is looked up by name.
  Object& intake =
      out.pieces["Snorkel"]->world().CreateObject("SnorkelIntake", &out.pieces["Snorkel"]->transform().root());
  intake.transform().SetLocalPosition(mouth);
  out.snorkel_intake = &intake;
  make.Add("SideMufflers", [f] { return SidePipes(f); }, {m.chrome});
  make.Add("RoofRack", [f] { return RoofRack(f, false); }, {m.trim});
  make.Add("ExpeditionRack", [f] { return RoofRack(f, true); }, {m.trim, m.lens});
  make.Add("Arches", [f] { return Arches(f); }, {lorry ? m.trim : m.paint});
  make.Add("WindowGuard", [f] { return WindowGuard(f); }, {m.trim});
  make.Add("BullBar", [f] { return BullBar(f); }, {m.chrome});
  make.Add("ChargerGrille", [f] { return FrontGrille(f, 0.16f); }, {m.trim, m.chrome});
  make.Add("FrontPanel", [f] { return Submesh(FrontGrille(f, 0.11f), 0); }, {m.trim});
  make.Add("GtKit", [f] { return GtKit(f); }, {m.trim});
  make.Add("Intercooler", [f] { return Intercooler(f); }, {m.alloy, m.trim});
  make.Add("Emblems", [f] { return Emblems(f); }, {m.chrome});
  make.Add("AngelEyes", [f] { return AngelEyes(f); }, {m.lens});
}

void AddCabinPieces(PieceMaker& make, const Frame& f, const Materials& m) {
  const CabinLayout& c = f.cabin;
  const NavigatorPlace navi = NavigatorPlaceOf(c);
  // The housing waits for its first showing, but the screen and its parts are created now, as
  // children of the inactive piece.
  AddNavigatorScreen(make.Add(
                             "Navi", [] { return NavigatorHousing(); }, {m.trim}, nullptr, navi.at, navi.turn)
                         .object(),
                     m.screen);
  const glm::vec3 over = c.dial_tilt * glm::vec3(0, 0, 0.004f);  // in front of the stock faces
  const float top_radius = std::max(c.speedo.radius, c.tacho.radius);
  // The extra gauges stand on the binnacle's top, leaning towards the driver.
  const glm::vec3 pod = 0.5f * (c.speedo.centre + c.tacho.centre) + glm::vec3(0, top_radius + 0.09f, 0) +
                        c.dial_tilt * glm::vec3(0, 0, 0.05f);
  // Both rev counters take the same spot, so they are alternatives; the boost gauge stands 0.1 m
  // beside them. Housings 0.08 m across leave 0.02 m between.
  make.Gauge("TachoPod", pod + glm::vec3(-0.05f, 0, 0), m.tacho_sport, kSportTachoTop / 10.0f);
  make.Gauge("TractorTacho", pod + glm::vec3(-0.05f, 0, 0), m.tacho_tractor, kTractorTachoTop / 10.0f);
  make.Gauge("BoostPod", pod + glm::vec3(0.05f, 0, 0), m.boost, 2);
  // A car without this dial gets no such piece, and a lookup of the name then gives null.
  if (c.speedo.present) {
    const float r = c.speedo.radius;
    make.Add(
        "DigitalSpeedo",
        [r] {
          return At(kit::Box({1.3f * r, 0.5f * r, 0.004f}), {0, -0.2f * r, 0});
        },
        {m.screen}, nullptr, c.speedo.centre + over, c.dial_tilt);
  }
  // White faces over the stock ones.
  Object& white = make.Holder("WhiteDials");
  const auto face = [&](const char* name, const DialPlace& dial, const LazyMaterial& material) {
    if (!dial.present) return;
    const float r = dial.radius;
    MeshRenderer& renderer = make.Add(
        name, [r] { return BuildDialFace(r); }, {}, &white, dial.centre + over, c.dial_tilt);
    renderer.GetComponent<PieceMesh>()->material = material;
    // Active in itself but under an inactive holder, so switching the holder alone brings up both
    // faces, and their pictures are not drawn before that.
    renderer.object().SetActive(true);  // shown with its holder
  };
  face("WhiteSpeedFace", c.speedo, m.white_speed);
  face("WhiteRevsFace", c.tacho, m.white_revs);
}

}  // namespace

// Matches the whole name by its characters, case included.
bool IsPartPiece(std::string_view name) {
  return std::find(std::begin(kPartPieces), std::end(kPartPieces), name) != std::end(kPartPieces);
}

// A swap changes the material on a renderer the car already has instead of switching a piece on,
// so these names are kept apart from the pieces.
bool IsMaterialSwap(std::string_view name) {
  return std::find(std::begin(kMaterialSwaps), std::end(kMaterialSwaps), name) != std::end(kMaterialSwaps);
}

// Null means this car has no such piece, which is normal: it may lack the dial or stock object
// behind it. Callers must check.
platform::Object* PartLooks::Piece(std::string_view name) const {
  auto it = pieces.find(name);
  return it == pieces.end() ? nullptr : it->second;
}

// The tubes glow in the car's neon paint, and the light they throw on the ground takes their colour.
void AddNeonTubes(PieceMaker& make, const Frame& f, const CarLooks& looks, platform::World& world) {
  // The tubes get a body material of their own, so painting the neon leaves the bodywork's colour
  // alone.
  MeshRenderer& tubes = make.Add("NeonTubes", [f] { return NeonTubes(f); }, {NewBodyMaterial(world, "Neon")});
  tubes.object().AddComponent<Paint>().partType = PaintPartType::ptNeon;
  if (looks.neon) looks.neon->AddComponent<NeonGlow>().tube = tubes;
}

PartLooks BuildPartLooks(Object& root, const CarLooks& looks, const CarDimensions& measures, const CarLooksRow& row) {
  PartLooks out;
  // Without a model there are no measures to build from, so the result is empty and every lookup
  // in it gives null.
  if (!looks.model) return out;
  const CarModelMeshes& model = *looks.model;
  const Frame frame{looks.model, model.profile, model.shape, model.cabin, measures, model.head_lamp};
  const Materials materials = MakeMaterials(root.world(), looks, row);
  out.carbon = materials.carbon;
  PieceMaker make(root, looks, frame, out, row.name);
  make.materials_ = &materials;
  AddBodyPieces(make, frame, materials, out, model.profile.lorry);
  AddCabinPieces(make, frame, materials);
  // Stock pieces some parts take away.
  make.Adopt("Neon", looks.neon);
  AddNeonTubes(make, frame, looks, root.world());
  if (looks.cargo_box) make.Adopt("CargoBox", &looks.cargo_box->object());
  if (looks.speedo_needle) make.Adopt("SpeedoNeedle", looks.speedo_needle);
  if (looks.steering_wheel) {
    // The sport wheel hangs on the same steering object as the stock one and so turns with it. The
    // stock wheel is registered too, so that it can be hidden while the other shows.
    if (platform::Transform* stock = looks.steering_wheel->transform().Find("StockWheel"))
      make.Adopt("StockWheel", &stock->object());
    const float radius = 0.85f * model.cabin.wheel_radius;
    make.Add(
        "SportWheel", [radius] { return BuildSteeringWheel(radius, 3); },
        {materials.trim, materials.trim, materials.chrome}, looks.steering_wheel);
  }
  // Holds the renderer, the material to put on and the one to put back. With a chrome renderer
  // present, `materials.chrome` is that renderer's own material, so undoing the swap restores the
  // stock look.
  if (looks.chrome) out.swaps["black_chrome"] = {looks.chrome, materials.black_chrome, materials.chrome};
  return out;
}

}  // namespace talvyn::content
