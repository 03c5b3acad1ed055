// The dynamometer room as the player sees it after a run: the camera turns from the car to the big screen,
// and the chart on it must not pass under the room's title bar on the way, nor under the buttons once the
// camera stands, on a wide phone, an ordinary one and a tablet.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/game/game_content.h"
#include "core/game/game_scope.h"
#include "garage/dyno/dynamometer.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s, as the game draws
constexpr float kLongestRun = 20;    // s: more than the scene's time limit
constexpr float kTurnAndRest = 4;    // s: the camera's turn to the screen, and a while at rest
constexpr int kChartSamples = 24;    // points along each side of the chart, checked one by one

// Where the chart's points land on the screen, in pixels; those behind the camera or off the screen are left out.
std::vector<glm::vec2> ChartOnScreen(const platform::Camera& camera, const platform::MeshRenderer& chart,
                                     glm::vec2 screen) {
  const platform::Bounds box = chart.bounds();  // the chart is flat and faces the room along z
  std::vector<glm::vec2> seen;
  for (int i = 0; i <= kChartSamples; ++i) {
    for (int j = 0; j <= kChartSamples; ++j) {
      const glm::vec3 share{static_cast<float>(i) / kChartSamples, static_cast<float>(j) / kChartSamples, 0.5f};
      const glm::vec3 at = camera.WorldToScreenPoint(box.min() + share * box.size());
      if (at.z > camera.nearClipPlane && at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y)
        seen.emplace_back(at.x, at.y);
    }
  }
  return seen;
}

bool Covers(const platform::Rect& card, const std::vector<glm::vec2>& points) {
  for (const glm::vec2& point : points) {
    if (point.x > card.x && point.x < card.x + card.width && point.y > card.y && point.y < card.y + card.height)
      return true;
  }
  return false;
}

TEST(DynoView, TheChartStaysClearOfTheTitleAsTheCameraTurnsToItAndOfTheButtonsOnceItStands) {
  for (const glm::vec2& screen : {glm::vec2{1280, 720}, glm::vec2{2340, 1080}, glm::vec2{1024, 768}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    platform::World world{{.clock = [] { return std::chrono::system_clock::time_point{}; }}};
    RegisterGame(world);
    GameScope scope{world};
    world.settings().SetString("CarName", "M4");
    world.LoadScene(Dynamometer::kSceneName);
    world.RunFrame(kFrame);
    auto* dyno = world.Find<Dynamometer>(Dynamometer::kObjectName);
    ASSERT_NE(dyno, nullptr);
    for (float t = 0; t < kLongestRun && !dyno->test_finish; t += kFrame) world.RunFrame(kFrame);
    ASSERT_TRUE(dyno->test_finish);

    platform::UiSystem& ui = platform::UiSystem::Of(world);
    ui.SetScreenSize(screen);
    auto* camera = world.Find<platform::Camera>("Cam");
    const auto* chart = world.Find<platform::MeshRenderer>("Screen/Picture");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(chart, nullptr);
    camera->SetPixelSize(glm::ivec2(screen));
    const auto rect_of = [&world](const char* name) {
      return platform::RectTransform::Of(*world.Find(name)).ScreenRect();
    };
    std::vector<float> covered;  // s after the run
    for (float t = 0; t < kTurnAndRest; t += kFrame) {
      world.RunFrame(kFrame);
      ui.UpdateLayout();
      if (Covers(rect_of("TitleBar"), ChartOnScreen(*camera, *chart, screen))) covered.push_back(t);
    }
    EXPECT_TRUE(covered.empty()) << "the title bar covers the chart from " << covered.front() << " to "
                                 << covered.back() << " s after the run";
    const std::vector<glm::vec2> chart_at_rest = ChartOnScreen(*camera, *chart, screen);
    EXPECT_EQ(chart_at_rest.size(), (kChartSamples + 1u) * (kChartSamples + 1u)) << "the chart shows whole";
    for (const char* button : {"GarageButton", "AgainButton"})
      EXPECT_FALSE(Covers(rect_of(button), chart_at_rest)) << button << " covers the chart";
  }
}

}  // namespace
}  // namespace talvyn::content
