/*
 * Sweeps a 2D shape along a 3D path. The shape is first turned to face outwards if closed, then
 * each path point gets a set of axes, and a copy of the shape is placed on them as one row of grid
 * vertices. The grid code joins the rows, and caps are added with vertices of their own. Shading
 * is finished last, once all triangles are in. Too few points log an error and give an empty mesh.
 */
#include "content/kit/mesh/extrude.h"

#include <algorithm>

#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/polygon.h"
#include "content/kit/mesh/surface.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace talvyn::kit {
namespace {

// The path's axes at one point: along it, to its right and up, level across unless banked.
struct Frame {
  glm::vec3 origin, forward, right, up;
  glm::vec3 Place(const glm::vec2& p) const { return origin + right * p.x + up * p.y; }
};

std::vector<Frame> Frames(const SweepPath& path) {
  std::vector<Frame> frames;
  const std::vector<glm::vec3>& p = path.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // An inner point looks from its previous neighbour to its next, so a bend is shared between
    // both pieces: for (0,0,0), (0,0,10), (10,0,10) the middle section faces 45 degrees. The two
    // ends look along their only piece.
    const glm::vec3 forward = platform::Normalized(p[std::min(i + 1, p.size() - 1)] - p[i == 0 ? 0 : i - 1]);
    glm::vec3 right = platform::Normalized(glm::cross(platform::kUp, forward));
    if (right == glm::vec3(0.0f)) right = platform::kRight;  // a path straight up keeps the world's right
    const float bank = i < path.bank.size() ? path.bank[i] : 0.0f;
    right = platform::AngleAxis(-bank, forward) * right;
    frames.push_back({p[i], forward, right, glm::cross(forward, right)});
  }
  return frames;
}

// The shape, turned if it is closed and runs counter-clockwise, so its front faces out.
SweepShape Oriented(SweepShape shape) {
  if (!shape.closed || SignedArea(shape.points) < 0.0f) return shape;
  std::reverse(shape.points.begin(), shape.points.end());
  std::reverse(shape.u.begin(), shape.u.end());
  // Materials belong to segments, not points, so a plain reversal would put them one off: A B C D
  // turned to D C B A starts with segment DC, formerly the third.
  shape.materials = ReversedSegmentValues(shape.materials, static_cast<int>(shape.points.size()), true);
  return shape;
}

void AddCap(MeshData& mesh, const SweepShape& shape, const Frame& frame, const glm::vec3& outside) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  // Uses the points without the ring's repeated closing one. The uv is the shape's own coordinates
  // in metres.
  for (const glm::vec2& p : shape.points) mesh.AddVertex(frame.Place(p), outside, p);
  for (const std::array<int, 3>& t : Triangulate(shape.points)) {
    AddTriangleFacing(mesh, 0, first + t[0], first + t[1], first + t[2], outside);
  }
}

}  // namespace

float PathLength(const std::vector<glm::vec3>& points) {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

MeshData Extrude(const SweepShape& given, const SweepPath& path) {
  if (given.points.size() < 2 || path.points.size() < 2) {
    platform::log::Error("a sweep needs two shape points and two path points or more");
    return {};
  }
  const SweepShape shape = Oriented(given);
  std::vector<glm::vec2> ring = shape.points;
  if (shape.closed) ring.push_back(ring.front());
  std::vector<float> u = shape.u.empty() ? RunningLengths(shape.points, shape.closed) : shape.u;
  // The closing point repeats the first position but needs its own u. A unit square with u 0, 1,
  // 2, 3 gets 3 + 1 = 4 here; going back to 0 would run the texture backwards over the last side.
  if (shape.closed && u.size() < ring.size()) u.push_back(u.back() + glm::distance(ring[ring.size() - 2], ring.back()));

  const std::vector<Frame> frames = Frames(path);
  MeshData mesh;
  float travelled = 0.0f;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (i > 0) travelled += glm::distance(path.points[i - 1], path.points[i]);
    for (std::size_t j = 0; j < ring.size(); ++j) {
      mesh.AddVertex(frames[i].Place(ring[j]), frames[i].up, {u[j], travelled / path.metres_per_v});
    }
  }
  // Rows along the path and columns along the shape: cross(forward, shape direction) is the shape's left.
  const GridLayout grid{0, static_cast<int>(frames.size()), static_cast<int>(ring.size())};
  AddGridQuads(mesh, grid, 0, [&](int, int j) {
    return static_cast<std::size_t>(j) < shape.materials.size() ? shape.materials[j] : 0;
  });
  if (shape.closed && shape.capped) {
    AddCap(mesh, shape, frames.front(), -frames.front().forward);
    AddCap(mesh, shape, frames.back(), frames.back().forward);
  }
  FinishShading(mesh, shape.crease_degrees);
  return mesh;
}

}  // namespace talvyn::kit
