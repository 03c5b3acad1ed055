// A tachometer drawn as the driver sees it: the needle mount's +z points at the driver, so a rising engine
// speed turns the needle clockwise, from the lower left past the top to the lower right. The digital speed
// and gear read beneath it. The pictures are kept in the temporary folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "core/game/game_scope.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"

namespace vehicle_test {
namespace {

using namespace talvyn;
using platform::Color;
using platform::Object;

constexpr glm::ivec2 kPicture{320, 240};  // px
constexpr Color kFace{0.08f, 0.09f, 0.11f, 1};
constexpr Color kTick{0.85f, 0.86f, 0.9f, 1};
constexpr Color kRedZone{0.8f, 0.1f, 0.08f, 1};
constexpr Color kNeedle{1, 0.35f, 0.05f, 1};
constexpr float kDialRadius = 0.55f;  // m
constexpr float kSweep = 270;         // degrees from 0 to the top of the scale
constexpr float kTopRpm = 8000;

std::shared_ptr<platform::Material> Flat(Color color) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
  material->SetColor(color);
  return material;
}

Object& Box(platform::World& world, const char* name, platform::Transform* parent, glm::vec3 at, glm::vec3 size,
            Color color) {
  Object& box = world.CreateObject(name, parent);
  box.transform().SetLocalPosition(at);
  box.transform().SetLocalScale(size);
  auto& renderer = box.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = platform::Cube();
  renderer.SetSharedMaterial(Flat(color));
  return box;
}

platform::TextMesh& Text(platform::World& world, const char* name, glm::vec3 at, float size) {
  Object& text = world.CreateObject(name);
  text.transform().SetPosition(at);
  auto& mesh = text.AddComponent<platform::TextMesh>();
  mesh.SetAnchor(platform::typeset::TextAnchor::kMiddleCenter);
  mesh.SetAlignment(platform::TextAlignment::kCenter);
  mesh.SetCharacterSize(size);
  return mesh;
}

class DashboardPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = platform::Window::Open({.size = kPicture, .vsync = false}, error_);
    if (window_) renderer_ = std::make_unique<platform::GlRenderer>(*window_);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(window_) << error_;
    BuildCabin();
  }

  // The driver's eye at the origin looking along +z; the dial 1.6 m ahead, facing him.
  void BuildCabin() {
    Object& eye = world.CreateObject("Cam");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.clearFlags = platform::CameraClear::kSolidColor;
    camera.backgroundColor = {0.2f, 0.21f, 0.24f, 1};
    camera.nearClipPlane = 0.05f;
    camera.fieldOfView = 50;

    dt = &car.AddComponent<Drivetrain>();
    dt->SetEnabled(false);
    Object& panel = world.CreateObject("Dash", &car.transform());
    panel.transform().SetPosition(kDialCentre);
    Box(world, "face", &panel.transform(), {0, 0, 0.02f}, {2 * kDialRadius + 0.1f, 2 * kDialRadius + 0.1f, 0.01f},
        kFace);
    // Scale marks every 1000 rpm, clockwise from the lower left; the last two in red.
    for (int i = 0; i <= 8; ++i) {
      Object& mark = world.CreateObject("mark", &panel.transform());
      mark.transform().SetLocalRotation(platform::Euler(0, 180, NeedleAngleFor(1000.0f * i)));
      Box(world, "tick", &mark.transform(), {0, kDialRadius - 0.06f, 0}, {0.025f, 0.1f, 0.01f},
          i >= 7 ? kRedZone : kTick);
    }
    // The needle's mount faces the driver (+z towards him); the needle points along its +y.
    Object& mount = world.CreateObject("TachoNeedle", &panel.transform());
    mount.transform().SetLocalPositionAndRotation({0, 0, -0.01f}, platform::Euler(0, 180, 0));
    Box(world, "needle", &mount.transform(), {0, 0.2f, 0}, {0.03f, 0.5f, 0.01f}, kNeedle);
    Box(world, "hub", &mount.transform(), {0, 0, -0.005f}, {0.09f, 0.09f, 0.01f}, kTick);

    dash = &panel.AddComponent<DashBoard>();
    dash->tachoMeterNeedleOnBoard = &mount;
    dash->tachoMeterNeedleAngle = -kSweep / 2;  // the lower left
    dash->RPMFactor = kSweep / kTopRpm * 10;
    dash->digitalSpeedoOnBoard = &Text(world, "speed", kDialCentre + glm::vec3(0, -0.3f, -0.02f), 0.2f).object();
    dash->digitalGearOnBoard = &Text(world, "gear", kDialCentre + glm::vec3(0, 0.22f, -0.02f), 0.12f).object();
  }

  // The needle's angle for an engine speed, as the dashboard computes it.
  static float NeedleAngleFor(float rpm) { return -kSweep / 2 + rpm * kSweep / kTopRpm; }

  platform::Texture Draw(float rpm, float speed, int gear) {
    dt->rpm = rpm;
    dt->velo = speed;
    dt->gear = gear;
    world.RunFrame(1.0f / 60);
    renderer_->Render(world);
    return renderer_->ReadScreen();
  }

  // The mean place of the needle's pixels, in pixels from the dial's centre (x right, y up on the screen).
  static glm::vec2 NeedleCentroid(const platform::Texture& picture) {
    glm::vec2 sum(0);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const Color c = picture.GetPixel(x, y);
        if (std::abs(c.r - kNeedle.r) < 0.05f && std::abs(c.g - kNeedle.g) < 0.05f && c.b < 0.1f) {
          sum += glm::vec2(x, y);
          ++count;
        }
      }
    }
    EXPECT_GT(count, 20) << "the needle is not to be seen";
    return count ? sum / static_cast<float>(count) - glm::vec2(picture.width(), picture.height()) * 0.5f : glm::vec2(0);
  }

  static void Keep(const platform::Texture& picture, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "talvyn-gauges";
    std::filesystem::create_directories(folder);
    picture.SavePng((folder / (name + ".png")).string());
  }

  static constexpr glm::vec3 kDialCentre{0, 0, 1.6f};  // m, straight ahead of the eye

  platform::World world;
  GameScope scope{world};
  Object& car = world.CreateObject("Car");
  Drivetrain* dt = nullptr;
  DashBoard* dash = nullptr;

  static std::unique_ptr<platform::Window> window_;
  static std::unique_ptr<platform::GlRenderer> renderer_;
  static std::string error_;
};

std::unique_ptr<platform::Window> DashboardPicture::window_;
std::unique_ptr<platform::GlRenderer> DashboardPicture::renderer_;
std::string DashboardPicture::error_;

TEST_F(DashboardPicture, TheNeedleSweepsClockwiseAsTheEngineRevs) {
  // Where the needle's tip should be seen at each engine speed, by the angle from straight up, clockwise.
  struct Case {
    float rpm;
    const char* name;
  };
  for (Case c : {Case{0, "tacho-idle"}, Case{2000, "tacho-2000"}, Case{4000, "tacho-4000"}, Case{6000, "tacho-6000"},
                 Case{8000, "tacho-8000"}}) {
    SCOPED_TRACE(c.rpm);
    const platform::Texture picture = Draw(c.rpm, 25, 4);
    Keep(picture, c.name);
    const glm::vec2 needle = NeedleCentroid(picture);
    // The needle's pixels lie along it, so their mean points the way it does: clockwise from the top is
    // atan2(x, y) on the screen.
    const float seen = glm::degrees(std::atan2(needle.x, needle.y));
    EXPECT_NEAR(seen, NeedleAngleFor(c.rpm), 6);
  }
}

TEST_F(DashboardPicture, TheSpeedAndGearReadBelowAndAboveTheHub) {
  const platform::Texture picture = Draw(3000, 25, 4);
  Keep(picture, "tacho-texts");
  EXPECT_EQ(dash->digitalSpeedoOnBoard->GetComponent<platform::TextMesh>()->text(), "90");
  EXPECT_EQ(dash->digitalGearOnBoard->GetComponent<platform::TextMesh>()->text(), "3");
  // The white digits light pixels below the dial's centre.
  int lit = 0;
  for (int y = 0; y < kPicture.y / 2 - 20; ++y) {
    for (int x = kPicture.x / 2 - 30; x < kPicture.x / 2 + 30; ++x) {
      const Color c = picture.GetPixel(x, y);
      lit += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
    }
  }
  EXPECT_GT(lit, 30);
}

}  // namespace
}  // namespace vehicle_test
