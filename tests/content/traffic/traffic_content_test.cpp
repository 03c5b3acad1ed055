// The traffic's templates: every one drives, lights up, blinks and carries a plate; and a picture of them on
// a road, kept in the temporary folder for a person to look at.
#include "content/traffic/traffic_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/traffic/plate_pictures.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"
#include "world/plants/camera_facing.h"
#include "world/traffic/car_numbers.h"
#include "world/traffic/kor_car_number.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace {

using talvyn::KorTrafficCar;

TEST(TrafficContent, EveryTemplateIsATrafficCarWithWheelsLampsHazardsAndAPlate) {
  platform::World world;
  talvyn::content::RegisterTraffic(world);
  talvyn::content::AddCarNumbers(world);
  std::vector<std::string> paths = talvyn::content::TrafficTemplatePaths();
  EXPECT_GE(paths.size(), 10u);
  std::set<std::string> styles;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    platform::Object* made = world.Instantiate(path);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layer(), talvyn::KorRoad::kTrafficLayer);
    auto* car = made->GetComponent<KorTrafficCar>();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->col);
    EXPECT_GT(car->wheel_circle_length, 0.8f);  // half the round of a wheel of 0.3 m or more
    EXPECT_GE(car->wheels.size(), 4u);
    // Two head and two tail lamps, each a glass that lights up and a glow that faces the camera.
    EXPECT_EQ(car->lights.size(), 8u);
    EXPECT_EQ(std::count_if(car->lights.begin(), car->lights.end(),
                            [](const auto& light) {
                              return light->object().template GetComponent<talvyn::KorSpriteOpt>() != nullptr;
                            }),
              4);
    EXPECT_EQ(car->left_lights.size(), 2u);
    EXPECT_EQ(car->right_lights.size(), 2u);
    EXPECT_GT(car->accelValues[0], 0);
    EXPECT_LT(car->min_speed_kmh, car->max_speed_kmh);
    // Farther off, each level of detail draws fewer triangles, the last well under half the one before.
    auto* detail = made->GetComponent<platform::LodGroup>();
    ASSERT_NE(detail, nullptr);
    std::vector<int> triangles;
    for (const platform::LodGroup::Level& level : detail->levels()) {
      int count = 0;
      for (const auto& renderer : level.renderers) count += renderer->sharedMesh->triangleCount();
      triangles.push_back(count);
    }
    ASSERT_EQ(triangles.size(), 3u);
    EXPECT_LT(triangles[1], triangles[0]);
    EXPECT_LT(triangles[2] * 2, triangles[1]);
    auto* plate = made->GetComponent<talvyn::KorCarNumber>();
    ASSERT_NE(plate, nullptr);
    styles.insert(std::to_string(static_cast<int>(plate->style)));
    // The plate came from the catalogue: it shows a picture.
    EXPECT_TRUE(plate->number_mesh->sharedMaterial()->mainTexture());
    EXPECT_TRUE(plate->region_mesh->sharedMaterial()->mainTexture());
  }
  EXPECT_EQ(styles.size(), 3u);  // plain, special number, special number and region
}

// With coloured traffic on, each car paints its body in one of its model's paints on a copy of its own.
TEST(TrafficContent, ColouredTrafficPaintsACopyOfTheBodyAndPlainTrafficKeepsTheTemplates) {
  for (int coloured : {0, 1}) {
    platform::World world;
    world.settings().SetInt("colortraffic", coloured);
    talvyn::content::RegisterTraffic(world);
    std::set<const platform::Material*> bodies;
    for (int i = 0; i < 12; ++i) {
      auto* car = world.Instantiate("Traffic/Saloon0")->GetComponent<KorTrafficCar>();
      const platform::Material* shown = car->parts[0]->sharedMaterial().get();
      EXPECT_EQ(car->colortraffic, coloured == 1);
      EXPECT_EQ(shown == car->body.get(), coloured == 0);
      bool one_of_its_paints = std::find(car->colors.begin(), car->colors.end(), shown->color()) != car->colors.end();
      EXPECT_TRUE(one_of_its_paints);
      bodies.insert(shown);
    }
    EXPECT_EQ(bodies.size(), coloured == 1 ? 12u : 1u) << coloured;
  }
}

TEST(TrafficContent, PlatePicturesCarryTheirCharacters) {
  auto ink = [](const talvyn::kit::Picture& picture) {
    int dark = 0;
    for (const auto& pixel : picture.pixels) dark += pixel.r < 60 && pixel.g < 60 && pixel.a > 200;
    return dark;
  };
  auto frame_only = talvyn::content::NumberPlatePicture("");
  auto plate = talvyn::content::NumberPlatePicture("A123BC");
  EXPECT_GT(ink(plate), ink(frame_only) + 1500);
  auto other = talvyn::content::NumberPlatePicture("X987YT");
  EXPECT_NE(plate.pixels, other.pixels);
  auto region = talvyn::content::RegionPlatePicture("77", talvyn::content::RegionLook::kPlain);
  EXPECT_GT(ink(region), ink(talvyn::content::RegionPlatePicture("", talvyn::content::RegionLook::kPlain)) + 300);
}

std::shared_ptr<platform::Material> Flat(const char* shader, platform::Color colour) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile(shader));
  material->SetColor(colour);
  return material;
}

// A road with one car of each model in a row and another behind, seen from behind and to the side.
TEST(TrafficContent, PictureOfTheModelsOnARoad) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = platform::Window::Open({.size = {1280, 720}, .vsync = false}, error);
  if (!window) GTEST_SKIP() << error;
  platform::GlRenderer renderer(*window);
  platform::World world;
  talvyn::content::RegisterTraffic(world);
  talvyn::content::AddCarNumbers(world);

  auto& ground = world.CreateObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  auto& ground_renderer = ground.AddComponent<platform::MeshRenderer>();
  ground_renderer.sharedMesh = talvyn::kit::ToMesh(talvyn::kit::Box({400, 1, 400}), "ground");
  ground_renderer.SetSharedMaterial(Flat("lit", {0.32f, 0.5f, 0.25f, 1}));
  auto& road = world.CreateObject("Road");
  road.transform().SetPosition({0, 0.005f, 0});
  auto& road_renderer = road.AddComponent<platform::MeshRenderer>();
  road_renderer.sharedMesh = talvyn::kit::ToMesh(talvyn::kit::Box({28, 0.01f, 400}), "road");
  road_renderer.SetSharedMaterial(Flat("lit", {0.25f, 0.25f, 0.27f, 1}));

  std::vector<std::string> paths = talvyn::content::TrafficTemplatePaths();
  float x = -12;
  for (std::size_t i = 0; i < paths.size(); i += 2) {
    world.Instantiate(paths[i], {x, 0, 0}, glm::quat(1, 0, 0, 0));
    x += 4.2f;
  }
  world.Instantiate(paths[1], {-2, 0, 14}, glm::quat(1, 0, 0, 0));

  auto& sun = world.CreateObject("Sunlight");
  sun.transform().LookAt({0.4f, -0.6f, 0.7f});
  sun.AddComponent<platform::Light>().shadows = platform::LightShadows::kSoft;
  auto& settings = platform::RenderScene::Of(world).settings();
  settings.ambientLight = {0.45f, 0.48f, 0.55f, 1};
  auto& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({-9, 4.5f, -13});
  eye.transform().LookAt({0, 1, 2});
  eye.AddComponent<platform::Camera>().fieldOfView = 50;

  world.RunFrame(0.02f);
  renderer.Render(world);
  platform::Texture picture = renderer.ReadScreen();
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "talvyn-traffic";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(picture.SavePng((folder / "models.png").string()));

  // By night, with the lamps lit.
  sun.GetComponent<platform::Light>()->intensity = 0.05f;
  settings.ambientLight = {0.05f, 0.06f, 0.09f, 1};
  renderer.Render(world);
  EXPECT_TRUE(renderer.ReadScreen().SavePng((folder / "night.png").string()));
  sun.GetComponent<platform::Light>()->intensity = 1;
  settings.ambientLight = {0.45f, 0.48f, 0.55f, 1};

  // Close to a rear plate.
  eye.transform().SetPosition({-12 + 0.3f, 1.0f, -4.2f});
  eye.transform().LookAt({-12, 0.5f, -2.2f});
  renderer.Render(world);
  EXPECT_TRUE(renderer.ReadScreen().SavePng((folder / "plate.png").string()));
}

}  // namespace
