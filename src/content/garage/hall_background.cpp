/*
 * Builds the garage hall from coloured boxes with colliders and registers it as a background
 * template. The registered builder adds the hall, its lamp and the Background component when the
 * template is built. PlaceHallView registers the template, instantiates it and adds a fixed
 * camera.
 */
#include "content/garage/hall_background.h"

#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;
using platform::World;

// The origin is the middle of the floor's top: the side walls stand at x = -7 and 7, the back wall
// at z = -6, and the side at z = 6 stays open.
constexpr glm::vec3 kRoom{14, 5, 12};   // m: width, height, depth of the garage hall
constexpr float kWallThickness = 0.2f;  // m

// Each call makes a new material, so recolouring one box leaves the others alone.
std::shared_ptr<platform::Material> Lit(Color color) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("lit"));
  material->SetColor(color);
  return material;
}

// The position is the box's centre, and one size serves both mesh and collider, so what is seen
// and what is solid agree.
void AddBox(Object& hall, const char* name, glm::vec3 size, glm::vec3 position, Color color) {
  Object& object = hall.world().CreateObject(name, &hall.transform());
  object.transform().SetPosition(position);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(kit::Box(size), name);
  renderer.SetSharedMaterials({Lit(color)});
  object.AddComponent<platform::BoxCollider>().SetSize(size);  // the car stands on the floor and the stand
}

// A concrete floor, a back wall and two side walls, with a raised stand in the middle for the car.
void AddHall(Object& hall) {
  // Centred half a thickness down, at y = -0.1, so that the top lies at y = 0, where the walls and
  // the stand begin.
  AddBox(hall, "Floor", {kRoom.x, kWallThickness, kRoom.z}, {0, -kWallThickness / 2, 0}, {0.55f, 0.56f, 0.58f, 1});
  AddBox(hall, "BackWall", {kRoom.x, kRoom.y, kWallThickness}, {0, kRoom.y / 2, -kRoom.z / 2}, {0.78f, 0.8f, 0.83f, 1});
  AddBox(hall, "LeftWall", {kWallThickness, kRoom.y, kRoom.z}, {-kRoom.x / 2, kRoom.y / 2, 0},
         {0.72f, 0.74f, 0.78f, 1});
  AddBox(hall, "RightWall", {kWallThickness, kRoom.y, kRoom.z}, {kRoom.x / 2, kRoom.y / 2, 0},
         {0.72f, 0.74f, 0.78f, 1});
  AddBox(hall, "Ceiling", {kRoom.x, kWallThickness, kRoom.z}, {0, kRoom.y + kWallThickness / 2, 0},
         {0.62f, 0.64f, 0.68f, 1});
  constexpr float kSkirting = 0.9f;  // m, the darker band along the foot of the walls
  // Centred on the wall's inner face, at z = -6 + 0.1 = -5.9, so half its 0.05 m stands out and
  // the two faces do not coincide and flicker.
  AddBox(hall, "BackSkirting", {kRoom.x, kSkirting, 0.05f}, {0, kSkirting / 2, -kRoom.z / 2 + kWallThickness / 2},
         {0.3f, 0.33f, 0.38f, 1});
  AddBox(hall, "LeftSkirting", {0.05f, kSkirting, kRoom.z}, {-kRoom.x / 2 + kWallThickness / 2, kSkirting / 2, 0},
         {0.3f, 0.33f, 0.38f, 1});
  AddBox(hall, "RightSkirting", {0.05f, kSkirting, kRoom.z}, {kRoom.x / 2 - kWallThickness / 2, kSkirting / 2, 0},
         {0.3f, 0.33f, 0.38f, 1});
  constexpr float kLineWidth = 0.12f;  // m, the yellow bay lines painted on the floor
  constexpr Color kLine{0.95f, 0.74f, 0.16f, 1};
  // The lines reach 0.01 m above the floor for the same reason. At x = -3.3 and 3.3 they clear the
  // stand, which ends at 2.75.
  AddBox(hall, "BayLineLeft", {kLineWidth, 0.01f, 4.6f}, {-3.3f, 0.005f, 0}, kLine);
  AddBox(hall, "BayLineRight", {kLineWidth, 0.01f, 4.6f}, {3.3f, 0.005f, 0}, kLine);
  AddBox(hall, "Stand", {5.5f, kStandHeight, 3.2f}, {0, kStandHeight / 2, 0}, {0.25f, 0.27f, 0.31f, 1});
}

void AddLight(Object& hall) {
  World& world = hall.world();
  Object& lamp = world.CreateObject("Light", &hall.transform());
  // The lamp is still at the hall's origin, so the target point also serves as the light's
  // direction.
  lamp.transform().LookAt({0.3f, -0.8f, -0.5f});
  auto& light = lamp.AddComponent<platform::Light>();
  light.color = {1, 0.97f, 0.92f, 1};
  light.shadows = platform::LightShadows::kSoft;
  // Ambient light is a setting of the whole render scene, so it also affects objects outside the
  // hall.
  platform::RenderScene::Of(world).settings().ambientLight = {0.45f, 0.47f, 0.52f, 1};
}

}  // namespace

void RegisterHallBackground(World& world) {
  // The first template under this name stays, which also makes repeated calls harmless.
  if (world.resources().FindTemplate(kHallBackground)) return;
  world.resources().AddTemplate(kHallBackground, [](Object& hall) {
    AddHall(hall);
    AddLight(hall);
    hall.AddComponent<Background>().far_view_distance = 100;
  });
}

void PlaceHallView(World& world) {
  RegisterHallBackground(world);
  world.Instantiate(kHallBackground);
  Object& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({-4.2f, 2.1f, 5.2f});
  // Must follow SetPosition, because the direction to the target depends on where the camera
  // stands.
  eye.transform().LookAt({0.4f, 0.6f, 0});
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 50;
  camera.farClipPlane = 100;
}

}  // namespace talvyn::content
