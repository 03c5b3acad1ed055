#include "content/decals/decal_meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/mesh/grid.h"
#include "platform/math/curve.h"

namespace talvyn::content {

namespace {

constexpr float kRayStart = 4.0f;      // m outside the body, where the rays start
constexpr float kMinimumSpan = 0.08f;  // m: a patch narrower than this is no room for a picture
constexpr float kTearFactor = 3.0f;    // a grid edge this many spacings long crosses a gap in the body
constexpr float kCellSize = 0.03f;     // m between the grid's rays, about: fine enough to follow the arches

// Where a patch's rays start and which way they go: from `start` plus a along `across` plus b along `along`,
// in `direction`.
struct Projection {
  glm::vec3 start{0}, across{1, 0, 0}, along{0, 0, 1}, direction{0, -1, 0};
  glm::vec2 from{0}, to{0};  // the ranges of a and b, m
};

struct Hit {
  glm::vec3 position{0}, normal{0};
};

// The shell's triangles sorted into square cells of a projection's plane, so that each ray tests only those
// of its own cell.
class TriangleCells {
 public:
  TriangleCells(const kit::MeshData& shell, const Projection& at, float cell) : shell_(shell), at_(at), cell_(cell) {
    const glm::vec2 span = at.to - at.from;
    columns_ = std::max(1, static_cast<int>(std::ceil(span.x / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(span.y / cell)));
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
    for (const kit::Submesh& submesh : shell.submeshes) {
      for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3) Sort(&submesh.indices[i]);
    }
  }

  // The nearest front-facing triangle on the ray at (a, b), with the shell's normal there.
  std::optional<Hit> Cast(glm::vec2 ab) const {
    // The grid's far edge belongs to its last cells.
    const glm::ivec2 c = glm::clamp(Cell(ab), glm::ivec2(0), glm::ivec2(columns_ - 1, rows_ - 1));
    const glm::vec3 origin = at_.start + ab.x * at_.across + ab.y * at_.along;
    std::optional<Hit> best;
    float nearest = 1e9f;
    for (const std::uint32_t* idx : cells_[static_cast<std::size_t>(c.y * columns_ + c.x)]) {
      const glm::vec3 &a = shell_.positions[idx[0]], &b = shell_.positions[idx[1]], &c3 = shell_.positions[idx[2]];
      const glm::vec3 e1 = b - a, e2 = c3 - a;
      const glm::vec3 p = glm::cross(at_.direction, e2);
      const float det = glm::dot(e1, p);
      if (std::abs(det) < 1e-9f) continue;
      const glm::vec3 s = origin - a;
      const float w1 = glm::dot(s, p) / det;
      if (w1 < 0 || w1 > 1) continue;
      const glm::vec3 q = glm::cross(s, e1);
      const float w2 = glm::dot(at_.direction, q) / det;
      if (w2 < 0 || w1 + w2 > 1) continue;
      const float t = glm::dot(e2, q) / det;
      if (t <= 0 || t >= nearest) continue;
      const glm::vec3 normal =
          (1 - w1 - w2) * shell_.normals[idx[0]] + w1 * shell_.normals[idx[1]] + w2 * shell_.normals[idx[2]];
      if (glm::dot(normal, at_.direction) >= 0) continue;  // the inside of a panel
      nearest = t;
      best = Hit{origin + t * at_.direction, glm::normalize(normal)};
    }
    return best;
  }

 private:
  glm::vec2 InPlane(const glm::vec3& p) const {
    return {glm::dot(p - at_.start, at_.across), glm::dot(p - at_.start, at_.along)};
  }
  glm::ivec2 Cell(glm::vec2 ab) const { return glm::ivec2(glm::floor((ab - at_.from) / cell_)); }

  void Sort(const std::uint32_t* idx) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 ab = InPlane(shell_.positions[idx[k]]);
      lo = glm::min(lo, ab);
      hi = glm::max(hi, ab);
    }
    const glm::ivec2 from = glm::max(Cell(lo), glm::ivec2(0));
    const glm::ivec2 to = glm::min(Cell(hi), glm::ivec2(columns_ - 1, rows_ - 1));
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) cells_[static_cast<std::size_t>(y * columns_ + x)].push_back(idx);
    }
  }

  const kit::MeshData& shell_;
  const Projection& at_;
  float cell_;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<const std::uint32_t*>> cells_;
};

float Along(const std::vector<glm::vec2>& line, float z) { return platform::EvaluateLinear(line, z); }

float LowestOf(const std::vector<glm::vec2>& line, float from, float to) {
  float lowest = 1e9f;
  for (int i = 0; i <= 32; ++i) lowest = std::min(lowest, Along(line, from + (to - from) * static_cast<float>(i) / 32));
  return lowest;
}

float BumperTop(const kit::BodyShape& shape) {
  return shape.fittings.bumper_height + 0.5f * shape.fittings.bumper_thickness;
}

// A triangle facing out along `outside`, unless the surface under it turns away from that (where the grid
// folds over an arch's lip): such a sliver would show the picture's back.
void AddUnfolded(kit::MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outside) {
  const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  const float along_out = glm::dot(face, outside), along_normal = glm::dot(face, normal);
  if (along_out == 0 || (along_out > 0) != (along_normal > 0)) return;
  kit::AddTriangleFacing(mesh, 0, a, b, c, outside);
}

// The grid of rays over one projection, as a mesh whose uvs run 0..1 over the ranges; `flip_u` mirrors them.
kit::MeshData Project(const kit::MeshData& shell, const Projection& at, bool flip_u, float lift) {
  const glm::vec2 span = at.to - at.from;
  const int columns = std::max(2, static_cast<int>(std::ceil(span.x / kCellSize)));
  const int rows = std::max(2, static_cast<int>(std::ceil(span.y / kCellSize)));
  const float spacing = std::max(span.x / static_cast<float>(columns), span.y / static_cast<float>(rows));
  const TriangleCells cells(shell, at, 4 * spacing);
  kit::MeshData mesh;
  std::vector<std::optional<std::uint32_t>> grid;
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(columns),
                         static_cast<float>(j) / static_cast<float>(rows)};
      const std::optional<Hit> hit = cells.Cast(at.from + uv * span);
      if (!hit) {
        grid.emplace_back();
        continue;
      }
      grid.emplace_back(
          mesh.AddVertex(hit->position + lift * hit->normal, hit->normal, {flip_u ? 1 - uv.x : uv.x, uv.y}));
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
      AddUnfolded(mesh, *a, *b, *c, -at.direction);
      AddUnfolded(mesh, *a, *c, *d, -at.direction);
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
      // The band from the sills to the waist, between the arches at its fullest; where it runs over an
      // arch, the arch's opening cuts it as it cuts the paint.
      const float from = p.rear + 0.25f, to = p.front - 0.25f;
      const float rear_wheel = shape.arches.empty() ? from : shape.arches.back().z;
      const float front_wheel = shape.arches.empty() ? to : shape.arches.front().z;
      const float low = Along(shape.bottom, 0.5f * (rear_wheel + front_wheel)) + 0.05f;
      const float high =
          LowestOf(shape.belt, std::min(rear_wheel, front_wheel), std::max(rear_wheel, front_wheel)) - 0.04f;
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
                                          const kit::MeshData& shell, DecalPlace place, SideReading sides, float lift) {
  const std::optional<Projection> at = ProjectionOf(profile, shape, place);
  if (!at) return std::nullopt;
  DecalPatch patch;
  patch.size = at->to - at->from;
  // The nose is seen from ahead, where the car's +x is on the viewer's left.
  patch.mesh = Project(shell, *at, place == DecalPlace::kFront, lift);
  if (place == DecalPlace::kSides) {
    Projection left = *at;
    left.start.x = -at->start.x;
    left.direction.x = -at->direction.x;
    kit::Append(patch.mesh, Project(shell, left, sides == SideReading::kFromOutside, lift));
  }
  if (patch.mesh.TriangleCount() == 0) return std::nullopt;
  return patch;
}

}  // namespace talvyn::content
