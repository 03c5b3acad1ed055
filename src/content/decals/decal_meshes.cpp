#include "content/decals/decal_meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/mesh/grid.h"

namespace talvyn::content {

namespace {

constexpr float kRayStart = 4.0f;      // m outside the body, where the rays start
constexpr float kMinimumSpan = 0.08f;  // m: a patch narrower than this is no room for a picture
constexpr float kTearFactor = 3.0f;    // a grid edge this many spacings long crosses a gap in the body
constexpr float kCellSize = 0.05f;     // m between the grid's rays, about

// Where a patch's rays start and which way they go: from `start` plus a along `across` plus b along `along`,
// in `direction`.
struct Projection {
  glm::vec3 start{0}, across{1, 0, 0}, along{0, 0, 1}, direction{0, -1, 0};
  glm::vec2 from{0}, to{0};  // the ranges of a and b, m
};

struct Hit {
  glm::vec3 position{0}, normal{0};
};

// The nearest front-facing triangle of `shell` on the ray, with the shell's normal there.
std::optional<Hit> Cast(const kit::MeshData& shell, const glm::vec3& origin, const glm::vec3& direction) {
  std::optional<Hit> best;
  float nearest = 1e9f;
  for (const kit::Submesh& submesh : shell.submeshes) {
    const std::vector<std::uint32_t>& idx = submesh.indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const glm::vec3 &a = shell.positions[idx[i]], &b = shell.positions[idx[i + 1]], &c = shell.positions[idx[i + 2]];
      const glm::vec3 e1 = b - a, e2 = c - a;
      const glm::vec3 p = glm::cross(direction, e2);
      const float det = glm::dot(e1, p);
      if (std::abs(det) < 1e-9f) continue;
      const glm::vec3 s = origin - a;
      const float w1 = glm::dot(s, p) / det;
      if (w1 < 0 || w1 > 1) continue;
      const glm::vec3 q = glm::cross(s, e1);
      const float w2 = glm::dot(direction, q) / det;
      if (w2 < 0 || w1 + w2 > 1) continue;
      const float t = glm::dot(e2, q) / det;
      if (t <= 0 || t >= nearest) continue;
      glm::vec3 normal =
          (1 - w1 - w2) * shell.normals[idx[i]] + w1 * shell.normals[idx[i + 1]] + w2 * shell.normals[idx[i + 2]];
      if (glm::dot(normal, direction) >= 0) continue;  // the inside of a panel
      nearest = t;
      best = Hit{origin + t * direction, glm::normalize(normal)};
    }
  }
  return best;
}

float Along(const std::vector<glm::vec2>& line, float z) {
  if (line.empty()) return 0;
  if (z <= line.front().x) return line.front().y;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (z <= line[i].x) {
      const float t = (z - line[i - 1].x) / std::max(line[i].x - line[i - 1].x, 1e-6f);
      return line[i - 1].y + t * (line[i].y - line[i - 1].y);
    }
  }
  return line.back().y;
}

float LowestOf(const std::vector<glm::vec2>& line, float from, float to) {
  float lowest = 1e9f;
  for (int i = 0; i <= 32; ++i) lowest = std::min(lowest, Along(line, from + (to - from) * static_cast<float>(i) / 32));
  return lowest;
}

float ArchTop(const kit::BodyShape& shape) {
  float top = 0;
  for (const kit::WheelArch& arch : shape.arches) top = std::max(top, arch.centre_height + arch.radius);
  return top;
}

float BumperTop(const kit::BodyShape& shape) {
  return shape.fittings.bumper_height + 0.5f * shape.fittings.bumper_thickness;
}

// The grid of rays over one projection, as a mesh whose uvs run 0..1 over the ranges; `flip_u` mirrors them.
kit::MeshData Project(const kit::MeshData& shell, const Projection& at, bool flip_u) {
  const glm::vec2 span = at.to - at.from;
  const int columns = std::max(2, static_cast<int>(std::ceil(span.x / kCellSize)));
  const int rows = std::max(2, static_cast<int>(std::ceil(span.y / kCellSize)));
  const float spacing = std::max(span.x / static_cast<float>(columns), span.y / static_cast<float>(rows));
  kit::MeshData mesh;
  std::vector<std::optional<std::uint32_t>> grid;
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(columns),
                         static_cast<float>(j) / static_cast<float>(rows)};
      const glm::vec2 ab = at.from + uv * span;
      const glm::vec3 origin = at.start + ab.x * at.across + ab.y * at.along;
      const std::optional<Hit> hit = Cast(shell, origin, at.direction);
      if (!hit) {
        grid.emplace_back();
        continue;
      }
      grid.emplace_back(
          mesh.AddVertex(hit->position + kDecalLift * hit->normal, hit->normal, {flip_u ? 1 - uv.x : uv.x, uv.y}));
    }
  }
  const auto corner = [&](int i, int j) { return grid[static_cast<std::size_t>(j * (columns + 1) + i)]; };
  const auto torn = [&](std::uint32_t a, std::uint32_t b) {
    return glm::distance(mesh.positions[a], mesh.positions[b]) > kTearFactor * spacing;
  };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const auto a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
      if (!a || !b || !c || !d) continue;
      if (torn(*a, *b) || torn(*b, *c) || torn(*c, *d) || torn(*d, *a)) continue;
      const glm::vec3 outside = -at.direction;
      kit::AddTriangleFacing(mesh, 0, *a, *b, *c, outside);
      kit::AddTriangleFacing(mesh, 0, *a, *c, *d, outside);
    }
  }
  return mesh;
}

std::optional<Projection> ProjectionOf(const CarProfile& p, const kit::BodyShape& shape, DecalPlace place) {
  Projection at;
  switch (place) {
    case DecalPlace::kHood: {
      const float half = 0.72f * p.half_width;
      at = {{0, kRayStart, 0},      {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {-half, p.windscreen_foot + 0.06f},
            {half, p.front - 0.15f}};
      break;
    }
    case DecalPlace::kTop: {
      const float half = 0.8f * shape.roof_narrowing * p.half_width;
      at = {{0, kRayStart, 0},
            {1, 0, 0},
            {0, 0, 1},
            {0, -1, 0},
            {-half, p.roof_end + 0.06f},
            {half, p.windscreen_top - 0.06f}};
      break;
    }
    case DecalPlace::kSides: {
      const float from = p.rear + 0.25f, to = p.front - 0.25f;
      const float low = ArchTop(shape) + 0.03f, high = LowestOf(shape.belt, from, to) - 0.04f;
      at = {{kRayStart, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {from, low}, {to, high}};
      break;
    }
    case DecalPlace::kBack: {
      const float half = 0.7f * p.half_width;
      const float high = Along(shape.top, p.rear + 0.02f) - 0.06f;
      at = {{0, 0, p.rear - kRayStart},        {1, 0, 0},   {0, 1, 0}, {0, 0, 1},
            {-half, BumperTop(shape) + 0.03f}, {half, high}};
      break;
    }
    case DecalPlace::kFront: {
      const float half = 0.6f * p.half_width;
      const float high = Along(shape.top, p.front - 0.02f) - 0.04f;
      at = {{0, 0, p.front + kRayStart},       {1, 0, 0},   {0, 1, 0}, {0, 0, -1},
            {-half, BumperTop(shape) + 0.02f}, {half, high}};
      break;
    }
  }
  if (at.to.x - at.from.x < kMinimumSpan || at.to.y - at.from.y < kMinimumSpan) return std::nullopt;
  return at;
}

}  // namespace

std::optional<DecalPatch> BuildDecalPatch(const CarProfile& profile, const kit::BodyShape& shape,
                                          const kit::MeshData& shell, DecalPlace place, SideReading sides) {
  const std::optional<Projection> at = ProjectionOf(profile, shape, place);
  if (!at) return std::nullopt;
  DecalPatch patch;
  patch.size = at->to - at->from;
  // The nose is seen from ahead, where the car's +x is on the viewer's left.
  patch.mesh = Project(shell, *at, place == DecalPlace::kFront);
  if (place == DecalPlace::kSides) {
    Projection left = *at;
    left.start.x = -at->start.x;
    left.direction.x = -at->direction.x;
    kit::Append(patch.mesh, Project(shell, left, sides == SideReading::kFromOutside));
  }
  if (patch.mesh.TriangleCount() == 0) return std::nullopt;
  return patch;
}

}  // namespace talvyn::content
