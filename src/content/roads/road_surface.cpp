#include "content/roads/road_surface.h"

#include <algorithm>
#include <cmath>

#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/surface.h"
#include "content/roads/highway.h"

namespace talvyn::content {

namespace {

constexpr float kCrown = 0.05f;      // m the middle stands above the asphalt's edges
constexpr float kVergeDrop = 0.35f;  // m the verge falls over its width
constexpr float kGravel = 1.1f;      // m of gravel shoulder beyond the asphalt
constexpr float kLineWidth = 0.15f;  // m
constexpr float kLineLift = 0.012f;  // m over the asphalt, clear of it in the depth test
constexpr float kDash = 3;           // m painted
constexpr float kDashGap = 9;        // m bare
constexpr float kStripStep = 2.5f;   // m between the strips' cross-sections

kit::SweepShape Section(const Highway& h) {
  const float w = h.half_width, v = Highway::kVerge;
  kit::SweepShape shape;
  // A metre of gravel at each edge, then the grass verge falling away to the land.
  const float g = kGravel;
  shape.points = {{-(w + v), -kVergeDrop},
                  {-(w + g), -0.12f * kVergeDrop},
                  {-w, 0},
                  {0, kCrown},
                  {w, 0},
                  {w + g, -0.12f * kVergeDrop},
                  {w + v, -kVergeDrop}};
  shape.u = {-(w + v) / 3, -(w + g) / 3, -w / 3, 0, w / 3, (w + g) / 3, (w + v) / 3};
  shape.materials = {2, 1, 0, 0, 1, 2};
  shape.crease_degrees = 20;
  return shape;
}

std::vector<glm::vec3> PathPoints(const Highway& h, float s0, float s1, float step) {
  std::vector<glm::vec3> points;
  for (float s = s0; s < s1 - 0.01f; s += step) points.push_back(h.course.At(s).position);
  points.push_back(h.course.At(s1).position);
  return points;
}

// A flat strip `width` wide, `across` metres from the centre line, from s0 to s1.
void Strip(kit::MeshData& mesh, const Highway& h, float across, float width, float s0, float s1) {
  const float lift = CrownAt(h, across) + kLineLift;
  std::uint32_t previous = 0;
  for (float s = s0;; s = std::min(s + kStripStep, s1)) {
    const CourseFrame f = h.course.At(s);
    const std::uint32_t left = mesh.AddVertex(f.Beside(across - 0.5f * width, lift), {0, 1, 0}, {0, s});
    mesh.AddVertex(f.Beside(across + 0.5f * width, lift), {0, 1, 0}, {1, s});
    if (s > s0) {
      kit::AddTriangleFacing(mesh, 0, previous, left, left + 1, {0, 1, 0});
      kit::AddTriangleFacing(mesh, 0, previous, left + 1, previous + 1, {0, 1, 0});
    }
    previous = left;
    if (s >= s1) break;
  }
}

void Dashed(kit::MeshData& mesh, const Highway& h, float across, float s0, float s1) {
  const float period = kDash + kDashGap;
  for (float s = std::ceil(s0 / period) * period; s + kDash <= s1; s += period)
    Strip(mesh, h, across, kLineWidth, s, s + kDash);
}

}  // namespace

platform::Color GrassTint(const platform::Color& grass) {
  return {std::min(1.f, grass.r * kGrassBrightening), std::min(1.f, grass.g * kGrassBrightening),
          std::min(1.f, grass.b * kGrassBrightening), 1};
}

float CrownAt(const Highway& highway, float across) {
  return kCrown * std::max(0.f, 1 - std::abs(across) / highway.half_width);
}

kit::MeshData RoadStretch(const Highway& highway, float s0, float s1) {
  kit::SweepPath path{.points = PathPoints(highway, s0, s1, Course::kSpacing), .metres_per_v = 3};
  kit::MeshData mesh = kit::Extrude(Section(highway), path);
  // The grass verge takes the land's tint, so it runs on into the land without a seam.
  kit::PaintVertices(mesh, GrassTint(highway.row.grass));
  // The v of the stretch starts where the road has got to, so the asphalt's grain runs on across stretches.
  for (glm::vec2& uv : mesh.uvs) uv.y += s0 / 3;
  return mesh;
}

kit::MeshData MarkingStretch(const Highway& highway, float s0, float s1) {
  kit::MeshData mesh;
  const float edge = highway.half_width - Highway::kShoulder + 0.5f * kLineWidth;
  Strip(mesh, highway, -edge, kLineWidth, s0, s1);
  Strip(mesh, highway, edge, kLineWidth, s0, s1);
  const int each_way = highway.row.lanes / 2;
  if (each_way == 1) {
    // Two-lane roads: a dashed middle line, solid where a bend hides what comes.
    for (float s = s0; s < s1; s += 2 * (kDash + kDashGap)) {
      const float e = std::min(s + 2 * (kDash + kDashGap), s1);
      if (highway.course.Turn(s + kDash + kDashGap) > 9) {
        Strip(mesh, highway, 0, kLineWidth, s, e);
      } else {
        Dashed(mesh, highway, 0, s, e);
      }
    }
  } else {
    // Dual roads: a double solid middle, dashed lines between the lanes each way.
    Strip(mesh, highway, -0.15f, kLineWidth, s0, s1);
    Strip(mesh, highway, 0.15f, kLineWidth, s0, s1);
    for (int lane = 1; lane < each_way; ++lane) {
      Dashed(mesh, highway, lane * highway.row.lane_width, s0, s1);
      Dashed(mesh, highway, -lane * highway.row.lane_width, s0, s1);
    }
  }
  return mesh;
}

}  // namespace talvyn::content
