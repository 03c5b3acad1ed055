#include "content/roads/scene_parts.h"

#include "content/kit/mesh/upload.h"
#include "content/roads/camera_effects.h"
#include "content/roads/road_assets.h"
#include "content/roads/road_layers.h"
#include "content/roads/roadside.h"
#include "content/sky/sky_content.h"
#include "content/water/water_surfaces.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "world/sky/sky.h"
#include "world/water/kor_water_camera.h"

namespace talvyn::content {

namespace {

constexpr float kTreeCullDistance = 420;  // m beyond which trees are not drawn

}  // namespace

platform::Object& PlaceMesh(platform::World& world, const char* name, const kit::MeshData& mesh,
                            std::vector<std::shared_ptr<platform::Material>> materials, platform::Object* parent) {
  platform::Object& object = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(mesh, name);
  // Only drawn (a collider takes its own copy of the corners): its arrays go once the graphics card has them.
  renderer.sharedMesh->SetKeepReadable(false);
  renderer.SetSharedMaterials(std::move(materials));
  return object;
}

void AddMeshCollider(platform::Object& object, const kit::MeshData& mesh, const char* surface, int submesh) {
  std::vector<std::uint32_t> triangles;
  for (int k = 0; k < static_cast<int>(mesh.submeshes.size()); ++k) {
    if (submesh >= 0 && k != submesh) continue;
    const auto& indices = mesh.submeshes[static_cast<std::size_t>(k)].indices;
    triangles.insert(triangles.end(), indices.begin(), indices.end());
  }
  auto& collider = object.AddComponent<platform::MeshCollider>();
  collider.SetMesh(mesh.positions, std::move(triangles));
  collider.SetSharedMaterial(object.world().resources().Load<platform::PhysicMaterial>(surface));
}

platform::Object& AddSolidBox(platform::World& world, const char* name, const SolidBox& box, int layer,
                              platform::Object* parent) {
  platform::Object& object = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  object.SetLayer(layer);
  object.transform().SetPosition(box.centre);
  object.transform().SetEulerAngles({0, box.yaw, 0});
  object.AddComponent<platform::BoxCollider>().SetSize(box.size);
  return object;
}

void NameLayers(platform::World& world) {
  platform::Physics& physics = world.physics();
  physics.SetLayerName(kWaterLayer, "Water");
  physics.SetLayerName(kRoadLayer, "Road");
  physics.SetLayerName(kTerrainLayer, "Terrain");
  physics.SetLayerName(kTreeLayer, "Trees");
  physics.SetLayerName(kTrafficLayer, "Traffic");
  physics.SetLayerName(kPlayerLayer, "Player");
  physics.SetLayerName(kWheelLayer, "Wheel");
  for (int layer = 0; layer < platform::kLayerCount; ++layer) {
    physics.IgnoreLayerCollision(kWaterLayer, layer);
    // Exits, checkpoints and upgrade zones answer to the player's car alone: not to traffic, props or the driver.
    if (layer != kPlayerLayer) physics.IgnoreLayerCollision(kExitLayer, layer);
  }
}

void AddOutdoors(platform::World& world, glm::vec3 eye, glm::vec3 target, float far_clip) {
  platform::Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(eye);
  cam.transform().LookAt(target);
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = far_clip;
  camera.layerCullDistances[kTreeLayer] = kTreeCullDistance;
  cam.AddComponent<CarCamera>();
  cam.AddComponent<KorWaterCamera>();  // after the water, whose volumes it collects as it wakes
  AddWaterViewer(cam);
  AddCameraEffects(cam);
  // The sky with its sun, clock, fog and ambient light.
  platform::Object* sky = world.Instantiate(kSkyTemplate);
  if (!sky) return;
  sky->SetName("Sky");
  // Lamps, windows and signs light up when night falls. The sky switches its list only on a change of day and
  // night, and a scene that starts by day switches off on its first frame, so the glass comes lit.
  if (auto* clock = sky->GetComponent<Sky>()) {
    std::shared_ptr<platform::Material> glow = RoadMaterial(world, kGlowMaterial);
    glow->SetFloat("_EmissionLM", 1);
    clock->night_illum.push_back(glow);
  }
}

}  // namespace talvyn::content
