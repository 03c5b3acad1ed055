// The contact sheet: every car drawn on its own in the same light, from the front three-quarter and from the
// rear, laid out in a grid, and the view from the driver's seat of a few cars. The pictures are kept in the
// temporary folder for a person to look at; the test checks that each car fills a fair part of its tile and
// that the cabin view shows the road ahead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/cars/car_looks.h"
#include "content/cars/car_rows.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/png_file.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace {

using talvyn::content::CarLooks;
using talvyn::content::CarLooksRow;
using talvyn::content::CarRow;
using talvyn::content::CarRows;

constexpr int kWidth = 640, kHeight = 400;  // px, one drawing; a tile is half of it each way
constexpr int kColumns = 9;
const platform::Color kBackdrop{0.8f, 0.86f, 0.93f, 1};

std::filesystem::path Folder() {
  auto folder = std::filesystem::temp_directory_path() / "talvyn-cars";
  std::filesystem::create_directories(folder);
  return folder;
}

std::shared_ptr<platform::Material> Flat(const char* shader, platform::Color colour) {
  std::string error;
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile(shader, &error));
  material->SetColor(colour);
  return material;
}

// Ground with a road along z and its middle line, a sun, a sky.
void Stage(platform::World& world) {
  namespace kit = talvyn::kit;
  const auto place = [&](const char* name, const kit::MeshData& mesh, platform::Color colour, glm::vec3 at) {
    platform::Object& object = world.CreateObject(name);
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = kit::ToMesh(mesh, name);
    renderer.SetSharedMaterial(Flat("lit", colour));
  };
  place("Grass", kit::Box({300, 1, 300}), {0.42f, 0.55f, 0.33f, 1}, {0, -0.5f, 0});
  place("Road", kit::Box({7, 0.02f, 300}), {0.3f, 0.3f, 0.32f, 1}, {0, 0.0f, 0});
  for (float z = -100; z < 150; z += 9)
    place("Line", kit::Box({0.15f, 0.02f, 3}), {0.95f, 0.95f, 0.9f, 1}, {1.75f, 0.012f, z});
  platform::Object& sun = world.CreateObject("Sunlight");
  sun.transform().LookAt({0.5f, -0.65f, -0.55f});
  auto& light = sun.AddComponent<platform::Light>();
  light.color = {1, 0.95f, 0.86f, 1};
  light.shadows = platform::LightShadows::kSoft;
  platform::RenderSettings& settings = platform::RenderScene::Of(world).settings();
  settings.ambientLight = {0.42f, 0.46f, 0.54f, 1};
  std::string error;
  platform::RenderScene::Of(world).SetSkybox(
      std::make_shared<platform::Material>(platform::Shader::FromFile("sky", &error)));
}

platform::Camera& Eye(platform::World& world, glm::vec3 at, glm::vec3 look_at, float fov) {
  platform::Object& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition(at);
  eye.transform().LookAt(look_at);
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = fov;
  camera.nearClipPlane = 0.05f;
  camera.farClipPlane = 400;
  camera.clearFlags = platform::CameraClear::kSolidColor;
  camera.backgroundColor = kBackdrop;
  return camera;
}

class CarSheet : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = platform::Window::Open({.size = {kWidth, kHeight}, .vsync = false}, error_);
    if (window_) renderer_ = std::make_unique<platform::GlRenderer>(*window_);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override { ASSERT_TRUE(window_) << error_; }

  static platform::Texture Draw(platform::World& world) {
    world.RunFrame(1.0f / 60);
    renderer_->Render(world);
    return renderer_->ReadScreen();
  }

  static std::unique_ptr<platform::Window> window_;
  static std::unique_ptr<platform::GlRenderer> renderer_;
  static std::string error_;
};
std::unique_ptr<platform::Window> CarSheet::window_;
std::unique_ptr<platform::GlRenderer> CarSheet::renderer_;
std::string CarSheet::error_;

const CarLooksRow& LooksOf(const std::vector<CarLooksRow>& rows, const CarRow& car) {
  const CarLooksRow* row = talvyn::content::FindCarLooks(rows, car.name);
  EXPECT_TRUE(row) << car.name;
  static const CarLooksRow fallback;
  return row ? *row : fallback;
}

// One car seen from outside with the outside set shown, the cabin hidden.
CarLooks ShowCar(platform::World& world, const CarRow& car, const CarLooksRow& row) {
  platform::Object& root = world.CreateObject(car.name);
  CarLooks looks = BuildCarLooks(root, car.measures, car.kind, row);
  looks.cabin->SetActive(false);
  for (platform::MeshRenderer* renderer : looks.inside_meshes) renderer->SetEnabled(false);
  return looks;
}

// The share of the tile that is not the backdrop or the ground: how much of it the car covers, roughly.
float Cover(const platform::Texture& picture, const platform::Color& ground_probe) {
  int covered = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Color c = picture.GetPixel(x, y);
      const float d = std::abs(c.r - ground_probe.r) + std::abs(c.g - ground_probe.g) + std::abs(c.b - ground_probe.b);
      if (d > 0.12f) ++covered;
    }
  }
  return static_cast<float>(covered) / static_cast<float>(picture.width() * picture.height());
}

// Copies a drawing into its tile of the sheet, halved each way (four pixels averaged).
void PutTile(talvyn::kit::Picture& sheet, const platform::Texture& drawing, int column, int row, int rows) {
  const int w = kWidth / 2, h = kHeight / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      platform::Color sum{0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const platform::Color c = drawing.GetPixel(2 * x + (k & 1), 2 * y + (k >> 1));
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
      }
      sheet.At(column * w + x, (rows - 1 - row) * h + y) =
          platform::ToColor32({0.25f * sum.r, 0.25f * sum.g, 0.25f * sum.b, 1});
    }
  }
}

enum class View { kFront, kRear, kSide, kFace };

void DrawSheet(const std::vector<CarLooksRow>& rows, View view, const std::string& file,
               const std::function<platform::Texture(platform::World&)>& draw) {
  const int cars = static_cast<int>(CarRows().size());
  const int sheet_rows = (cars + kColumns - 1) / kColumns;
  talvyn::kit::Picture sheet(kColumns * kWidth / 2, sheet_rows * kHeight / 2, {200, 210, 225, 255});
  for (int i = 0; i < cars; ++i) {
    const CarRow& car = CarRows()[static_cast<std::size_t>(i)];
    platform::World world;
    Stage(world);
    ShowCar(world, car, LooksOf(rows, car));
    const talvyn::content::CarDimensions& m = car.measures;
    const float reach = 1.05f * std::max(m.length, 2.0f * m.width) + 1.2f;
    if (view == View::kSide) {
      Eye(world, {-2.6f * reach, 0.5f * m.height, 0}, {0, 0.5f * m.height, 0}, 17);
    } else if (view == View::kFace) {
      Eye(world, {0, 0.6f * m.height, 2.0f * reach}, {0, 0.45f * m.height, 0}, 14);
    } else {
      const bool behind = view == View::kRear;
      const float side = behind ? 0.7f : -0.75f, ahead = behind ? -0.72f : 0.66f;
      Eye(world, {side * reach, 0.55f * m.height + 1.1f, ahead * reach}, {0, 0.42f * m.height, 0}, 38);
    }
    const platform::Texture drawing = draw(world);
    const char* const suffixes[] = {"", "_rear", "_side", "_face"};
    const char* suffix = suffixes[static_cast<int>(view)];
    drawing.SavePng((Folder() / (car.name + suffix + ".png")).string());
    EXPECT_GT(Cover(drawing, drawing.GetPixel(2, 2)), 0.12f) << car.name << " hardly shows";
    PutTile(sheet, drawing, i % kColumns, i / kColumns, sheet_rows);
  }
  EXPECT_TRUE(talvyn::kit::SavePng(sheet, (Folder() / file).string()));
}

TEST_F(CarSheet, EveryCarFromTheFrontBehindTheSideAndAhead) {
  const auto rows = talvyn::content::ReadCarLooksTable();
  ASSERT_TRUE(rows);
  DrawSheet(*rows, View::kFront, "sheet_front.png", Draw);
  DrawSheet(*rows, View::kRear, "sheet_rear.png", Draw);
  DrawSheet(*rows, View::kSide, "sheet_side.png", Draw);
  DrawSheet(*rows, View::kFace, "sheet_face.png", Draw);
}

// From the driver's seat: the dials, the wheel and the bonnet below, the road ahead in the upper part.
TEST_F(CarSheet, CabinViewShowsDialsWheelBonnetAndRoad) {
  const auto rows = talvyn::content::ReadCarLooksTable();
  ASSERT_TRUE(rows);
  for (const char* name : {"Vesta", "Vaz2106", "Uaz", "Kamaz", "Supra", "Gazelle"}) {
    const CarRow* car = talvyn::content::FindCarRow(name);
    ASSERT_TRUE(car) << name;
    platform::World world;
    Stage(world);
    platform::Object& root = world.CreateObject(name);
    root.transform().SetPosition({-1.75f, 0, 0});
    const CarLooks looks = BuildCarLooks(root, car->measures, car->kind, LooksOf(*rows, *car));
    for (platform::MeshRenderer* renderer : looks.outside_meshes) renderer->SetEnabled(false);
    for (const auto& wheel : looks.wheel_renderers)
      for (platform::MeshRenderer* renderer : wheel) renderer->SetEnabled(false);
    platform::Camera& camera = Eye(world, glm::vec3(0), glm::vec3(0, 0, 1), 60);
    camera.transform().SetPositionAndRotation(looks.car_cam->transform().position(),
                                              looks.car_cam->transform().rotation());
    const platform::Texture view = Draw(world);
    view.SavePng((Folder() / (std::string("cabin_") + name + ".png")).string());
    // The middle of the upper half looks out through the windscreen: sky or road, not the dashboard.
    const platform::Color out = view.GetPixel(kWidth / 2, static_cast<int>(0.62f * kHeight));
    EXPECT_GT(out.r + out.g + out.b, 0.6f) << name;
    // And close up on the instruments, for a person to read them.
    camera.fieldOfView = 14;
    camera.transform().LookAt(looks.dashboard->transform().child(0).position());
    Draw(world).SavePng((Folder() / (std::string("dials_") + name + ".png")).string());
  }
}

}  // namespace

namespace {

// Far away a remote car swaps to its low-detail body: it keeps the car's outline and colours.
TEST_F(CarSheet, FarBodyKeepsTheOutline) {
  const auto rows = talvyn::content::ReadCarLooksTable();
  ASSERT_TRUE(rows);
  for (const char* name : {"Vesta", "Uaz", "Kamaz"}) {
    const CarRow* car = talvyn::content::FindCarRow(name);
    ASSERT_TRUE(car);
    float cover[2] = {0, 0};
    for (const bool far : {false, true}) {
      platform::World world;
      Stage(world);
      const CarLooks looks = ShowCar(world, *car, LooksOf(*rows, *car));
      for (platform::MeshRenderer* renderer : looks.far_hide_meshes) renderer->SetEnabled(!far);
      for (platform::MeshRenderer* renderer : looks.far_show_meshes) renderer->SetEnabled(far);
      const float reach = 1.05f * std::max(car->measures.length, 2.0f * car->measures.width) + 1.2f;
      Eye(world, {-0.75f * reach, 0.55f * car->measures.height + 1.1f, 0.66f * reach},
          {0, 0.42f * car->measures.height, 0}, 38);
      const platform::Texture drawing = Draw(world);
      if (far) drawing.SavePng((Folder() / (std::string(name) + "_far.png")).string());
      cover[far] = Cover(drawing, drawing.GetPixel(2, 2));
    }
    EXPECT_NEAR(cover[1], cover[0], 0.25f * cover[0]) << name;
  }
}

}  // namespace

namespace {

// At night the lamps light by their own materials: the headlamps with the lights, the brake lamps with the
// brake, each alone.
TEST_F(CarSheet, LampsLightByTheirOwnMaterials) {
  const auto rows = talvyn::content::ReadCarLooksTable();
  ASSERT_TRUE(rows);
  const CarRow* car = talvyn::content::FindCarRow("Vesta");
  ASSERT_TRUE(car);
  const auto brightness = [](const platform::Texture& picture, glm::vec2 at) {
    float sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const platform::Color c = picture.GetPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        sum += c.r + c.g + c.b;
      }
    return sum;
  };
  float head[2] = {0, 0}, tail[2] = {0, 0};
  for (const bool lit : {false, true}) {
    platform::World world;
    Stage(world);
    platform::RenderScene::Of(world).settings().ambientLight = {0.08f, 0.09f, 0.12f, 1};
    world.Find("Sunlight")->SetActive(false);
    const CarLooks looks = ShowCar(world, *car, LooksOf(*rows, *car));
    if (lit) {
      looks.head_lamp_material->SetFloat("_EmissionLM", 1);
      looks.brake_lamp_material->SetFloat("_Intensity", 1);
      looks.front_lights->SetActive(true);
      looks.spotlight->SetActive(true);
    }
    // From ahead and to the left, low, so both a headlamp and, past the car's side, nothing else is bright.
    platform::Camera& camera = Eye(world, {-2.2f, 0.9f, 5.5f}, {0, 0.6f, 0}, 45);
    const platform::Texture front = Draw(world);
    if (lit) front.SavePng((Folder() / "night_front.png").string());
    const glm::vec3 lamp = looks.front_lights->transform().child(0).position();
    const glm::vec3 on_screen = camera.WorldToScreenPoint(lamp);
    head[lit] = brightness(front, {on_screen.x, on_screen.y});
    camera.transform().SetPosition({2.2f, 0.9f, -5.5f});
    camera.transform().LookAt({0, 0.6f, 0});
    const platform::Texture rear = Draw(world);
    if (lit) rear.SavePng((Folder() / "night_rear.png").string());
    const glm::vec3 brake = looks.back_lights->transform().child(1).position();
    const glm::vec3 brake_on_screen = camera.WorldToScreenPoint(brake + glm::vec3(-0.1f, 0, 0));
    tail[lit] = brightness(rear, {brake_on_screen.x, brake_on_screen.y});
  }
  EXPECT_GT(head[1], 1.5f * head[0]);
  EXPECT_GT(tail[1], 1.3f * tail[0]);
}

}  // namespace
