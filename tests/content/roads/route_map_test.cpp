// The route map scene: a button on every route point, the first ones offered to a new player, the point where
// the player is tagged, and a tap that starts the point's highway there.
#include "world/level/route_map.h"

#include <gtest/gtest.h>

#include "content/roads/road_row.h"
#include "content/roads/route.h"
#include "core/helpers/t4c.h"
#include "core/ui/map_scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/button.h"
#include "road_world_fixture.h"

namespace talvyn::content {
namespace {

TEST(RouteMap, ANewPlayerIsOfferedTheFirstPointsAndATapStartsTheHighwayThere) {
  LoadedScene scene = LoadScene("map");
  platform::World& world = *scene.world;
  const std::vector<JumpSprite*> buttons = world.FindObjectsOfType<JumpSprite>(/*include_inactive=*/true);
  EXPECT_EQ(buttons.size(), 43u);
  int offered = 0;
  for (const JumpSprite* button : buttons) offered += button->object().activeInHierarchy();
  EXPECT_EQ(offered, 2);  // P0 itself and the way on to P1
  auto* first = world.Find<platform::Button>("Segments/P0");
  ASSERT_NE(first, nullptr);
  first->onClick.Invoke();
  for (int frame = 0; frame < 60 && world.sceneName() == "map"; ++frame) world.RunFrame(0.02f);
  EXPECT_EQ(world.sceneName(), "way1");
  EXPECT_EQ(world.settings().GetString("PlayerPoint"), "P0");
}

TEST(RouteMap, AReachedPointOpensTheSegmentsOnEitherSideOfItAndMarksWhereThePlayerIs) {
  LoadedScene scene = LoadScene("map", "P25", 12, {"P25"});
  platform::World& world = *scene.world;
  std::vector<std::string> offered;
  for (const JumpSprite* button : world.FindObjectsOfType<JumpSprite>()) offered.push_back(button->PlayerPoint2);
  // The first two, and the segments into and out of P25 (from P9, on to "10").
  EXPECT_EQ(offered, (std::vector<std::string>{"P0", "P1", "P25", "10"}));
  const auto* here = world.Find<platform::Image>("Segments/P25/Here");
  ASSERT_NE(here, nullptr);
  EXPECT_EQ(here->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_NE(world.Find<platform::Image>("Segments/P0/Here")->color, (platform::Color{1, 0, 0, 1}));
  // Both segments at P25 are red; the tag names the point itself, and no other.
  int tags = 0;
  for (const JumpSprite* button : world.FindObjectsOfType<JumpSprite>()) {
    const platform::Transform* tag = button->transform().Find("YouAreHere");
    ASSERT_NE(tag, nullptr) << button->PlayerPoint2;
    tags += tag->object().activeInHierarchy();
  }
  EXPECT_EQ(tags, 1);
  EXPECT_TRUE(world.Find("Segments/P25/YouAreHere")->activeInHierarchy());
}

// Where two highways meet, the last point of one and the first of the next stand metres apart: on the map
// each must still show whole and take its own taps.
TEST(RouteMap, WithEveryPointReachedEachButtonShowsWholeAndATapOnItReachesIt) {
  LoadedScene scene = LoadScene("map", "P14", 12, RouteOrder(RoadRows()));
  platform::World& world = *scene.world;
  platform::UiSystem& ui = platform::UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  ui.UpdateLayout();
  const std::vector<JumpSprite*> buttons = world.FindObjectsOfType<JumpSprite>();
  ASSERT_EQ(buttons.size(), 43u);
  for (const JumpSprite* button : buttons) {
    const platform::Rect rect = platform::RectTransform::Of(button->object()).ScreenRect();
    const platform::Graphic* top = ui.events().Raycast(rect.center());
    EXPECT_EQ(top, button->object().GetComponent<platform::Image>()) << button->PlayerPoint2;
    for (const JumpSprite* other : buttons) {
      if (other == button) continue;
      const platform::Rect beside = platform::RectTransform::Of(other->object()).ScreenRect();
      EXPECT_GE(glm::distance(rect.center(), beside.center()), rect.width)
          << button->PlayerPoint2 << " and " << other->PlayerPoint2 << " overlap";
    }
  }
}

// The highways' names and the "You are here" tag stand clear of every button and of each other, wherever the
// player stands, so no name is hidden or read across a button.
TEST(RouteMap, NamesAndTheTagStandClearOfTheButtonsAndOfEachOther) {
  LoadedScene scene = LoadScene("map", "P37", 12, RouteOrder(RoadRows()));
  platform::World& world = *scene.world;
  platform::UiSystem& ui = platform::UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  ui.UpdateLayout();
  const auto rect_of = [](platform::Object& object) { return platform::RectTransform::Of(object).ScreenRect(); };
  const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
    const platform::Rect both = a.Intersection(b);
    return both.width > 0 && both.height > 0;
  };
  std::vector<std::pair<std::string, platform::Rect>> names;
  for (const RoadRow& row : RoadRows()) {
    platform::Object* name = world.Find("Name_" + row.name);
    ASSERT_NE(name, nullptr) << row.name;
    names.emplace_back(row.name, rect_of(*name));
  }
  for (const JumpSprite* button : world.FindObjectsOfType<JumpSprite>()) {
    const platform::Rect round = rect_of(button->object());
    const platform::Transform* tag = button->transform().Find("YouAreHere");
    ASSERT_NE(tag, nullptr) << button->PlayerPoint2;
    for (const auto& [road, name] : names) {
      EXPECT_FALSE(overlap(round, name)) << road << " under " << button->PlayerPoint2;
      EXPECT_FALSE(overlap(rect_of(tag->object()), name)) << road << " under the tag of " << button->PlayerPoint2;
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      EXPECT_FALSE(overlap(names[i].second, names[j].second)) << names[i].first << " and " << names[j].first;
}

TEST(RouteMap, ContinueDrivesOnFromWhereTheLastHighwayEnded) {
  LoadedScene scene = LoadScene("map", "P25", 12, {"P25"});
  platform::World& world = *scene.world;
  auto* go_on = world.Find<platform::Button>("btnContinue");
  ASSERT_NE(go_on, nullptr);
  go_on->onClick.Invoke();
  EXPECT_EQ(world.Find<platform::Text>("lbLoading")->color, (platform::Color{0, 0, 0, 1}));
  for (int frame = 0; frame < 60 && world.sceneName() == "map"; ++frame) world.RunFrame(0.02f);
  EXPECT_EQ(world.sceneName(), T4C::WayFromPoint("P25"));
  EXPECT_EQ(world.settings().GetString("PlayerPoint"), "P25");
}

TEST(RouteMap, OpensWithItsFrameSlidingOutAndBackAndThePointsComingOnAtTheTurn) {
  LoadedScene scene = LoadScene("map");
  platform::World& world = *scene.world;
  auto* opening = world.Find<MapScene>("MapScene");
  ASSERT_NE(opening, nullptr);
  EXPECT_FALSE(opening->mode.switching_mode) << "done within the first 0.6 s";
  platform::Object* points = world.Find("Segments");
  ASSERT_NE(points, nullptr);
  EXPECT_TRUE(points->activeInHierarchy());
  EXPECT_EQ(platform::RectTransform::Of(*points).anchoredPosition(), glm::vec2(0));
  platform::Object* title = world.Find("TitleBar");
  ASSERT_NE(title, nullptr);
  const glm::vec2 rest = platform::RectTransform::Of(*title).anchoredPosition();

  // Opened again, the frame is on its way out and the points are not yet on.
  world.LoadScene("map");
  for (int frame = 0; frame < 5; ++frame) world.RunFrame(0.02f);
  EXPECT_EQ(world.Find("Segments"), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<JumpSprite>().empty());
  EXPECT_GT(platform::RectTransform::Of(*world.Find("TitleBar")).anchoredPosition().y, rest.y);
}

}  // namespace
}  // namespace talvyn::content
