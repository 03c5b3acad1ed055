// Drawing checks of the highways: from a driver's seat the road lies ahead in the lower middle of the view,
// and from above the land fills everything below the horizon. Each picture is also written under /tmp, so
// the highways can be looked at without a screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "content/roads/highway.h"
#include "content/roads/road_row.h"
#include "content/roads/route.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"
#include "road_world_fixture.h"

namespace talvyn::content {
namespace {

using platform::Color;

class HighwayPicture : public testing::Test {
 protected:
  static constexpr glm::ivec2 kPicture{640, 360};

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

  // The scene seen from `eye` towards `target`, saved as /tmp/talvyn-<name>.png.
  platform::Texture Draw(platform::World& world, glm::vec3 eye, glm::vec3 target, const std::string& name) {
    platform::Object* cam = world.Find("Cam");
    cam->transform().SetPositionAndRotation(eye, platform::LookRotation(target - eye));
    // The sky's dome follows the camera each frame; this picture is drawn without one.
    world.Find("Sky")->transform().SetPosition(eye);
    renderer_->Render(world);
    renderer_->SaveScreenshot("/tmp/talvyn-" + name + ".png");
    return renderer_->ReadScreen();
  }

  // The mean colour of a part of the picture, in fractions of its size from the bottom left.
  static Color Mean(const platform::Texture& picture, glm::vec2 from, glm::vec2 to) {
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = static_cast<int>(from.y * picture.height()); y < static_cast<int>(to.y * picture.height()); ++y) {
      for (int x = static_cast<int>(from.x * picture.width()); x < static_cast<int>(to.x * picture.width()); ++x) {
        sum = sum + picture.GetPixel(x, y);
        ++count;
      }
    }
    return sum * (1.0f / static_cast<float>(count));
  }

  static inline std::unique_ptr<platform::Window> window_;
  static inline std::unique_ptr<platform::GlRenderer> renderer_;
  static inline std::string error_;
};

TEST_F(HighwayPicture, FromTheDriversSeatTheRoadLiesAheadAndFromAboveTheLandReachesTheHorizon) {
  for (const char* name : {"way1", "way5", "way8", "way14", "way17"}) {
    SCOPED_TRACE(name);
    LoadedScene scene = LoadScene(name);
    const Highway highway(*FindRoadRow(name));
    // A driver's view a little way on from the start, clear of the car that waits there.
    const CourseFrame on = highway.course.At(StartPoints(highway).front().s + 25);
    const glm::vec3 ahead = on.forward;
    const glm::vec3 seat = on.Beside(highway.Lane(1), 1.2f);
    const platform::Texture driver =
        Draw(*scene.world, seat, seat + 40.f * ahead - glm::vec3(0, 1.5f, 0), std::string(name) + "-seat");
    // Asphalt is grey: its channels stay close together.
    const Color road = Mean(driver, {0.45f, 0.1f}, {0.55f, 0.3f});
    EXPECT_LT(std::abs(road.r - road.b) + std::abs(road.g - road.b), 0.12f);
    EXPECT_LT(road.g, 0.6f);
    // From over the verge at the station, looking down along the road, no sky shows below the horizon.
    const CourseFrame middle = highway.course.At(highway.station_s - 150);
    const glm::vec3 high = middle.position + glm::vec3(0, 70, 0) - 40.f * middle.right;
    const platform::Texture above =
        Draw(*scene.world, high, highway.course.At(highway.station_s).position, std::string(name) + "-above");
    const Color land = Mean(above, {0, 0}, {1, 0.45f});
    EXPECT_GT(land.g, land.b) << "land, not sky";
  }
}

}  // namespace
}  // namespace talvyn::content
