#include "content/roads/breakable_fences.h"

#include <cmath>

#include "content/game/layers.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/prop_mesh.h"
#include "content/roads/road_assets.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "world/plants/scenery.h"

namespace talvyn::content {

namespace {

constexpr const char* kPieceMesh = "Meshes/Road/fence_piece";
constexpr float kHeight = 1.15f;     // m above the ground
constexpr float kSunk = 0.35f;       // m of post below it, so that a slope shows no gap
constexpr float kPieceMass = 30;     // kg of a loose piece: a car shoves it aside
constexpr float kBreakingHit = 600;  // kg·m/s: a car at walking pace, not a hen
// m around the piece where a car breaks it before touching it: more than a fast car goes in one physics step.
constexpr float kBreakReach = 1.2f;
constexpr float kBreakReachAlong = 0.3f;  // m beyond its ends, so that a car breaks the pieces it meets alone
constexpr platform::Color kWood{0.5f, 0.4f, 0.3f, 1};
constexpr platform::Color kOldWood{0.42f, 0.36f, 0.3f, 1};

// Two posts at the ends, two rails and pickets in front of them, along +x.
kit::MeshData PieceMesh() {
  kit::MeshData mesh;
  const glm::mat4 m(1);
  const float half = kFencePieceLength / 2;
  for (float x : {-half + 0.06f, half - 0.06f}) {
    AddBox(mesh, m, {x, -kSunk, 0}, {0.11f, kHeight + kSunk + 0.08f, 0.11f}, kOldWood);
  }
  for (float y : {0.3f, 0.82f}) AddBox(mesh, m, {0, y, 0.075f}, {kFencePieceLength, 0.09f, 0.04f}, kOldWood);
  constexpr int kPickets = 8;
  for (int k = 0; k < kPickets; ++k) {
    const float x = -half + (static_cast<float>(k) + 0.5f) * kFencePieceLength / kPickets;
    AddBox(mesh, m, {x, 0.06f, 0.11f}, {0.11f, kHeight - 0.06f - 0.04f * static_cast<float>(k % 2), 0.025f}, kWood);
  }
  return mesh;
}

}  // namespace

platform::Object& AddFencePiece(platform::World& world, glm::vec3 base, float yaw, platform::Object& parent) {
  platform::Object& piece = world.CreateObject("FencePiece", &parent.transform());
  // With the trees: solid to cars, and drawn only as far as the trees are.
  piece.SetLayer(kTreeLayer);
  // The mesh runs along +x; a yaw of 0 keeps it so.
  piece.transform().SetPositionAndRotation(base, platform::AngleAxis(yaw, {0, 1, 0}));
  auto& renderer = piece.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = SharedPropMesh(world.resources(), kPieceMesh, PieceMesh);
  renderer.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
  auto& solid = piece.AddComponent<platform::BoxCollider>();
  solid.SetSize({kFencePieceLength, kHeight, 0.16f});
  solid.SetCenter({0, kHeight / 2, 0.08f});
  auto& fence = piece.AddComponent<Fence>();
  fence.MinImpactForce = kBreakingHit;
  fence.MassOfFinalObject = kPieceMass;
  platform::Object& zone = world.CreateObject("BreakZone", &piece.transform());
  zone.SetLayer(kTreeLayer);
  zone.transform().SetLocalPosition({0, kHeight / 2, 0.08f});
  auto& reach = zone.AddComponent<platform::BoxCollider>();
  reach.SetSize({kFencePieceLength + 2 * kBreakReachAlong, kHeight + kBreakReach, 0.16f + 2 * kBreakReach});
  reach.SetIsTrigger(true);
  zone.AddComponent<FenceBreakZone>().fence = fence;
  return piece;
}

void AddFenceRun(platform::World& world, const Highway& highway, glm::vec2 from, glm::vec2 to, platform::Object& parent,
                 int gap) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  if (length < kFencePieceLength) return;
  const int pieces = static_cast<int>(length / kFencePieceLength);
  const glm::vec2 along = d / length;
  // Yaw turns +x towards -z for positive angles, so the run's direction gives it through atan2(-z, x).
  const float yaw = glm::degrees(std::atan2(-along.y, along.x));
  for (int k = 0; k < pieces; ++k) {
    if (k == gap) continue;
    const glm::vec2 at = from + along * (kFencePieceLength * (static_cast<float>(k) + 0.5f));
    AddFencePiece(world, {at.x, highway.ground.Height(at.x, at.y), at.y}, yaw, parent);
  }
}

}  // namespace talvyn::content
