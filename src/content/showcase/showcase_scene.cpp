/*
 * Fills a world with a fixed scene: camera, sun, fog and sky, then the ground and road, the forest
 * and the car. MaterialOf and Place do the common work of making a material and an object that
 * draws a mesh, and firs, wheels and road markings share materials where they can. The camera has
 * to exist before the car, because the name plate is turned towards it. The interface page later
 * looks up the car's body and plate by their object names.
 */
#include "content/showcase/showcase_scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/mesh/wheel.h"
#include "content/kit/picture/ground_textures.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Material;
using platform::Object;
using platform::World;

constexpr int kTrees = 2000;
constexpr float kForestHalfWidth = 160;  // m
constexpr float kClearing = 9;           // m each side of the road's middle without trees
constexpr float kRoadHalfWidth = 3.5f;   // m
constexpr float kGroundSize = 700;       // m a side
constexpr float kPlateHeight = 1.75f;    // m, the name plate's foot over the road
constexpr float kCameraTurn = 14;        // degrees left of the car
constexpr Color kNeedles{0.13f, 0.36f, 0.17f, 1};
constexpr Color kBark{0.33f, 0.23f, 0.15f, 1};

std::shared_ptr<Material> MaterialOf(const char* shader, Color color) {
  auto material = std::make_shared<Material>(platform::Shader::FromFile(shader));
  material->SetColor(color);
  return material;
}

// Creates an object that draws `mesh`, at the top level when `parent` is null. The position is
// local to the parent, so a wheel's is measured from the car. The materials are in the order of
// the mesh's parts.
Object& Place(World& world, const char* name, std::shared_ptr<platform::Mesh> mesh,
              std::vector<std::shared_ptr<Material>> materials, glm::vec3 position, Object* parent = nullptr) {
  Object& object = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterials(std::move(materials));
  return object;
}

void AddCameraSunAndSky(World& world) {
  // AddNamePlate finds the camera by this name, so the two have to be changed together.
  Object& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({-4.6f, 1.6f, 7.6f});  // ahead of the car and to its left
  eye.transform().LookAt({0.2f, 0.7f, 1.5f});
  // Turned a little to the left, so that the car stands clear of the page on the screen's left.
  eye.transform().SetRotation(glm::angleAxis(glm::radians(-kCameraTurn), glm::vec3(0, 1, 0)) *
                              eye.transform().rotation());
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 55;
  camera.farClipPlane = 700;

  Object& sun = world.CreateObject("Sunlight");
  // The sun is given no position of its own, so the point looked at acts as a direction:
  // downwards, to positive x and positive z.
  sun.transform().LookAt({0.45f, -0.5f, 0.75f});
  auto& light = sun.AddComponent<platform::Light>();
  light.color = {1, 0.94f, 0.84f, 1};
  light.shadows = platform::LightShadows::kSoft;

  platform::RenderSettings& settings = platform::RenderScene::Of(world).settings();
  settings.ambientLight = {0.38f, 0.42f, 0.5f, 1};
  settings.fog = true;
  settings.fogMode = platform::FogMode::kExponentialSquared;
  // Squared exponential fog leaves exp(-(density * distance)^2) of a colour: about 74% at 100 m
  // and 7% at 300 m. The far end of the ground thus fades into the fog colour well before the
  // camera's far plane at 700 m.
  settings.fogDensity = 0.0055f;
  settings.fogColor = {0.78f, 0.85f, 0.93f, 1};  // the horizon of the sky
  platform::RenderScene::Of(world).SetSkybox(std::make_shared<Material>(platform::Shader::FromFile("sky")));
}

void AddGroundAndRoad(World& world) {
  auto grass = MaterialOf("lit", {1, 1, 1, 1});
  grass->SetMainTexture(kit::ToTexture(kit::Grass({.size = 256, .seed = 3})));
  // 700 / 8 = 87.5 repeats a side, so one tile covers 8 m of grass. The scale follows kGroundSize,
  // which keeps the grain the same if the ground is resized.
  grass->SetTextureScale("_MainTex", {kGroundSize / 8, kGroundSize / 8});
  Place(world, "Ground", kit::ToMesh(kit::Box({kGroundSize, 1, kGroundSize}), "ground"), {grass}, {0, -0.5f, 150});

  auto asphalt = MaterialOf("lit", {1, 1, 1, 1});
  asphalt->SetMainTexture(kit::ToTexture(kit::Asphalt({.size = 256, .seed = 5})));
  asphalt->SetTextureScale("_MainTex", {2, kGroundSize / 6});
  // With boxes centred on their positions, the grass ends at height 0, the road at 0.02 and the
  // markings at 0.035. The small steps keep the surfaces from lying in one plane and flickering.
  Place(world, "Road", kit::ToMesh(kit::Box({2 * kRoadHalfWidth, 0.02f, kGroundSize}), "road"), {asphalt},
        {0, 0.01f, 150});
  auto paint = MaterialOf("unlit", {0.95f, 0.95f, 0.9f, 1});
  // Dashes 3 m long start every 9 m, which leaves gaps of 6 m. z runs from -40 to 491, 60 markings
  // in all, sharing one material.
  for (float z = -40; z < 500; z += 9) {
    Place(world, "Marking", kit::ToMesh(kit::Box({0.15f, 0.02f, 3}), "marking"), {paint}, {0, 0.025f, z});
  }
}

// One mesh in one call for the whole forest: the needles and the trunk are vertex colours, and each fir
// takes a tint of its own.
kit::MeshData Fir() {
  kit::MeshData needles = kit::Transformed(kit::Cone(1.6f, 6, 10), glm::translate(glm::mat4(1), {0, 1.5f, 0}));
  kit::MeshData trunk = kit::Cylinder(0.18f, 1.6f, 8);
  // One colour for each vertex, filled in before the two meshes are joined, while needles and
  // trunk can still be told apart.
  needles.colours.assign(needles.positions.size(), kNeedles);
  trunk.colours.assign(trunk.positions.size(), kBark);
  kit::Append(needles, trunk);
  return needles;
}

// Scatters the firs at random on both sides of the road. They share one mesh and one material;
// what differs is the transform and the tint. The numbers come from the world's generator in a
// fixed order, so an added, removed or moved draw changes the trees that follow.
void AddForest(World& world) {
  auto mesh = kit::ToMesh(Fir(), "fir");
  auto material = MaterialOf("lit", platform::kWhite);
  material->EnableKeyword("VERTEX_COLOR");
  const int tint_id = platform::PropertyToId("_Color");
  platform::Random& random = world.random();
  for (int i = 0; i < kTrees; ++i) {
    const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // The side's sign times 9 to 160 m gives x, so no trunk lands in the clearing. Braces evaluate
    // their values from left to right, which fixes the order of the two draws.
    const glm::vec3 at{side * random.Range(kClearing, kForestHalfWidth), 0, random.Range(-60.f, 420.f)};
    Object& fir = Place(world, "fir", mesh, {material}, at);
    const float size = random.Range(0.7f, 1.5f);
    fir.transform().SetLocalScale({size, size * random.Range(0.9f, 1.2f), size});
    // From a dark blue-green spruce to a fresh yellow-green pine.
    const float fresh = random.Range(0.f, 1.f), light = random.Range(0.75f, 1.25f);
    // At light 1 the tint runs from (0.7, 1, 1.25) for fresh 0 to (1.6, 1, 0.7) for fresh 1;
    // `light` then scales all three channels. Channels may go over 1.
    const Color tint{(0.7f + 0.9f * fresh) * light, light, (1.25f - 0.55f * fresh) * light, 1};
    // Set on the renderer's own properties, since a colour set on the shared material would tint
    // the whole forest.
    fir.GetComponent<platform::MeshRenderer>()->properties().Set(tint_id, tint);
  }
}

// The driver's name over the car, turned to the camera.
void AddNamePlate(World& world, Object& car) {
  Object& object = world.CreateObject("NamePlate", &car.transform());
  object.transform().SetLocalPosition({0, kPlateHeight, 0});
  if (Object* eye = world.Find("Cam")) {
    const glm::vec3 at = object.transform().position();
    // Looks at the point opposite the camera, so the plate's forward axis leads away from the
    // viewer and the text isn't mirrored. With the plate at (0.2, 1.75, 1.5) and the camera at
    // (-4.6, 1.6, 7.6), that point is (5, 1.9, -4.6). It is done once: a camera moved later is not
    // followed.
    object.transform().LookAt(at + (at - eye->transform().position()));
  }
  auto& plate = object.AddComponent<platform::TextMesh>();
  plate.SetFontSize(64);
  plate.SetCharacterSize(0.34f);
  plate.SetFontStyle(platform::typeset::FontStyle::kBold);
  plate.SetAnchor(platform::typeset::TextAnchor::kLowerCenter);
  plate.SetAlignment(platform::TextAlignment::kCenter);
  plate.SetColor({1, 1, 1, 0.95f});
}

// The page reaches into this object by the paths "Car/body" and "Car/NamePlate", so renaming a
// part here cuts it off from the page's controls.
void AddCar(World& world) {
  Object& car = world.CreateObject("Car");
  car.transform().SetPosition({0.2f, 0, 1.5f});
  car.transform().SetEulerAngles({0, -18, 0});
  auto body_paint = MaterialOf("paint", {0.72f, 0.06f, 0.05f, 1});
  auto glass = MaterialOf("glass", {0.1f, 0.13f, 0.16f, 0.55f});
  auto trim = MaterialOf("lit", {0.08f, 0.08f, 0.09f, 1});
  auto bumper = MaterialOf("lit", {0.15f, 0.15f, 0.16f, 1});
  auto headlamp = MaterialOf("lit", {0.95f, 0.95f, 0.9f, 1});
  auto taillamp = MaterialOf("lit", {0.8f, 0.05f, 0.05f, 1});
  const kit::BodyShape shape = kit::SampleSaloon();
  // The order of the materials must match the parts of the built body; the page also picks the
  // paint and the headlamps out of this list by index.
  Place(world, "body", kit::ToMesh(kit::BuildBody(shape), "saloon"),
        {body_paint, glass, trim, bumper, headlamp, taillamp}, {0, 0, 0}, &car);

  // Called after the car has been placed and turned, because the plate works out its direction
  // from its position in the world.
  AddNamePlate(world, car);

  const kit::WheelShape wheel_shape;
  auto wheel = kit::ToMesh(kit::BuildWheel(wheel_shape), "wheel");
  auto tyre = MaterialOf("lit", {0.06f, 0.06f, 0.065f, 1});
  auto rim = MaterialOf("paint", {0.75f, 0.76f, 0.78f, 1});
  const float track = 0.74f;  // m from the middle to each wheel's outer face
  for (const kit::WheelArch& arch : shape.arches) {
    for (const float side : {-1.f, 1.f}) {
      // Raised by its own radius, the wheel touches height 0 of the car. The arches come from the
      // same shape as the body, so wheels and body stay matched if the shape changes.
      Object& w = Place(world, "wheel", wheel, {tyre, rim}, {side * track, wheel_shape.radius, arch.z}, &car);
      if (side < 0) w.transform().SetLocalEulerAngles({0, 180, 0});  // the outer face looks out on both sides
    }
  }
}

}  // namespace

// The camera step must come before the car, whose plate looks for it; without a camera the plate
// would keep the car's own direction.
void BuildShowcase(World& world) {
  AddCameraSunAndSky(world);
  AddGroundAndRoad(world);
  AddForest(world);
  AddCar(world);
}

}  // namespace talvyn::content
