/*
 * Checks how the markers of the garage's upgrade screen are thinned out, picked by a tap and
 * turned into a list of part buttons. The first tests call the two marker rules as plain functions
 * on distances and centres, while the later ones drive the screen component over a bench car.
 * There ShowUpgradesPoints builds the markers, a tap goes through the selector to the screen, and
 * ButtonClick fills the button list and switches the two panels. Each screen test builds its own
 * bench, so no state passes from one to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "garage/hub/garage.h"
#include "garage/upgrades/garage_upgrade_btn.h"
#include "garage/upgrades/garage_upgrades.h"
#include "garage/upgrades/marker_rules.h"
#include "garage/upgrades/upgrade_point.h"
#include "garage/upgrades/upgrade_point_selector.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "upgrade_bench.h"

namespace {

using namespace talvyn;
using testing::ElementsAre;

// Markers that overlap exactly in the pairs given (both ways).
auto Overlapping(std::set<std::pair<std::size_t, std::size_t>> pairs) {
  // A marker counts as overlapping itself, so the rule under test has to keep it from hiding
  // itself. Looking up both orders lets a test name each pair once.
  return [pairs](std::size_t i, std::size_t j) { return i == j || pairs.count({i, j}) || pairs.count({j, i}); };
}

TEST(UpgradeMarkers, OfTwoOverlappingTheNearerStaysAndAtEqualDistanceBoth) {
  // Marker 0 at 4 hides marker 1 at 7, while marker 2 is the farthest but overlaps neither, so it
  // stays.
  const float apart[] = {4, 7, 9};
  EXPECT_THAT(MarkersInFront(apart, Overlapping({{0, 1}})), ElementsAre(true, false, true));
  const float level[] = {5, 5};
  EXPECT_THAT(MarkersInFront(level, Overlapping({{0, 1}})), ElementsAre(true, true));
}

TEST(UpgradeMarkers, AHiddenMarkerStillHidesTheOnesBehindIt) {
  const float distances[] = {3, 5, 8};  // A nearest, C farthest; A covers B, B covers C
  // A and C do not overlap, so a rule that compared C only with the markers still shown would keep
  // it. B at 5 must count against C at 8 even though A has hidden B.
  EXPECT_THAT(MarkersInFront(distances, Overlapping({{0, 1}, {1, 2}})), ElementsAre(true, false, false));
}

TEST(UpgradeMarkers, ATapPicksTheNearestActiveMarkerAndTheEarlierOnATie) {
  const glm::vec2 centres[] = {{100, 100}, {200, 100}, {150, 300}};
  // The tap is 50 from each of the first two centres, so the lower index wins; with marker 0
  // inactive the same tap gives 1.
  EXPECT_EQ(PickedMarker(centres, {true, true, true}, {150, 100}), 0u);
  EXPECT_EQ(PickedMarker(centres, {false, true, true}, {150, 100}), 1u);
  EXPECT_EQ(PickedMarker(centres, {true, true, true}, {160, 280}), 2u);
  // Without an active marker the result is still index 0; it is the empty list that gives nullopt.
  EXPECT_EQ(PickedMarker(centres, {false, false, false}, {160, 280}), 0u);
  EXPECT_EQ(PickedMarker({}, {}, {160, 280}), std::nullopt);
}

using garage_test::UpgradeBench;

// The upgrade screen over the bench's car, with the canvas its markers go to and plain button templates.
struct ScreenBench : UpgradeBench {
  ScreenBench() {
    platform::World& world = car.world;
    world.resources().AddTemplate(UpgradePoint::kTemplate, [](platform::Object& root) {
      platform::RectTransform::Of(root).SetSizeDelta({60, 30});
      root.AddComponent<UpgradePoint>();
    });
    world.resources().AddTemplate(GarageUpgrades::kPartButton,
                                  [](platform::Object& root) { root.AddComponent<GarageUpgradeBtn>(); });
    platform::Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    world.CreateObject("upPtsParent", &canvas.transform());
    // The hub is only a holder of the car here: asleep, so that it loads nothing.
    platform::Object& hub = world.CreateObject("hub");
    // Switched off before the component is added, since a component added to an active object
    // could wake at once.
    hub.SetActive(false);
    hub.AddComponent<garage>().car = *car.car;
    screen = &world.CreateObject("garageUpgrades").AddComponent<GarageUpgrades>();
    screen->g = *hub.GetComponent<garage>();
    screen->upgrades = {"Engine", "Exhaust", "Intake", "Wheel", "Suspension"};
    screen->contentForBtns = world.CreateObject("Content", &canvas.transform());
    screen->et_panel = world.CreateObject("et_panel");
    screen->sh_panel = world.CreateObject("sh_panel");
    // No "Suspension" object is made although the upgrades list names that point, so tests can
    // cover a point the car lacks.
    for (const char* point : {"Engine", "Exhaust", "Intake", "Wheel"})
      car.world.CreateObject(point, &car.car->transform());
    car.Frame();
  }
  std::vector<std::string> MarkerPoints() const {
    std::vector<std::string> names;
    for (const auto& marker : screen->points) names.push_back(marker->point->object().name());
    return names;
  }
  std::vector<std::string> ButtonParts() const {
    std::vector<std::string> names;
    for (platform::Transform* child : screen->contentForBtns->transform().children()) {
      // Tests read the list right after a refresh, with no frame between, so buttons marked for
      // destruction may still be children and must not count.
      if (child->object().destroying()) continue;
      names.push_back(child->object().GetComponent<GarageUpgradeBtn>()->upgrade_o->object().name());
    }
    return names;
  }
  GarageUpgrades* screen = nullptr;
};

TEST(UpgradeScreen, MarksThePointsWithPartsAndTheWheelsWhereverTheCarHasTheirObjects) {
  ScreenBench bench;
  bench.AddPart("cold_air_intake", "intake");
  bench.AddPart("block18", "block");
  bench.AddPart("suspension1", "suspension");  // the car has no "Suspension" object
  bench.screen->ShowUpgradesPoints();
  // The order is that of the upgrades list, not of the AddPart calls, which put the intake first.
  // "Wheel" gets its marker without any part.
  EXPECT_THAT(bench.MarkerPoints(), ElementsAre("Engine", "Intake", "Wheel"));  // no muffler: no "Exhaust"
  EXPECT_EQ(bench.screen->upa.size(), 3u);
  bench.screen->DeleteUpgradePoints();
  // The frame lets the destruction finish before the search, which takes in inactive markers too.
  bench.car.Frame();
  EXPECT_TRUE(bench.car.world.Find("Canvas")->GetComponentsInChildren<UpgradePoint>(true).empty());
}

TEST(UpgradeScreen, ATapPicksTheNearestVisibleMarkerAndShowsItsParts) {
  ScreenBench bench;
  bench.AddPart("cold_air_intake", "intake");
  bench.AddPart("block18", "block");
  bench.screen->ShowUpgradesPoints();
  ASSERT_EQ(bench.screen->points.size(), 3u);  // Engine, Intake, Wheel
  UpgradePointSelector selector;
  selector.gu = *bench.screen;
  const float xs[] = {100, 300, 500};
  // With x and y as the corner, the centres lie at x 120, 320 and 520. The first tap at 300 is 20
  // from the hidden marker, 180 from Engine and 220 from Wheel, so Engine wins.
  for (std::size_t i = 0; i < 3; ++i) bench.screen->points[i]->worldRect = {xs[i], 100, 40, 20};
  bench.screen->points[1]->active = false;  // hidden behind a nearer one

  platform::PointerEventData tap;
  tap.position = {300, 110};  // by the hidden Intake marker, nearer the Engine than the Wheel
  selector.OnPointerUp(tap);
  EXPECT_EQ(bench.screen->current_point, "Engine");
  EXPECT_TRUE(bench.screen->points[0]->selected);
  EXPECT_THAT(bench.ButtonParts(), ElementsAre("block18"));

  tap.position = {490, 110};
  selector.OnPointerUp(tap);
  EXPECT_EQ(bench.screen->current_point, "Wheel");
  EXPECT_FALSE(bench.screen->points[0]->selected);

  tap.dragging = true;  // the end of a drag picks nothing
  // This is 20 from Engine's centre, so without the drag flag the choice would move there from
  // "Wheel".
  tap.position = {100, 110};
  selector.OnPointerUp(tap);
  EXPECT_EQ(bench.screen->current_point, "Wheel");
}

TEST(UpgradeScreen, ListsAPointsPartsCheapestFirstKeepingTheOrderOfEqualPrices) {
  ScreenBench bench;
  // A price unit counts as 50 stage points here. The dearest part is added first and must end up
  // last, while the two at 350 keep their order, which takes a stable sort.
  bench.AddPart("block18", "block").custom_price = 10;  // 500 stage points
  bench.AddPart("cams1", "cams").custom_price = 7;      // 350
  bench.AddPart("ecu1", "ecu").custom_price = 7;        // 350, collected after the cams
  bench.AddPart("cold_air_intake", "intake");
  bench.screen->ButtonClick("Engine");
  EXPECT_THAT(bench.ButtonParts(), ElementsAre("cams1", "ecu1", "block18"));
  // The rebuild must replace the three buttons, not add three more or reorder them.
  bench.screen->RefreshUpgradeBtns();
  EXPECT_THAT(bench.ButtonParts(), ElementsAre("cams1", "ecu1", "block18"));
}

TEST(UpgradeScreen, ShowsTheOffsetPanelWithTheWheelsAndTheHeightPanelWithTheSuspension) {
  ScreenBench bench;
  const auto shown = [&] {
    return std::pair(bench.screen->et_panel->activeSelf(), bench.screen->sh_panel->activeSelf());
  };
  bench.screen->ButtonClick("Suspension");
  EXPECT_EQ(shown(), std::pair(false, true));
  bench.screen->ButtonClick("Wheel");
  EXPECT_EQ(shown(), std::pair(true, false));
  // Engine uses neither panel, so the one "Wheel" opened has to close again.
  bench.screen->ButtonClick("Engine");
  EXPECT_EQ(shown(), std::pair(false, false));
}

}  // namespace
