/*
 * Renders a row of balls, one per listed style, into an offscreen window and checks that
 * neighbouring balls differ in colour. The window must open before the renderer is made from it;
 * the world then gets its camera, sun and painted balls, runs one frame and is drawn. The pixels
 * are read back, saved as a PNG for a person to look at, and sampled at each ball's middle.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "garage/paint/paint_library.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace talvyn::testing {
namespace {

constexpr int kWidth = 640, kHeight = 160;  // px
constexpr float kSpacing = 1.1f;            // m between the balls' centres

// One ball per paint style on a grey ground, lit by a low sun, with the garage's reflections.
TEST(PaintPictureTest, EachStyleLooksItsOwn) {
  // The last argument, 0, keeps a video driver already set in the environment. It has to come
  // before the window opens, when SDL picks its driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = platform::Window::Open({.size = {kWidth, kHeight}, .vsync = false}, error);
  ASSERT_TRUE(window) << error;
  platform::GlRenderer renderer(*window);
  platform::World world;

  platform::Object& eye = world.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 0.25f, -4.6f});
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.clearFlags = platform::CameraClear::kSolidColor;
  // Also the reference colour by which the balls are told from the background further down.
  camera.backgroundColor = {0.32f, 0.33f, 0.35f, 1};
  camera.nearClipPlane = 0.1f;
  camera.fieldOfView = 30;
  platform::Object& sun = world.CreateObject("Sun");
  sun.transform().LookAt({0.4f, -0.6f, 0.7f});
  sun.AddComponent<platform::Light>().color = {1, 0.95f, 0.86f, 1};
  platform::RenderScene::Of(world).settings().ambientLight = {0.4f, 0.44f, 0.52f, 1};

  const char* styles[] = {"Metallic4", "Candy1", "Shift1", "Matte1", "Glass10", "Neon1", "Racer"};
  const int count = static_cast<int>(std::size(styles));
  auto ball = platform::Sphere(24, 48);
  RegisterPaintLibrary(world);
  auto cube = world.resources().Load<platform::Texture>("Cubemaps/garage");
  for (int i = 0; i < count; ++i) {
    platform::Object& object = world.CreateObject(styles[i]);
    // Centres the row on x = 0: with seven balls, i = 0 stands at 3.3 m, i = 3 at 0 and i = 6 at
    // -3.3 m.
    object.transform().SetPosition({(i - (count - 1) / 2.0f) * kSpacing * -1, 0, 0});
    auto material = NewBodyMaterial(world, styles[i]);
    ASSERT_TRUE(material) << styles[i];
    // Not every style's shader has a reflection cube, so it is set only where the property exists.
    if (material->HasProperty("_Cube")) material->SetTexture("_Cube", cube);
    auto& mesh = object.AddComponent<platform::MeshRenderer>();
    mesh.sharedMesh = ball;
    mesh.SetSharedMaterial(material);
  }
  world.RunFrame(0.02f);
  renderer.Render(world);
  const platform::Texture picture = renderer.ReadScreen();
  const auto folder = std::filesystem::temp_directory_path() / "talvyn-garage-tests";
  std::filesystem::create_directories(folder);
  picture.SavePng((folder / "paint_styles.png").string());

  // Every ball's middle differs from its neighbour's: no two styles draw alike. The outer balls are the first
  // and last pixels off the background along the middle row; the others stand evenly between them.
  const int row = kHeight / 2 + 6;
  // Adds up the differences of the three colour channels; the small margin keeps rounding in the
  // picture from counting as a ball.
  const auto off = [&](int at) {
    const platform::Color d = picture.GetPixel(at, row) - camera.backgroundColor;
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.04f;
  };
  // The two scans stop at each other, so an empty picture reads no pixel outside the row. Step is
  // then 0, all samples are the same pixel and the comparisons below fail.
  int left = 0, right = kWidth - 1;
  while (left < right && !off(left)) ++left;
  while (right > left && !off(right)) --right;
  // With left = 40 and right = 600, step is 80 and the samples fall at 80, 160 and so on to 560,
  // each near a ball's centre.
  const float step = static_cast<float>(right - left) / static_cast<float>(count);
  std::vector<platform::Color> middles;
  for (int i = 0; i < count; ++i) {
    middles.push_back(picture.GetPixel(left + static_cast<int>(step * (static_cast<float>(i) + 0.5f)), row));
  }
  for (int i = 1; i < count; ++i) {
    const platform::Color d = middles[static_cast<std::size_t>(i)] - middles[static_cast<std::size_t>(i - 1)];
    EXPECT_GT(std::abs(d.r) + std::abs(d.g) + std::abs(d.b), 0.05f) << styles[i];
  }
}

}  // namespace
}  // namespace talvyn::testing
