#pragma once
// Car bodies lofted from a side profile and a plan profile, with wheel arches shaped into the sills and a
// glass band with pillars. Lengths along +z (front of the car at the high end), x across, y up from the road.

#include <algorithm>

#include "content/kit/mesh/loft.h"

namespace talvyn::kit {

struct WheelArch {
  float z = 0;              // m, the wheel's centre along the car
  float centre_height = 0;  // m, the wheel's centre above the road
  float radius = 0.38f;     // m, the arch's opening (a little more than the tyre's)
};

// A band of z, front end first or either way round.
struct ZRange {
  float from = 0, to = 0;  // m
  bool Contains(float z) const { return z >= std::min(from, to) && z <= std::max(from, to); }
};

// The parts set on the lofted shell: bumpers, lamps, a grille and door mirrors, sized from the shell's ends.
struct BodyFittings {
  bool fitted = true;
  float bumper_height = 0.42f;        // m, the bumpers' middle above the road
  float bumper_thickness = 0.16f;     // m, top to bottom
  float lamp_drop = 0.12f;            // m, how far the lamps sit below the top line at each end
  glm::vec2 lamp_size{0.32f, 0.11f};  // m, width and height
  float mirror_reach = 0.1f;          // m, how far the mirrors stand out from the side
};

struct BodyShape {
  // Side profile: heights (m) over z (m), as straight lines through points sorted by z.
  std::vector<glm::vec2> top;     // bonnet, windscreen, roof, rear window, boot
  std::vector<glm::vec2> bottom;  // the sill line; arches are cut into it
  std::vector<glm::vec2> belt;    // where the side glass starts
  // Plan profile: the half width (m) over z at the widest, below the belt.
  std::vector<glm::vec2> half_width;
  float roof_narrowing = 0.78f;  // the roof's half width as a share of the body's (the glasshouse leans in)
  std::vector<WheelArch> arches;
  ZRange side_glass;            // the side windows
  ZRange windscreen;            // where the top is glass at the front
  ZRange rear_window;           // and at the back
  std::vector<ZRange> pillars;  // breaks in the side glass (the B pillar)
  int pillar_material = 0;      // the pillars' submesh: painted (kBodyPaint) or blacked out (kBodyTrim)
  float end_rounding = 0.12f;   // m: the nose and tail are rounded off over this length, in plan and side
  int stations = 72;            // sections along the length, besides the extra ones that trace each arch
  BodyFittings fittings;
};

// Submeshes of a built body.
inline constexpr int kBodyPaint = 0;
inline constexpr int kBodyGlass = 1;
inline constexpr int kBodyTrim = 2;  // underside, the inside of the arches, grille
inline constexpr int kBodyBumper = 3;
inline constexpr int kBodyHeadlamp = 4;
inline constexpr int kBodyTailLamp = 5;

std::vector<LoftSection> BodySections(const BodyShape& shape);
// The shell with its fittings.
MeshData BuildBody(const BodyShape& shape);

// A small four-door saloon, for test scenes and as a starting point for the table's rows.
BodyShape SampleSaloon();

// A box with rounded edges and corners (bumpers, lamps, seats, dashboards): `size` in m, `radius` of the
// rounding (kept below half the smallest side), `steps` sections round each corner.
MeshData RoundedBox(const glm::vec3& size, float radius, int steps = 4, int material = 0);

}  // namespace talvyn::kit
