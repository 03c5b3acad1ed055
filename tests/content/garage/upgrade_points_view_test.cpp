// The tuning page's markers as the player reads them: from every side the camera turns to, in both
// languages, no marker that takes taps has its caption under a panel of the page, and no two such markers
// cover each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../roads/road_world_fixture.h"
#include "garage/hub/garage.h"
#include "garage/upgrades/garage_upgrades.h"
#include "garage/upgrades/upgrade_point.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn::content {
namespace {

// Opens the tuning page once per language, then drags the camera round the car in steps. After
// each step it lets the view settle, updates the layout and collects the screen rectangles of the
// active markers. These are compared with the page's panels and title bar, and then with one
// another. The rectangles are copies that hold for one look only, so they are gathered afresh
// every time.
constexpr float kFrame = 0.02f;  // s
constexpr float kDragStep = 90;  // px of a drag across the screen between two looks
// Twelve looks of 90 px make 1080 px of drag in all.
constexpr int kLooks = 12;       // once round the car and more
constexpr const char* kPanels[] = {"upgradesList", "TuningLevel", "BackButton", "GetStarsButton"};

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  const platform::Rect both = a.Intersection(b);
  // Both sides must exceed half a pixel: a shared strip 20 px wide and 0.4 px high still counts as
  // clear.
  return both.width > 0.5f && both.height > 0.5f;  // px: edges that touch do not count
}

struct Shown {
  std::string caption;
  platform::Rect dot, label;
};

std::vector<Shown> TappableMarkers(const GarageUpgrades& screen) {
  std::vector<Shown> shown;
  for (const auto& marker : screen.points) {
    // Empty slots and inactive markers are left out, so captions may lie under a panel while their
    // marker is inactive.
    if (!marker || !marker->active) continue;
    const platform::Transform* dot = marker->transform().Find("Dot");
    shown.push_back({marker->lblUpgrade->text(), platform::RectTransform::Of(dot->object()).ScreenRect(),
                     marker->textBack->rectTransform().ScreenRect()});
  }
  return shown;
}

TEST(UpgradePointsView, CaptionsStandClearOfThePanelsAndOfEachOtherFromEverySide) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    LoadedScene scene = LoadScene("garage", [language](platform::World& world) {
      world.plainSettings().SetString("Lang", language);
      world.settings().SetString("CarName", "Vesta");
    });
    platform::World& world = *scene.world;
    platform::UiSystem::Of(world).SetScreenSize({1280, 720});
    auto* hub = world.Find<garage>("garage");
    ASSERT_NE(hub, nullptr);
    hub->ButonClick("carsettings");
    // A hundred frames of 0.02 s give the page two seconds to open before its objects are looked
    // up.
    for (int frame = 0; frame < 100; ++frame) world.RunFrame(kFrame);
    auto* screen = world.Find<GarageUpgrades>("garageUpgrades");
    auto* camera = world.Find<CarCamera>("Cam");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_GE(screen->points.size(), 8u);
    for (int look = 0; look < kLooks; ++look) {
      SCOPED_TRACE("look " + std::to_string(look));
      camera->AddMove(kDragStep, 0);
      // One second for the camera to follow the drag; the markers are measured only after it.
      for (int frame = 0; frame < 50; ++frame) world.RunFrame(kFrame);
      platform::UiSystem::Of(world).UpdateLayout();
      const std::vector<Shown> shown = TappableMarkers(*screen);
      // With no markers the loops below would check nothing and pass.
      EXPECT_FALSE(shown.empty());
      // The title bar hangs on the hub's pages and not on the tuning page, so it is added apart
      // from the panels found by name.
      std::vector<std::pair<std::string, platform::Rect>> covers{
          {"the title bar", platform::RectTransform::Of(*hub->pages.header).ScreenRect()}};
      for (const char* panel : kPanels) {
        platform::Transform* found = hub->pages[GaragePages::trCarSettings]->transform().Find(panel);
        ASSERT_NE(found, nullptr) << panel;
        covers.emplace_back(panel, platform::RectTransform::Of(found->object()).ScreenRect());
      }
      for (const auto& [panel, cover] : covers) {
        for (const Shown& marker : shown)
          EXPECT_FALSE(Overlap(marker.label, cover)) << marker.caption << " under " << panel;
      }
      for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 takes each pair once and never sets a marker against itself: 8 markers
        // give 28 pairs.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          const Shown &a = shown[i], &b = shown[j];
          // A caption must clear the other marker's caption and its dot, tried both ways round;
          // two dots that meet are not counted.
          EXPECT_FALSE(Overlap(a.label, b.label) || Overlap(a.label, b.dot) || Overlap(a.dot, b.label))
              << a.caption << " and " << b.caption;
        }
      }
    }
  }
}

}  // namespace
}  // namespace talvyn::content
