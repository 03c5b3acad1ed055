/*
 * Skins a row of outlines into one grid, with rows round the outline and columns along z. One
 * winding is chosen for the whole loft from its largest section, and it steers the point order,
 * the u values and the material lookup alike, so these must change together. Flat caps follow with
 * their own vertices, which keeps their normals apart from the skin's, and shading comes last.
 * Unusable input logs an error and gives an empty mesh.
 */
#include "content/kit/mesh/loft.h"

#include <algorithm>

#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/polygon.h"
#include "content/kit/mesh/surface.h"
#include "platform/log/log.h"
#include "platform/math/vector.h"

namespace talvyn::kit {
namespace {

// A span takes its materials from the section it starts at, so those of the last section are not
// read.
int MaterialOf(const std::vector<LoftSection>& sections, int segment, int span) {
  const std::vector<int>& materials = sections[span].materials;
  return segment < static_cast<int>(materials.size()) ? materials[segment] : 0;
}

// Whether the outlines run counter-clockwise, judged by the largest one (a point-like end has no area).
bool CounterClockwise(const std::vector<LoftSection>& sections) {
  float largest = 0.0f;
  for (const LoftSection& section : sections) {
    const float area = SignedArea(section.outline);
    if (std::abs(area) > std::abs(largest)) largest = area;
  }
  return largest >= 0.0f;
}

void AddCap(MeshData& mesh, const LoftSection& section, int material, const glm::vec3& outside) {
  if (std::abs(SignedArea(section.outline)) < 1e-10f) return;  // a point-like end needs no cap
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const glm::vec2& p : section.outline) mesh.AddVertex({p, section.z}, outside, p);
  for (const std::array<int, 3>& t : Triangulate(section.outline)) {
    AddTriangleFacing(mesh, material, first + t[0], first + t[1], first + t[2], outside);
  }
}

}  // namespace

MeshData Loft(const std::vector<LoftSection>& sections, const LoftOptions& options) {
  MeshData mesh;
  if (sections.size() < 2) {
    platform::log::Error("a loft needs two sections or more, not {}", sections.size());
    return mesh;
  }
  const std::size_t n = sections.front().outline.size();
  const bool matching =
      std::all_of(sections.begin(), sections.end(), [&](const LoftSection& s) { return s.outline.size() == n; });
  if (n < 3 || !matching) {
    platform::log::Error("a loft's sections need the same number of outline points, three or more");
    return mesh;
  }
  // Rows run round the outline and columns along z: cross(outline direction, forward) faces out of a
  // counter-clockwise outline. A clockwise one is walked backwards.
  const bool forwards = CounterClockwise(sections);
  // For n = 4 the rows visit points 0, 1, 2, 3, 0 or, backwards, 0, 3, 2, 1, 0. The last row
  // doubles the first to carry the other end of u.
  const auto point = [&](std::size_t k) { return forwards ? k % n : (n - k % n) % n; };
  const GridLayout grid{0, static_cast<int>(n + 1), static_cast<int>(sections.size())};
  const float length = std::max(sections.back().z - sections.front().z, 1e-6f);
  std::vector<std::vector<float>> lengths_around;
  lengths_around.reserve(sections.size());
  for (const LoftSection& section : sections) lengths_around.push_back(RunningLengths(section.outline, true));
  for (std::size_t k = 0; k <= n; ++k) {
    for (std::size_t s = 0; s < sections.size(); ++s) {
      const LoftSection& section = sections[s];
      const std::vector<float>& around = lengths_around[s];
      // A section shrunk to a point has no length round it; the floor keeps the division finite.
      const float total = std::max(around.back(), 1e-6f);
      // u rises with k either way round: on a clockwise unit square, row 1 is point 3 and gets 1 -
      // 3/4 = 0.25.
      const float u = forwards ? around[k] / total : 1.0f - around[n - k] / total;
      mesh.AddVertex({section.outline[point(k)], section.z}, {}, {u, (section.z - sections.front().z) / length});
    }
  }
  AddGridQuads(mesh, grid, 0, [&](int i, int j) {
    // Row i runs from outline point point(i) to point(i + 1), which is segment point(i) walked forwards.
    const int segment = static_cast<int>(forwards ? point(i) : point(i + 1));
    return MaterialOf(sections, segment, j);
  });
  if (options.cap_ends) {
    // The first section is taken as the low end and the last as the high one, so unsorted sections
    // would turn the caps inwards.
    AddCap(mesh, sections.front(), options.cap_material, -platform::kForward);
    AddCap(mesh, sections.back(), options.cap_material, platform::kForward);
  }
  FinishShading(mesh, options.crease_degrees);
  return mesh;
}

}  // namespace talvyn::kit
