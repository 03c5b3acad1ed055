// Drawing checks of the game's sky: it fills the view behind everything, far ground meets it in one colour,
// and it is a blue day and a dark night.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>

#include "content/sky/sky_content.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/window/window.h"
#include "world/sky/sky.h"

namespace talvyn::content {
namespace {

using platform::Color;

class SkyPicture : public testing::Test {
 protected:
  static constexpr glm::ivec2 kPicture{128, 72};

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = platform::Window::Open({.size = kPicture, .vsync = false}, error_);
    if (window_) renderer_ = std::make_unique<platform::GlRenderer>(*window_);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override { ASSERT_TRUE(window_) << error_; }

  struct View {
    float pitch = 0;         // degrees up from level
    float fieldOfView = 40;  // degrees from the picture's bottom to its top
  };

  // Flat ground to the far clip distance and beyond, a camera at eye height looking along +z, and the sky at
  // the stored hour.
  // `presets` may thin the sky's lists before it draws from them.
  platform::Texture Draw(float hour, View view, const std::function<void(Sky&)>& presets = {}) {
    view_ = view;
    platform::World world({.clock = [] { return std::chrono::system_clock::time_point{}; }});
    world.plainSettings().SetFloat("DayTime", hour);
    RegisterSky(world);
    platform::Object& eye = world.CreateObject("Cam");
    eye.SetTag("MainCamera");
    eye.transform().SetPositionAndRotation({0, 1.6f, 0}, platform::Euler(-view.pitch, 0, 0));
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.farClipPlane = 1000;
    platform::Object& ground = world.CreateObject("Ground");
    ground.transform().SetRotation(platform::Euler(90, 0, 0));
    auto& renderer = ground.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = platform::Quad(4000, 4000);
    renderer.SetSharedMaterial(std::make_shared<platform::Material>(platform::Shader::FromFile("lit")));
    Sky* sky = world.Instantiate(kSkyTemplate)->GetComponent<Sky>();
    if (presets) {
      presets(*sky);
      sky->FirstInit();
    }
    world.RunFrame(0.02f);
    renderer_->Render(world);
    return renderer_->ReadScreen();
  }

  // The colour `degrees` above (or below) the level in the picture's centre column.
  Color AtElevation(const platform::Texture& picture, float degrees) const {
    const float row = kPicture.y / 2.0f + (degrees - view_.pitch) / view_.fieldOfView * kPicture.y;
    return picture.GetPixel(kPicture.x / 2, static_cast<int>(row));
  }

  // The mean colour of the whole picture.
  static Color Mean(const platform::Texture& picture) {
    Color sum{0, 0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) sum = sum + picture.GetPixel(x, y);
    }
    return sum * (1.0f / static_cast<float>(picture.width() * picture.height()));
  }

  static float Apart(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  View view_;
  static std::unique_ptr<platform::Window> window_;
  static std::unique_ptr<platform::GlRenderer> renderer_;
  static std::string error_;
};

std::unique_ptr<platform::Window> SkyPicture::window_;
std::unique_ptr<platform::GlRenderer> SkyPicture::renderer_;
std::string SkyPicture::error_;

TEST_F(SkyPicture, TheFarGroundMeetsTheSkyInOneColour) {
  for (const float hour : {12.0f, 20.6f, 1.0f}) {
    // A narrow view of the horizon: the ground a tenth of a degree down lies some 900 m off.
    const platform::Texture picture = Draw(hour, {.pitch = 0, .fieldOfView = 6});
    const Color ground = AtElevation(picture, -0.1f), sky = AtElevation(picture, 0.5f);
    EXPECT_LT(Apart(ground, sky), 0.05f) << hour << " h";
  }
}

TEST_F(SkyPicture, NoonIsBlueOverheadAndMidnightAFractionAsBright) {
  const View up{.pitch = 60, .fieldOfView = 40};
  // An overcast noon is grey: the clear and cloudy ones are blue.
  const Color noon = Mean(Draw(12, up, [](Sky& sky) {
    std::erase_if(sky.samples_day, [](const SkySample& s) { return s.TextureName == "day_overcast"; });
  }));
  EXPECT_GT(noon.b, noon.r + 0.15f);
  const Color midnight = Mean(Draw(0.5f, up));
  EXPECT_LT(midnight.r + midnight.g + midnight.b, 0.35f * (noon.r + noon.g + noon.b));
  EXPECT_GE(midnight.b, midnight.r);  // a night blue, not grey
}

}  // namespace
}  // namespace talvyn::content
