#include "content/roads/terrain.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

#include "content/kit/mesh/grid.h"
#include "content/roads/ground.h"
#include "content/roads/road_surface.h"

namespace talvyn::content {

namespace {

constexpr float kTile = 200;           // m a side within the walls
constexpr float kFineCell = 10;        // m, near the road
constexpr float kCoarseCell = 40;      // m, elsewhere within the walls
constexpr float kFineReach = 300;      // m from a tile's middle to the road within which it is fine
constexpr float kOuterTile = 600;      // m a side beyond the walls
constexpr float kOuterCell = 100;      // m
constexpr float kHorizon = 1800;       // m of land beyond the walls
constexpr float kSkirt = 4;            // m the skirts hang down
constexpr float kMetresPerRepeat = 8;  // m of land to one repeat of the grass picture
constexpr int kFarStep = 2;            // a fine tile seen from afar keeps every second vertex each way
// m from the road within which a far tile's corners sink to the lowest land around them: the road's bed and
// verges, and the width of a coarse square beyond
constexpr float kLowerNearRoad = 60;

// The grass tint of a point: patches of lusher and drier grass, and worn ground along the road's edge.
platform::Color Tint(const TerrainPlan& plan, float x, float z, float height) {
  const platform::Color& grass = plan.grass;
  const float noise = glm::perlin(glm::vec2(x, z) / 110.f);
  const float patch = 0.5f + 0.5f * noise;
  const float dry = std::clamp(1.4f * noise, 0.f, 1.f);
  const platform::Color base = GrassTint(grass);
  glm::vec3 c = glm::vec3(base.r, base.g, base.b) * (0.86f + 0.24f * patch);
  c = glm::mix(c, glm::vec3(0.72f, 0.66f, 0.42f) * (0.8f + 0.2f * patch), 0.35f * dry);
  // Hilltops far away read a little paler and bluer, as the air between thickens.
  c = glm::mix(c, glm::vec3(0.55f, 0.62f, 0.6f), std::clamp((height - 40) / 120, 0.f, 0.35f));
  // The floor of a grove: shaded, with needles and moss.
  float shade = 0;
  for (const glm::vec3& grove : plan.groves) {
    const float d = glm::length(glm::vec2(x, z) - glm::vec2(grove.x, grove.y));
    if (d < grove.z * 1.2f) shade = std::max(shade, 1 - std::max(0.f, d - 0.7f * grove.z) / (0.5f * grove.z));
  }
  c = glm::mix(c, glm::vec3(0.26f, 0.36f, 0.22f), 0.6f * std::clamp(shade, 0.f, 1.f));
  return {c.x, c.y, c.z, 1};
}

// The triangles of a tile whose grid of vertices, `cells` + 1 each way with rows along z, is already in
// `mesh`, and skirts round its four edges, facing out.
void Stitch(kit::MeshData& mesh, glm::ivec2 cells) {
  const glm::ivec2 n = cells + 1;
  kit::GridLayout grid{0, n.y, n.x};
  for (int j = 0; j + 1 < n.y; ++j) {
    for (int i = 0; i + 1 < n.x; ++i) {
      const std::uint32_t a = grid.At(j, i), b = grid.At(j + 1, i), c = grid.At(j + 1, i + 1), d = grid.At(j, i + 1);
      kit::AddTriangleFacing(mesh, 0, a, b, c, {0, 1, 0});
      kit::AddTriangleFacing(mesh, 0, a, c, d, {0, 1, 0});
    }
  }
  const glm::vec3 first = mesh.positions[grid.At(0, 0)], last = mesh.positions[grid.At(n.y - 1, n.x - 1)];
  const glm::vec2 middle = (glm::vec2(first.x, first.z) + glm::vec2(last.x, last.z)) * 0.5f;
  auto skirt = [&](int i0, int j0, int di, int dj, int count) {
    for (int k = 0; k < count; ++k) {
      const std::uint32_t a = grid.At(j0 + k * dj, i0 + k * di), b = grid.At(j0 + (k + 1) * dj, i0 + (k + 1) * di);
      const glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b];
      const glm::vec3 out = glm::vec3(pa.x + pb.x, 0, pa.z + pb.z) * 0.5f - glm::vec3(middle.x, 0, middle.y);
      const std::uint32_t c =
          mesh.AddVertex(pa - glm::vec3(0, kSkirt, 0), mesh.normals[a], mesh.uvs[a], mesh.colours[a]);
      const std::uint32_t d =
          mesh.AddVertex(pb - glm::vec3(0, kSkirt, 0), mesh.normals[b], mesh.uvs[b], mesh.colours[b]);
      kit::AddTriangleFacing(mesh, 0, a, b, d, out);
      kit::AddTriangleFacing(mesh, 0, a, d, c, out);
    }
  };
  skirt(0, 0, 1, 0, cells.x);
  skirt(0, cells.y, 1, 0, cells.x);
  skirt(0, 0, 0, 1, cells.y);
  skirt(cells.x, 0, 0, 1, cells.y);
}

// One tile from its corner `at`, `cells` squares each way, each `cell` metres.
kit::MeshData Tile(const Ground& ground, const TerrainPlan& plan, glm::vec2 at, glm::ivec2 cells, glm::vec2 cell) {
  const glm::ivec2 n = cells + 1;
  // Heights with a ring of one more all round, so the normals at the edges match the neighbours'.
  std::vector<float> h(static_cast<std::size_t>((n.x + 2) * (n.y + 2)));
  auto H = [&](int i, int j) -> float& { return h[static_cast<std::size_t>((j + 1) * (n.x + 2) + (i + 1))]; };
  for (int j = -1; j <= n.y; ++j) {
    for (int i = -1; i <= n.x; ++i) H(i, j) = ground.Height(at.x + i * cell.x, at.y + j * cell.y);
  }
  kit::MeshData mesh;
  for (int j = 0; j < n.y; ++j) {
    for (int i = 0; i < n.x; ++i) {
      const glm::vec3 p{at.x + i * cell.x, H(i, j), at.y + j * cell.y};
      const glm::vec3 normal = glm::normalize(
          glm::vec3((H(i - 1, j) - H(i + 1, j)) * cell.y, 2 * cell.x * cell.y, (H(i, j - 1) - H(i, j + 1)) * cell.x));
      mesh.AddVertex(p, normal, glm::vec2(p.x, p.z) / kMetresPerRepeat, Tint(plan, p.x, p.z, p.y));
    }
  }
  Stitch(mesh, cells);
  return mesh;
}

// The fine tile `fine` of `cells` squares each way drawn from afar: every `step`th vertex each way, with the
// fine one's normal, picture place and tint, so the land looks the same when the one takes over from the
// other. Near the road a corner takes the lowest fine height of the squares around it: the coarse land then
// lies under the fine land there, and so under the road, which a longer straight line between two corners
// would otherwise cut through where the bed meets a rise.
kit::MeshData CoarseTile(const Ground& ground, const kit::MeshData& fine, glm::ivec2 cells, int step) {
  const glm::ivec2 n = cells + 1, coarse = cells / step;
  auto at = [&](int i, int j) { return static_cast<std::size_t>(j * n.x + i); };
  kit::MeshData mesh;
  for (int cj = 0; cj <= coarse.y; ++cj) {
    for (int ci = 0; ci <= coarse.x; ++ci) {
      const int i = ci * step, j = cj * step;
      glm::vec3 p = fine.positions[at(i, j)];
      if (ground.NearRoad(p.x, p.z).distance < kLowerNearRoad) {
        for (int fj = std::max(j - step, 0); fj <= std::min(j + step, n.y - 1); ++fj) {
          for (int fi = std::max(i - step, 0); fi <= std::min(i + step, n.x - 1); ++fi)
            p.y = std::min(p.y, fine.positions[at(fi, fj)].y);
        }
      }
      mesh.AddVertex(p, fine.normals[at(i, j)], fine.uvs[at(i, j)], fine.colours[at(i, j)]);
    }
  }
  Stitch(mesh, coarse);
  return mesh;
}

// Edges of the outer ring's tiles along one axis: out to the horizon on both sides of the walled span.
std::vector<float> OuterEdges(float lo, float hi) {
  std::vector<float> edges;
  for (float e = lo - kHorizon; e < lo; e += kOuterTile) edges.push_back(e);
  for (float e = lo; e < hi; e += kOuterTile) edges.push_back(e);
  for (float e = hi; e <= hi + kHorizon; e += kOuterTile) edges.push_back(e);
  return edges;
}

}  // namespace

std::vector<TerrainTile> BuildTerrain(const Ground& ground, const TerrainPlan& plan) {
  std::vector<TerrainTile> tiles;
  const glm::vec2 lo = glm::floor(glm::vec2(plan.walk_box.x, plan.walk_box.y) / kTile) * kTile;
  const glm::vec2 hi = glm::ceil(glm::vec2(plan.walk_box.z, plan.walk_box.w) / kTile) * kTile;
  for (float z = lo.y; z < hi.y; z += kTile) {
    for (float x = lo.x; x < hi.x; x += kTile) {
      const bool fine = ground.NearRoad(x + kTile / 2, z + kTile / 2).distance < kFineReach;
      const float cell = fine ? kFineCell : kCoarseCell;
      const glm::ivec2 cells(static_cast<int>(kTile / cell));
      TerrainTile& tile = tiles.emplace_back();
      tile.mesh = Tile(ground, plan, {x, z}, cells, glm::vec2(cell));
      tile.solid = true;
      tile.middle = {x + kTile / 2, ground.Height(x + kTile / 2, z + kTile / 2), z + kTile / 2};
      tile.size = kTile;
      if (fine) tile.far_mesh = CoarseTile(ground, tile.mesh, cells, kFarStep);
    }
  }
  // The ring beyond the walls, in big coarse tiles that leave the walled area to the finer ones.
  const std::vector<float> xs = OuterEdges(lo.x, hi.x), zs = OuterEdges(lo.y, hi.y);
  for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const glm::vec2 at{xs[i], zs[j]}, size{xs[i + 1] - xs[i], zs[j + 1] - zs[j]};
      const bool inside = at.x >= lo.x && at.x + size.x <= hi.x && at.y >= lo.y && at.y + size.y <= hi.y;
      if (inside) continue;
      const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(size / kOuterCell)), glm::ivec2(1));
      TerrainTile& tile = tiles.emplace_back();
      tile.mesh = Tile(ground, plan, at, cells, size / glm::vec2(cells));
      tile.middle = {at.x + size.x / 2, 0, at.y + size.y / 2};
      tile.size = std::max(size.x, size.y);
    }
  }
  return tiles;
}

}  // namespace talvyn::content
