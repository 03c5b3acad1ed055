#include "content/roads/forest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/kit/mesh/primitives.h"
#include "content/roads/highway.h"
#include "content/roads/seeded.h"

namespace talvyn::content {

namespace {

constexpr float kEdge = 7;          // m beyond the verge where the first trees stand
constexpr float kNearBand = 70;     // m from the road's edge of thick forest
constexpr float kFarBand = 260;     // m out to which trees thin away
constexpr float kNearShare = 0.65f;  // of the trees stand in the near band

constexpr platform::Color kNeedles{0.16f, 0.34f, 0.2f, 1};
constexpr platform::Color kLeaves{0.3f, 0.48f, 0.2f, 1};
constexpr platform::Color kBark{0.33f, 0.24f, 0.16f, 1};
constexpr platform::Color kBirchBark{0.86f, 0.85f, 0.8f, 1};

void Painted(kit::MeshData& into, kit::MeshData part, const glm::mat4& where, const platform::Color& colour) {
  kit::PaintVertices(part, colour);
  kit::Append(into, kit::Transformed(std::move(part), where));
}

}  // namespace

kit::MeshData FirMesh() {
  kit::MeshData mesh;
  Painted(mesh, kit::Cylinder(kTrunkRadius, 2.4f, 6), glm::translate(glm::mat4(1), {0, 1.2f, 0}), kBark);
  Painted(mesh, kit::Cone(2.1f, 5.5f, 8), glm::translate(glm::mat4(1), {0, 1.3f, 0}), kNeedles);
  Painted(mesh, kit::Cone(1.45f, 4.6f, 8), glm::translate(glm::mat4(1), {0, 4.4f, 0}), kNeedles * 1.08f);
  return mesh;
}

kit::MeshData LeafyTreeMesh() {
  kit::MeshData mesh;
  Painted(mesh, kit::Cylinder(kTrunkRadius * 0.85f, 4.5f, 6), glm::translate(glm::mat4(1), {0, 2.25f, 0}), kBirchBark);
  Painted(mesh, kit::Sphere(2.3f, 8, 5), glm::scale(glm::translate(glm::mat4(1), {0, 6.2f, 0}), {1, 1.35f, 1}), kLeaves);
  Painted(mesh, kit::Sphere(1.5f, 6, 4), glm::translate(glm::mat4(1), {0.9f, 4.6f, 0.6f}), kLeaves * 0.92f);
  return mesh;
}

std::vector<Tree> PlantForest(const Highway& h) {
  Seeded random(h.row.seed ^ 0x7ee5u);
  const float length = h.course.length();
  const int count = static_cast<int>(h.row.trees_per_km * length / 1000);
  const float first = h.half_width + Highway::kVerge + kEdge;
  std::vector<Tree> trees;
  trees.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const float s = random.Range(-80.f, length + 80);
    const float side = random.Chance(0.5f) ? 1.f : -1.f;
    const bool near = random.Chance(kNearShare);
    const float out = near ? first + random.Range(0.f, kNearBand) : first + kNearBand + random.Range(0.f, kFarBand);
    const CourseFrame f = h.course.At(s);
    glm::vec3 at = f.Beside(side * out) + f.forward * (s - f.s);
    // Keep the clearings: the road (where it bends back near itself), lakes, villages and the station.
    if (h.ground.NearRoad(at.x, at.z).distance < first || h.ground.Occupied(at.x, at.z, 4)) continue;
    at.y = h.ground.Height(at.x, at.z) - 0.15f;
    Tree tree;
    tree.position = at;
    tree.yaw = random.Range(0.f, 360.f);
    const float size = random.Range(0.75f, 1.45f);
    tree.scale = {size, size * random.Range(0.85f, 1.25f), size};
    tree.fir = random.Chance(h.row.firs);
    const float light = random.Range(0.8f, 1.2f), warm = random.Range(-0.12f, 0.12f);
    const platform::Color& base = h.row.foliage;
    tree.tint = {base.r * light * (1 + warm), base.g * light, base.b * light * (1 - warm), 1};
    trees.push_back(tree);
  }
  return trees;
}

}  // namespace talvyn::content
