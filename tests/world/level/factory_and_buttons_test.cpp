// What follows factory mode in a scene, the buttons that leave a level or go on from the map, and the
// evacuation button that the level offers.

#include <gtest/gtest.h>

#include "core/ads/kor_ads.h"
#include "level_world.h"
#include "platform/ads/rewarded_videos.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "world/hud/control_event_handler.h"
#include "world/level/factory_mode_widgets.h"
#include "world/level/level_exits.h"
#include "world/level/route_map.h"

namespace level_test {
namespace {

using platform::Object;

// The bar is full at 15 missions, so 6 done give 6 / 15 = 0.4 of the 300 units, that is 120. The
// cases -3 and 999 hold the share to the range 0 to 1, so a stored number out of range neither
// turns the bar inside out nor draws it past its back.
TEST(FactoryStatus, TheBarFillsByMissionsDone) {
  constexpr float kBackWidth = 300;  // canvas units
  for (auto [mission, fill] : {std::pair{0, 0.0f}, {6, 0.4f}, {15, 1.0f}, {-3, 0.0f}, {999, 1.0f}}) {
    LevelWorld level;
    level.world.settings().SetInt("FactoryMission", mission);
    Object& back = level.world.CreateObject("back");
    auto& back_rect = platform::RectTransform::Of(back);
    back_rect.SetSizeDelta({kBackWidth, 20});
    Object& bar = level.world.CreateObject("fill", &back.transform());
    auto& bar_rect = platform::RectTransform::Of(bar);
    // Stretched anchors with no size of its own give the bar the back's whole 300 units before the
    // component runs. The cases with a share of 0 or 0.4 therefore pass only when the component
    // really narrows it.
    bar_rect.SetAnchors({0, 0}, {1, 1});
    bar_rect.SetSizeDelta({0, 0});  // the full back
    auto& status = back.AddComponent<talvyn::ShowFactoryStatus>();
    status.image_back = &back_rect;
    status.image = &bar_rect;
    level.Frames();
    EXPECT_NEAR(bar_rect.rect().width, kBackWidth * fill, 0.01f) << mission;
  }
}

TEST(FactoryMode, MarkedObjectsAreAbsentDuringAMission) {
  for (bool factory : {false, true}) {
    LevelWorld level;
    level.world.settings().SetBool("FactoryMode", factory);
    level.world.resources().AddTemplate("Sign", [](Object& root) { root.AddComponent<talvyn::HideInFactoryMode>(); });
    // No frame runs between Instantiate and the check, so the component has to switch its object
    // off while the template is being instantiated.
    EXPECT_EQ(level.world.Instantiate("Sign")->activeSelf(), !factory);
  }
}

TEST(LevelButtons, TheExitButtonLeadsToTheFactoryInAMissionElseToTheGarageAndPaysNothing) {
  for (bool factory : {false, true}) {
    LevelWorld level;
    level.world.settings().SetBool("FactoryMode", factory);
    for (const char* mission : {"Factory/FactoryDatabase", "Factory/FactoryMission0"}) {
      level.world.resources().AddTemplate(mission, [](Object&) {});
    }
    talvyn::GameControl& gc = level.Play({});
    // The car stands 500 m from its start point, so a payment for distance would leave the key
    // "sa1" behind; the check below wants the key absent, not merely zero.
    gc.car->transform().SetPosition({0, 0, 500});
    level.world.CreateObject("exit").AddComponent<talvyn::ExitLevelButton>().OnClick();
    level.Seconds(1);
    EXPECT_EQ(level.world.sceneName(), factory ? "factory" : "garage");
    EXPECT_FALSE(level.world.settings().HasKey("sa1"));
  }
}

TEST(LevelButtons, ContinueGoesToTheHighwayOfTheStoredPointOrTheFirst) {
  for (auto [stored, scene] : {std::pair{"", "way1"}, std::pair{"P3", "way2"}}) {
    LevelWorld level;
    // This test never calls Play, which would add "way1", so it registers the scene itself; "way2"
    // comes from the LevelWorld constructor.
    level.world.resources().AddScene("way1", [](platform::World&) {});
    if (*stored) level.world.settings().SetString("PlayerPoint", stored);
    level.world.CreateObject("continue").AddComponent<talvyn::ContinueBtn>().OnClick();
    level.Frames();
    EXPECT_EQ(level.world.sceneName(), scene);
  }
}

// The evacuation element follows the rewarded video's readiness offline and is always offered online.
// A provider that never has a video and never reports, so that only the cases set the service's status.
class NoVideos : public platform::RewardedVideos {
 public:
  void SetAutoCache(bool) override {}
  void SetReports(std::shared_ptr<platform::RewardedVideoReports>) override {}
  void SetLoadedReportForPrecache(bool) override {}
  void Initialize(const std::string&) override {}
  void Cache() override {}
  bool IsLoaded() const override { return false; }
  void SetMutedWhenCallsMuted(bool) override {}
  void Show() override {}
};

TEST(EvacuationButton, OfferedWhileAVideoIsReadyOrOnline) {
  LevelWorld level;
  // The provider goes in before Play creates KorAds, so the component meets this one and no report
  // can change rewardedStatus behind the cases' back.
  level.world.SetAds(std::make_unique<NoVideos>());
  platform::UiSystem::Of(level.world).SetScreenSize({1280, 720});
  talvyn::GameControl& gc = level.Play({.extra = [](platform::World& w) {
    w.CreateObject(talvyn::KorAds::kObjectName).AddComponent<talvyn::KorAds>();
    // The element is made in the extra step, which runs before the level controller is created, so
    // it is already in the scene when the controller starts.
    Object& element = w.CreateObject("imEvacuate");
    platform::RectTransform::Of(element);
    element.AddComponent<talvyn::ControlEventHandler>().eType = talvyn::ceType::ceEvacuate;
  }});
  level.Frames(3);
  auto* ads = level.world.Find<talvyn::KorAds>(talvyn::KorAds::kObjectName);
  auto* button = level.world.Find<talvyn::ControlEventHandler>("imEvacuate");
  ASSERT_EQ(gc.evacuateBtn.get(), button);

  struct Case {
    bool ready, online, offered;
  };
  // Each case writes both flags, since the level and the button carry over from one case to the
  // next. The frame after the writes lets the level pass the new state to the button.
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    ads->rewardedStatus = c.ready;
    gc.online = c.online;
    level.Frames();
    EXPECT_EQ(button->active, c.offered) << c.ready << c.online;
  }
}

}  // namespace
}  // namespace level_test
