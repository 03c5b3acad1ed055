/*
 * Spins a profile about the y axis into a grid, with a row for each turn step and a column for
 * each profile point. The profile is oriented first, because the grid's front side follows from
 * the direction it runs in. At angle 0 the next row lies towards +x and the outer side rises along
 * +y, so their cross product points to +z, away from the axis.
 */
#include "content/kit/mesh/lathe.h"

#include <algorithm>

#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/polygon.h"
#include "content/kit/mesh/surface.h"
#include "platform/log/log.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// The profile turned, if need be, to run counter-clockwise in (radius, height), so the outside is the front.
std::vector<glm::vec2> OrientedProfile(const LatheShape& shape, std::vector<int>& materials) {
  std::vector<glm::vec2> profile = shape.profile;
  materials = shape.materials;
  if (SignedArea(profile) < 0.0f) {
    std::reverse(profile.begin(), profile.end());
    // Done before the closing point is repeated, so the size passed is the number of distinct
    // points.
    materials = ReversedSegmentValues(shape.materials, static_cast<int>(profile.size()), shape.closed_profile);
  }
  if (shape.closed_profile) profile.push_back(profile.front());
  return profile;
}

}  // namespace

MeshData Lathe(const LatheShape& shape) {
  if (shape.profile.size() < 2 || shape.segments < 3) {
    platform::log::Error("a lathe needs two profile points or more and three segments or more");
    return {};
  }
  std::vector<int> materials;
  const std::vector<glm::vec2> profile = OrientedProfile(shape, materials);
  const std::vector<float> lengths = RunningLengths(profile, false);
  const float total = std::max(lengths.back(), 1e-6f);
  MeshData mesh;
  // The extra row repeats the first one's place with u = 1 instead of 0, so the texture does not
  // run back over the last segment.
  const GridLayout grid{0, shape.segments + 1, static_cast<int>(profile.size())};
  for (int i = 0; i <= shape.segments; ++i) {
    const float turn = static_cast<float>(i) / static_cast<float>(shape.segments);
    const float angle = turn * 2.0f * platform::kPi;
    for (std::size_t j = 0; j < profile.size(); ++j) {
      const glm::vec2 p = profile[j];
      mesh.AddVertex({p.x * std::sin(angle), p.y, p.x * std::cos(angle)}, {}, {turn, lengths[j] / total});
    }
  }
  AddGridQuads(mesh, grid, 0, [&](int, int j) { return j < static_cast<int>(materials.size()) ? materials[j] : 0; });
  FinishShading(mesh, shape.crease_degrees);
  return mesh;
}

}  // namespace talvyn::kit
