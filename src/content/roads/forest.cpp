#include "content/roads/forest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/surface.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/seeded.h"

namespace talvyn::content {

namespace {

constexpr float kEdge = 7;             // m beyond the verge where the first trees stand
constexpr float kReach = 320;          // m from the road out to which the forest is planted
constexpr float kGroveSpacing = 70;    // m of road per chance of a grove on each side
constexpr float kGroveShare = 0.8f;    // of the trees grow in groves, the rest stand alone
constexpr float kSingleBand = 90;      // m from the road's edge where the lone trees stand
constexpr float kCanopyReach = 0.88f;  // of a grove's radius that its canopy covers
constexpr float kCanopyHeight = 9;     // m from the ground to the canopy's top, about a grown tree's
constexpr int kCanopySegments = 12;
constexpr int kCanopyRings = 5;
constexpr float kCanopyShade = 0.6f;  // of a single crown's brightness
constexpr float kCanopyCrease = 35;   // degrees: the lumps keep their facets, so the dome reads as crowns

// Crowns are pale so that each tree's tint colours them; trunks are dark so the tint hardly shows on them.
constexpr platform::Color kNeedles{0.62f, 0.72f, 0.62f, 1};
constexpr platform::Color kLeaves{0.85f, 0.85f, 0.8f, 1};
constexpr platform::Color kBark{0.3f, 0.24f, 0.19f, 1};
constexpr platform::Color kBirchBark{0.62f, 0.6f, 0.55f, 1};
constexpr platform::Color kFirGreen{0.3f, 0.5f, 0.32f, 1};

}  // namespace

kit::MeshData FirMesh(bool far) {
  kit::MeshData mesh;
  const int sides = far ? 5 : 7;
  AddPainted(mesh, kit::Cylinder(kTrunkRadius, 2.4f, far ? 3 : 5), glm::translate(glm::mat4(1), {0, 1.2f, 0}), kBark);
  AddPainted(mesh, kit::Cone(2.1f, 5.5f, sides), glm::translate(glm::mat4(1), {0, 1.3f, 0}), kNeedles);
  AddPainted(mesh, kit::Cone(1.45f, 4.6f, sides), glm::translate(glm::mat4(1), {0, 4.4f, 0}), kNeedles);
  return mesh;
}

kit::MeshData LeafyTreeMesh(bool far) {
  kit::MeshData mesh;
  AddPainted(mesh, kit::Cylinder(kTrunkRadius * 0.85f, 4.5f, far ? 3 : 5), glm::translate(glm::mat4(1), {0, 2.25f, 0}),
             kBirchBark);
  AddPainted(mesh, kit::Sphere(2.3f, far ? 5 : 7, far ? 3 : 5),
             glm::scale(glm::translate(glm::mat4(1), {0, 6.2f, 0}), {1, 1.35f, 1}), kLeaves);
  if (!far) AddPainted(mesh, kit::Sphere(1.5f, 5, 3), glm::translate(glm::mat4(1), {0.9f, 4.6f, 0.6f}), kLeaves);
  return mesh;
}

std::vector<Grove> PlanGroves(const Highway& h) {
  Seeded random(h.row.seed ^ 0x6e0fu);
  std::vector<Grove> groves;
  const float length = h.course.length();
  const float chance = std::min(1.f, h.row.trees_per_km / 900);
  const float first = h.half_width + Highway::kVerge + kEdge;
  for (float s = -60; s < length + 60; s += kGroveSpacing) {
    for (const float side : {-1.f, 1.f}) {
      if (!random.Chance(chance)) continue;
      const float radius = random.Range(16.f, 42.f);
      const float out = first + radius + random.Range(0.f, 1.f) * random.Range(0.f, kReach);
      const CourseFrame f = h.course.At(s);
      const glm::vec3 at = f.Beside(side * out) + f.forward * (s - f.s + random.Range(-20.f, 20.f));
      // The canopy keeps clear of the road everywhere, also where it bends back near the grove.
      if (h.ground.NearRoad(at.x, at.z).distance < first + radius || h.ground.Occupied(at.x, at.z, radius)) continue;
      groves.push_back({{at.x, at.z}, radius});
    }
  }
  return groves;
}

kit::MeshData GroveCanopy(const Highway& h, const Grove& grove, std::uint32_t seed) {
  Seeded random(seed);
  kit::MeshData mesh;
  const float reach = kCanopyReach * grove.radius;
  // The crowns' mix of the row's firs and leafy trees, a little darker for the shade within.
  const platform::Color& leaves = h.row.foliage;
  const float f = h.row.firs;
  const platform::Color crowns{kCanopyShade * glm::mix(leaves.r, kFirGreen.r, f),
                               kCanopyShade * glm::mix(leaves.g, kFirGreen.g, f),
                               kCanopyShade * glm::mix(leaves.b, kFirGreen.b, f), 1};
  // Rings from the top down to under the ground at the rim, each bumped in and out a little.
  std::vector<float> bumps(static_cast<std::size_t>(kCanopySegments * (kCanopyRings + 1)));
  for (float& b : bumps) b = random.Range(0.8f, 1.15f);
  kit::GridLayout grid{0, kCanopyRings + 1, kCanopySegments + 1};
  for (int ring = 0; ring <= kCanopyRings; ++ring) {
    const float t = static_cast<float>(ring) / kCanopyRings;  // 0 top, 1 rim
    const float spread = std::sin(t * 1.5708f);
    for (int k = 0; k <= kCanopySegments; ++k) {
      const float a = 6.2832f * k / kCanopySegments;
      const float bump = bumps[static_cast<std::size_t>(ring * kCanopySegments + k % kCanopySegments)];
      const glm::vec2 at =
          grove.centre + reach * spread * (ring == 0 ? 1.f : bump) * glm::vec2(std::cos(a), std::sin(a));
      const float ground = h.ground.Height(at.x, at.y);
      // The top stands a crown's height over the middle; the rim sinks into the ground.
      const float top = h.ground.Height(grove.centre.x, grove.centre.y) + kCanopyHeight * (ring == 0 ? 1.f : bump);
      // Each crown on the dome rises or dips a little of its own.
      const float lump = ring == kCanopyRings ? 0.f : random.Range(-2.2f, 2.2f) * (1 - 0.5f * t);
      const float y = ring == kCanopyRings ? ground - 1.5f : glm::mix(top, ground + 2.5f, t * t) + lump;
      const float shade = random.Range(0.8f, 1.15f);
      mesh.AddVertex({at.x, y, at.y}, {0, 1, 0}, {0, 0}, crowns * shade);
    }
  }
  for (int ring = 0; ring < kCanopyRings; ++ring) {
    for (int k = 0; k < kCanopySegments; ++k) {
      const std::uint32_t a = grid.At(ring, k), b = grid.At(ring, k + 1), c = grid.At(ring + 1, k + 1),
                          d = grid.At(ring + 1, k);
      const glm::vec3 out = 0.5f * (mesh.positions[a] + mesh.positions[c]) -
                            glm::vec3(grove.centre.x, mesh.positions[0].y - 30, grove.centre.y);
      kit::AddTriangleFacing(mesh, 0, a, b, c, out);
      kit::AddTriangleFacing(mesh, 0, a, c, d, out);
    }
  }
  kit::SmoothNormals(mesh, kCanopyCrease);
  return mesh;
}

std::vector<Tree> PlantForest(const Highway& h, const std::vector<Grove>& groves) {
  Seeded random(h.row.seed ^ 0x7ee5u);
  const float length = h.course.length();
  const int count = static_cast<int>(h.row.trees_per_km * length / 1000);
  const float first = h.half_width + Highway::kVerge + kEdge;
  float grove_area = 0;
  for (const Grove& grove : groves) grove_area += grove.radius * grove.radius;
  std::vector<Tree> trees;
  trees.reserve(static_cast<std::size_t>(count));
  auto plant = [&](glm::vec3 at) {
    // Keep the clearings: the road (where it bends back near itself), lakes, villages and the station.
    if (h.ground.NearRoad(at.x, at.z).distance < first || h.ground.Occupied(at.x, at.z, 4)) return;
    at.y = h.ground.Height(at.x, at.z) - 0.15f;
    Tree tree;
    tree.position = at;
    tree.yaw = random.Range(0.f, 360.f);
    const float size = random.Range(0.75f, 1.45f);
    tree.scale = {size, size * random.Range(0.85f, 1.25f), size};
    tree.fir = random.Chance(h.row.firs);
    const float light = random.Range(0.8f, 1.15f), warm = random.Range(-0.1f, 0.1f);
    const platform::Color& base = tree.fir ? kFirGreen : h.row.foliage;
    tree.tint = {base.r * light * (1 + warm), base.g * light, base.b * light * (1 - warm), 1};
    trees.push_back(tree);
  };
  // The groves, each as thick as its size deserves.
  for (const Grove& grove : groves) {
    const int in_grove =
        static_cast<int>(kGroveShare * count * grove.radius * grove.radius / std::max(grove_area, 1.f));
    for (int k = 0; k < in_grove; ++k) {
      const float a = random.Range(0.f, 6.2832f), r = grove.radius * std::sqrt(random.Value());
      plant({grove.centre.x + r * std::cos(a), 0, grove.centre.y + r * std::sin(a)});
    }
  }
  // Lone trees along the road.
  const int singles = static_cast<int>((1 - kGroveShare) * count);
  for (int k = 0; k < singles; ++k) {
    const float s = random.Range(-80.f, length + 80);
    const float side = random.Chance(0.5f) ? 1.f : -1.f;
    const CourseFrame f = h.course.At(s);
    plant(f.Beside(side * (first + random.Range(0.f, kSingleBand))) + f.forward * (s - f.s));
  }
  return trees;
}

}  // namespace talvyn::content
