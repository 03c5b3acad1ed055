/*
 * Builds two scenes for looking at the plants: a lawn with the templates set out in two rows, and
 * a road bending through forest and meadow. Both lay a ground slab whose top is at height 0, put
 * the plants on it, and end with a camera, a sky and the graphics settings. The lawn instantiates
 * the plant templates directly, so they must already be registered under kPlantsFolder, while the
 * forest fills a ScenePlants object with records instead.
 */
#include "content/plants/plant_scenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/ground_textures.h"
#include "content/plants/plant_looks.h"
#include "content/plants/planting.h"
#include "content/plants/plants_content.h"
#include "content/sky/sky_content.h"
#include "core/graphics/talvyn_settings.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "world/plants/scene_plants.h"

namespace talvyn::content {

namespace {

constexpr int kTerrainLayer = 10;
constexpr float kEyeHeight = 1.25f;        // m: a driver's eyes above the road
constexpr float kRoadHalfWidth = 5.5f;     // m
constexpr float kForestRoadLength = 1000;  // m

// Applies the stored graphics settings as a level does once its car is placed.
class ApplyGraphicsSettings : public platform::Component {
 public:
  // Looks the settings up by object name, so AddSkyAndSettings must give its object exactly this
  // one. InitIfNeed goes first so that UpdateSettings does not depend on whether the settings have
  // been initialised yet.
  void Start() override {
    if (auto* settings = world().Find<TalvynSettings>("TalvynSettings")) {
      settings->InitIfNeed();
      settings->UpdateSettings();
    }
  }
};

std::shared_ptr<platform::Material> Lit(const kit::Picture& picture, glm::vec2 tiling) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("lit"));
  material->SetMainTexture(kit::ToTexture(picture));
  material->SetTextureScale("_MainTex", tiling);
  return material;
}

platform::Object& Slab(platform::World& world, const char* name, glm::vec3 size, glm::vec3 centre,
                       std::shared_ptr<platform::Material> material) {
  platform::Object& slab = world.CreateObject(name);
  slab.SetLayer(kTerrainLayer);
  slab.transform().SetPosition(centre);
  auto& renderer = slab.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(kit::Box(size), name);
  renderer.SetSharedMaterial(std::move(material));
  return slab;
}

platform::Camera& AddEye(platform::World& world, glm::vec3 at, glm::vec3 look_at) {
  platform::Object& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition(at);
  eye.transform().LookAt(look_at);
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  camera.nearClipPlane = 0.15f;
  camera.farClipPlane = 900;
  return camera;
}

void AddSkyAndSettings(platform::World& world) {
  world.Instantiate(kSkyTemplate);
  platform::Object& settings = world.CreateObject("TalvynSettings");
  settings.AddComponent<TalvynSettings>();
  settings.AddComponent<ApplyGraphicsSettings>();
}

constexpr float kLawnHeight = 0;  // m: the look-at scenes stand on flat ground

}  // namespace

void BuildPlantsScene(platform::World& world) {
  constexpr float kGround = 400;  // m a side
  Slab(world, "Ground", {kGround, 1, kGround}, {0, -0.5f, 0},
       Lit(kit::Grass({.size = 256, .seed = 7}), {kGround / 6, kGround / 6}));
  // Trees at the back, the small plants in front, each row in the list's order.
  float tree_x = 0, small_x = 0;
  // The rows start at x = 0 and their lengths are known only at the end, so the plants are kept
  // here with the row they belong to and centred in a second pass. Trees 8 and 4 m wide take steps
  // of 6 and 4 m and stand at 3 and 8; the row is 10 m long, so they move to -2 and 3.
  std::vector<std::pair<platform::Object*, bool>> placed;
  for (const PlantLook& look : PlantLooks()) {
    platform::Object* plant = world.Instantiate(std::string(kPlantsFolder) + std::string(look.name));
    // A plant without a template takes no step, so it leaves no gap in its row.
    if (!plant) continue;
    const bool tree = IsTree(look.kind);
    float& x = tree ? tree_x : small_x;
    const float step = tree ? std::max(look.width * 0.75f, 4.0f) : std::max(look.width * 0.7f, 1.1f);
    x += step * 0.5f;
    plant->transform().SetPosition({x, 0, tree ? 0.0f : -50.0f});
    x += step * 0.5f;
    placed.emplace_back(plant, tree);
  }
  for (auto& [plant, tree] : placed) {
    glm::vec3 p = plant->transform().position();
    p.x -= (tree ? tree_x : small_x) * 0.5f;
    plant->transform().SetPosition(p);
  }
  AddEye(world, {0, 5, -62}, {0, 6, 0});
  AddSkyAndSettings(world);
}

void BuildForestScene(platform::World& world) {
  constexpr float kGround = 2400;  // m a side
  Slab(world, "Ground", {kGround, 1, kGround}, {0, -0.5f, kForestRoadLength * 0.5f},
       Lit(kit::Grass({.size = 256, .seed = 3}), {kGround / 6, kGround / 6}));
  // A road that bends gently left and right, as the highways do.
  std::vector<glm::vec3> path;
  // The points are 10 m apart from z = -100, which puts the road behind the camera as well as
  // before it.
  for (float z = -100; z <= kForestRoadLength; z += 10) path.push_back({18 * std::sin(z / 260), 0, z});
  auto asphalt = Lit(kit::Asphalt({.size = 256, .seed = 5}), {1, 4});
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec3 a = path[i], b = path[i + 1];
    // The extra 0.4 m makes neighbouring pieces overlap by about 0.2 m at each end, which covers
    // the wedge that opens between them on the outside of a bend.
    platform::Object& piece = Slab(world, "Road", {2 * kRoadHalfWidth, 0.1f, glm::length(b - a) + 0.4f},
                                   (a + b) * 0.5f + glm::vec3(0, 0.02f, 0), asphalt);
    piece.transform().SetRotation(platform::LookRotation(b - a));
  }

  platform::Object& root = world.CreateObject("ScenePlants");
  auto& plants = root.AddComponent<ScenePlants>();
  const GroundAt ground = [](glm::vec2) -> std::optional<float> { return kLawnHeight; };
  PlantForest(plants, {.path = path, .side = 1, .seed = 11}, ground);
  // The left forest begins at 24 m instead of the default 14, which leaves open ground beside the
  // road for the meadow.
  PlantForest(plants, {.path = path, .side = -1, .nearEdge = 24, .firShare = 0.7f, .seed = 12}, ground);
  // The ground test repeats the curve used for the path above, so the two formulas must change
  // together. It refuses points less than 10 m from the centre line, measured along x.
  PlantMeadow(plants, {.min = {-60, 0}, .max = {-16, 300}, .seed = 13}, [&](glm::vec2 xz) -> std::optional<float> {
    return std::abs(xz.x - 18 * std::sin(xz.y / 260)) < 10 ? std::nullopt : std::optional<float>(kLawnHeight);
  });

  // Point 10 lies at z = -100 + 10 * 10 = 0 and point 14 at z = 40, so the eye is over the centre
  // line and looks along it. Another start or step for the path needs other indices here.
  AddEye(world, {path[10].x, kEyeHeight, 0}, {path[14].x, kEyeHeight, 40});
  AddSkyAndSettings(world);
}

}  // namespace talvyn::content
