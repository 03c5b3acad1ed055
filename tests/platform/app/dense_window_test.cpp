// A window drawn with twice as many pixels as it has points, as on a dense phone screen: the picture, the
// interface and the pointers all work in pixels, and the interface keeps its size in points.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/application.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/button.h"

namespace {

using namespace platform;

constexpr glm::ivec2 kPoints{320, 180};
constexpr float kDensity = 2;  // pixels per point, forced

void PushMouse(Uint32 type, glm::ivec2 point) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = point.x;
  event.button.y = point.y;
  SDL_PushEvent(&event);
}

// Press and release, a frame each, as a player's click comes.
void Click(Application& app, glm::ivec2 point) {
  PushMouse(SDL_MOUSEBUTTONDOWN, point);
  app.Step(1 / 60.f);
  PushMouse(SDL_MOUSEBUTTONUP, point);
  app.Step(1 / 60.f);
}

TEST(DenseWindow, DrawsEveryPixelAndMapsPointersAndTheInterfaceToThem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto app = Application::Open(
      {.window = {.size = kPoints, .resizable = false, .vsync = false, .pixelDensity = kDensity}, .sound = false},
      error);
  ASSERT_TRUE(app) << error;
  World& world = app->world();
  Object& root = world.CreateObject("Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>().scaleFactor = 1;  // one unit a point
  Object& object = world.CreateObject("Button", &root.transform());
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(glm::vec2(0), glm::vec2(0));
  rect.SetPivot(glm::vec2(0));
  rect.SetSizeDelta({50, 30});  // units, so points
  rect.SetAnchoredPosition({10, 10});
  object.AddComponent<Image>();
  int clicks = 0;
  object.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  ASSERT_TRUE(app->Step(1 / 60.f));

  EXPECT_EQ(app->window()->size(), kPoints);
  EXPECT_EQ(app->window()->drawableSize(), kPoints * 2);
  EXPECT_EQ(app->renderer().screenSize(), kPoints * 2);
  EXPECT_EQ(UiSystem::Of(world).screenSize(), glm::vec2(kPoints * 2));
  EXPECT_EQ(root.GetComponent<Canvas>()->scaleFactor(), kDensity);
  EXPECT_EQ(rect.ScreenRect(), (Rect{20, 20, 100, 60}));  // px: the same points, with every pixel

  // The button's middle, in the window's points from its top left.
  const glm::ivec2 middle{10 + 25, kPoints.y - (10 + 15)};
  Click(*app, middle);
  EXPECT_EQ(clicks, 1);
  // Just right of it in points, but inside it if points were taken for pixels.
  const glm::ivec2 beside{10 + 50 + 5, middle.y};
  Click(*app, beside);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
