/*
 * Assembles a drivable test level in a fixed order and then hands it to the level controller.
 * BuildSceneCore returns the canvas that PlaceHud fills once the camera, sun, sky, ground and road
 * exist. The visible boxes go through Place, which adds no collider, so the car drives on the
 * two-triangle collider given to the ground. The start point and the GameControl object come last.
 */
#include "content/hud/hud_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/hud/hud_canvas.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/ground_textures.h"
#include "content/scenes/scene_core.h"
#include "core/helpers/player_point.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "world/level/game_control.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr float kGroundSize = 1200;  // m a side
constexpr float kRoadWidth = 8;      // m
constexpr int kTerrainLayer = 10;
constexpr glm::vec3 kStart{0, 0, 0};  // m, where the level puts the car down

std::shared_ptr<platform::Material> MaterialOf(const char* shader, platform::Color color) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile(shader));
  material->SetColor(color);
  return material;
}

// The name serves both the object and its mesh. Calls that pass the same material pointer share
// one material, as the road's dashes do.
Object& Place(World& world, const char* name, const kit::MeshData& mesh, std::shared_ptr<platform::Material> material,
              glm::vec3 position) {
  Object& object = world.CreateObject(name);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(mesh, name);
  renderer.SetSharedMaterials({std::move(material)});
  return object;
}

void AddCameraSunAndSky(World& world) {
  Object& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 3, -7});
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  camera.farClipPlane = 900;
  eye.AddComponent<CarCamera>();

  Object& sun = world.CreateObject("Sunlight");
  sun.transform().LookAt({0.4f, -0.6f, 0.7f});
  auto& light = sun.AddComponent<platform::Light>();
  light.color = {1, 0.95f, 0.86f, 1};
  light.shadows = platform::LightShadows::kSoft;

  platform::RenderSettings& settings = platform::RenderScene::Of(world).settings();
  settings.ambientLight = {0.4f, 0.44f, 0.52f, 1};
  // Exponential squared fog leaves exp(-(0.004 d)^2) of an object's colour at distance d: about
  // 0.37 at 250 m and 0.003 at 600 m. The ground has faded out well before the 900 m far plane
  // cuts it.
  settings.fog = true;
  settings.fogMode = platform::FogMode::kExponentialSquared;
  settings.fogDensity = 0.004f;
  settings.fogColor = {0.78f, 0.85f, 0.93f, 1};
  platform::RenderScene::Of(world).SetSkybox(std::make_shared<platform::Material>(platform::Shader::FromFile("sky")));
}

void AddGroundAndRoad(World& world) {
  auto grass = MaterialOf("lit", {1, 1, 1, 1});
  grass->SetMainTexture(kit::ToTexture(kit::Grass({.size = 256, .seed = 3})));
  grass->SetTextureScale("_MainTex", {kGroundSize / 8, kGroundSize / 8});
  // The box is 1 m thick and centred at y = -0.5, so its top lies at y = 0 in the world. The
  // collider's corners are in the object's own space, where that same top is at y = 0.5.
  Object& ground = Place(world, "Ground", kit::Box({kGroundSize, 1, kGroundSize}), grass, {0, -0.5f, 0});
  ground.SetLayer(kTerrainLayer);
  const float s = kGroundSize / 2;
  // The collider's top face is the box's: clockwise seen from above, so it faces up.
  ground.AddComponent<platform::MeshCollider>().SetMesh({{-s, 0.5f, -s}, {-s, 0.5f, s}, {s, 0.5f, -s}, {s, 0.5f, s}},
                                                        {0, 1, 2, 2, 1, 3});

  auto asphalt = MaterialOf("lit", {1, 1, 1, 1});
  asphalt->SetMainTexture(kit::ToTexture(kit::Asphalt({.size = 256, .seed = 5})));
  asphalt->SetTextureScale("_MainTex", {2, kGroundSize / 6});
  // The slab spans y = 0 to 0.02 and the dashes 0.015 to 0.035, so each top face stands clear of
  // the one beneath instead of flickering through it.
  Place(world, "Road", kit::Box({kRoadWidth, 0.02f, kGroundSize}), asphalt, {0, 0.01f, 0});
  auto paint = MaterialOf("unlit", {0.95f, 0.95f, 0.9f, 1});
  const kit::MeshData dash = kit::Box({0.15f, 0.02f, 3});
  // Dashes 3 m long at steps of 9 m leave gaps of 6 m. The first is centred at z = -590 and the
  // last at 598, which ends at 599.5, just inside the ground's edge at 600.
  for (float z = -kGroundSize / 2 + 10; z < kGroundSize / 2; z += 9)
    Place(world, "Marking", dash, paint, {0, 0.025f, z});
}

}  // namespace

void BuildHudScene(World& world) {
  Object& canvas = BuildSceneCore(world);
  AddCameraSunAndSky(world);
  AddGroundAndRoad(world);
  PlaceHud(world, canvas);
  world.CreateObject(kDefaultStart).transform().SetPosition(kStart);
  world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
}

}  // namespace talvyn::content
