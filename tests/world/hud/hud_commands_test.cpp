// The HUD's commands reach the level and the scene: evacuation with its dialog and rewarded video, leaving
// the level, the driver getting out and in; and the rules of the stored scheme and the scheme picker.

#include <gtest/gtest.h>

#include "core/ads/kor_ads.h"
#include "core/ui/fader_ui.h"
#include "hud_world.h"
#include "platform/ads/local_rewarded_videos.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "support/logged_errors.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/onfoot/racer_controller.h"
#include "world/hud/image_active_scheme_index.h"
#include "world/hud/msg_evacuator.h"

namespace hud_test {
namespace {

using talvyn::CameraMode;
using talvyn::Control;

constexpr float kVideoSeconds = 5;  // s

// The level's rewarded videos and the evacuation dialog; the evacuation element shows only with a video ready.
struct EvacuationLevel {
  // Has to be built before Bind, so that the ads provider, the ads object and the dialog's
  // template exist and a video is ready when the evacuation element decides whether to show.
  explicit EvacuationLevel(HudWorld& h) : h(h) {
    auto provider = std::make_unique<platform::LocalRewardedVideos>(kVideoSeconds);
    // The plain pointer is taken before the provider is moved into the world, which owns it from
    // then on; afterwards the local unique_ptr is empty.
    videos = provider.get();
    h.world.SetAds(std::move(provider));
    h.world.CreateObject(talvyn::KorAds::kObjectName).AddComponent<talvyn::KorAds>();
    h.world.resources().AddTemplate("GUI/msgEvacuator",
                                    [](platform::Object& root) { root.AddComponent<talvyn::MsgEvacuator>(); });
    Settle();
  }
  void Settle() {
    // Draining delivers what the provider has queued and the frame lets the game react, which may
    // queue something new. One round would stop halfway through such a chain, so four are run.
    for (int round = 0; round < 4; ++round) {
      videos->Drain();
      h.Frames();
    }
  }
  // Null while no dialog is open; the tests use that to tell that it was closed or never shown.
  talvyn::MsgEvacuator* Dialog() { return h.world.FindObjectOfType<talvyn::MsgEvacuator>(); }

  // Only a reference, so the HudWorld must be declared before this object and outlive it.
  HudWorld& h;
  platform::LocalRewardedVideos* videos = nullptr;
};

const std::vector<ceType> kEvacuationScheme = {ceType::ceAccelerator, ceType::ceEvacuate, ceType::ceExit};

TEST(HudEvacuation, TheDialogOffersTheVideoAndOnlyAWatchedVideoPutsTheCarBack) {
  HudWorld h({.schemes = {kEvacuationScheme}, .storedScheme = 0});
  EvacuationLevel level(h);
  h.Bind();
  ASSERT_TRUE(h.Handler(ceType::ceEvacuate).active);

  // Closing the dialog brings the HUD back and nothing else.
  ASSERT_TRUE(h.Tap(ceType::ceEvacuate));
  // The dialog exists as soon as the tap returns, and the whole HUD object is off while it is
  // open, so no other element can be pressed behind it.
  ASSERT_NE(level.Dialog(), nullptr);
  EXPECT_FALSE(h.hud->object().activeSelf());
  level.Dialog()->OnExitButtonPressed();
  h.Frames();
  EXPECT_TRUE(h.hud->object().activeSelf());
  EXPECT_EQ(level.Dialog(), nullptr);
  // The level counts its restores. The count stays at 0 after a plain close and reaches 1 only
  // once the video has been watched for its full length.
  EXPECT_EQ(h.level->restored, 0);

  ASSERT_TRUE(h.Tap(ceType::ceEvacuate));
  level.Dialog()->OnViewAdButtonPressed();
  level.videos->Watch(kVideoSeconds);
  level.Settle();
  EXPECT_TRUE(h.hud->object().activeSelf());
  EXPECT_EQ(h.level->restored, 1);
}

TEST(HudEvacuation, WithoutAReadyVideoTheElementStaysHiddenAndOnlineItRestoresAtOnce) {
  {
    HudWorld h({.schemes = {kEvacuationScheme}, .storedScheme = 0});
    h.world.settings().SetInt("ActiveVersion", 162);
    h.Bind();
    EXPECT_FALSE(h.Handler(ceType::ceEvacuate).active);
    EXPECT_EQ(h.level->evacuateBtn, &h.Handler(ceType::ceEvacuate));  // the level shows it when a video comes
    // False means that the pointer did not land on the element, as happens when it is inactive.
    EXPECT_FALSE(h.Tap(ceType::ceEvacuate));
    // Once a video is ready the level shows it, and it can be seen at the HUD's resting opacity.
    h.Seconds(3.5f);
    // At 3.5 s the opening fade, which lasts 3 s, is already over. An element switched on this
    // late gets no fade of its own to make it visible, so it must take the resting opacity here.
    h.level->evacuateBtn->SetActive(true, 0);
    h.Seconds(1);
    EXPECT_NEAR(h.Handler(ceType::ceEvacuate).image->color.a, 0.3f, 1e-4f);
  }
  HudWorld h({.schemes = {kEvacuationScheme}, .storedScheme = 0});
  h.Bind();
  // Set by hand after Bind, and Evacuate is called directly, because with no video the element is
  // hidden and cannot be tapped. The restore then comes without a dialog or an ad.
  h.hud->online = true;
  h.hud->Evacuate();
  EXPECT_EQ(h.level->restored, 1);
}

TEST(HudEvacuation, AStoredChoiceToSkipTheDialogGoesStraightToTheVideo) {
  HudWorld h({.schemes = {kEvacuationScheme}, .storedScheme = 0});
  h.world.settings().SetInt("hide_evacuator_message", 1);
  EvacuationLevel level(h);
  h.Bind();
  ASSERT_TRUE(h.Tap(ceType::ceEvacuate));
  // No dialog may appear, but the car is still not put back for free: the restore below comes only
  // after the video.
  EXPECT_EQ(level.Dialog(), nullptr);
  level.videos->Watch(kVideoSeconds);
  level.Settle();
  EXPECT_EQ(h.level->restored, 1);
}

// The fader's requested scene, once the fade is over.
struct LeavingCase {
  bool factory;
  const char* scene;
};

TEST(HudExit, TheExitFadesToTheGarageOrInFactoryModeToTheFactory) {
  for (const LeavingCase& leaving : {LeavingCase{false, "garage"}, LeavingCase{true, "factory"}}) {
    HudWorld h({.schemes = {kEvacuationScheme}, .storedScheme = 0});
    // The scene's only object is a marker. Finding it proves that the scene was really built, not
    // just that its name was set.
    h.world.resources().AddScene(leaving.scene, [](platform::World& scene) { scene.CreateObject("arrived"); });
    h.world.CreateObject(talvyn::FaderUI::kObjectName).AddComponent<talvyn::FaderUI>();
    h.level->factory = leaving.factory;
    h.Bind();
    // The exit works on its pointer up even while the HUD as a whole is off.
    ASSERT_TRUE(h.pointer.Press(h.Element(ceType::ceExit)));
    h.Frames();
    // Press and release are made separately instead of with Tap, so that the HUD can be switched
    // off between the finger's down and up.
    h.hud->active = 0;
    h.Release();
    h.Seconds(0.5f);
    EXPECT_EQ(h.world.sceneName(), leaving.scene);
    EXPECT_NE(h.world.Find("arrived"), nullptr) << leaving.scene;
  }
}

// The network manager of a room, counting the HUD's calls.
class TestRoom : public platform::Component, public talvyn::HudRoom {
 public:
  void ExitRoom() override { ++exits; }
  // Joins the three arguments with slashes so that one string comparison covers them all: kind 2,
  // client 77 and an empty value give "2/77/".
  void SendMessageToServer(int kind, int client, const std::string& value) override {
    sent.push_back(std::to_string(kind) + "/" + std::to_string(client) + "/" + value);
  }
  int exits = 0;
  std::vector<std::string> sent;
};

class TestGarage : public platform::Component, public talvyn::HudAccount {
 public:
  int AccountId() const override { return 77; }
};

TEST(HudExit, OnlineTheExitLeavesTheRoomAndSwitchesEveryElementOff) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceExit, ceType::ceChat}}, .storedScheme = 0});
  h.world.settings().SetBool("isOnline", true);
  // The room is created before Bind, so the HUD can find it while it loads.
  auto& room = h.world.CreateObject("TalvynNetworkManager").AddComponent<TestRoom>();
  h.Bind();
  EXPECT_TRUE(h.hud->online);
  EXPECT_TRUE(h.Element(ceType::ceChat).activeSelf()) << "the chat shows online";
  ASSERT_TRUE(h.Tap(ceType::ceExit));
  EXPECT_EQ(room.exits, 1);
  EXPECT_FALSE(h.Handler(ceType::ceAccelerator).active);

  // The chat sends the account's id and the input line.
  h.hud->_g = &h.world.CreateObject("garage").AddComponent<TestGarage>();
  // The account gives 77 and nothing has been typed, so nothing follows the second slash in the
  // string checked below.
  h.hud->ChatEnter();
  EXPECT_EQ(room.sent, std::vector<std::string>{"2/77/"});
}

TEST(HudModes, OnFootOnlyTheGetInButtonTheAreaAndTheCameraShow) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceCamera, ceType::ceCarExit, ceType::ceCarEnter,
                           ceType::ceManControl, ceType::ceChat}},
              .storedScheme = 0});
  h.world.resources().AddTemplate("Props/racer2",
                                  [](platform::Object& root) { root.AddComponent<talvyn::RacerController>(); });
  // The HUD swaps these two transforms when the driver gets out or in, so both are assigned before
  // Bind, which leaves the get-in button hidden while he is driving.
  h.hud->carIn = &h.Element(ceType::ceCarEnter).transform();
  h.hud->carOut = &h.Element(ceType::ceCarExit).transform();
  h.Bind();
  EXPECT_FALSE(h.Element(ceType::ceCarEnter).activeSelf());
  EXPECT_FALSE(h.Element(ceType::ceChat).activeSelf()) << "no chat offline";

  ASSERT_TRUE(h.Tap(ceType::ceCarExit));
  EXPECT_EQ(h.world.Find<talvyn::CarCamera>("Cam")->camMode, CameraMode::LookAtRacer);
  EXPECT_TRUE(h.Element(ceType::ceCarEnter).activeSelf());
  EXPECT_FALSE(h.Element(ceType::ceCarExit).activeSelf());
  for (const auto& [kind, element] : h.elements) {
    // The loop compares the handlers' active flags, not whether their objects are shown. That is
    // why the chat counts here although its object is hidden offline. Kinds outside the scheme
    // have to be inactive too.
    const bool on_foot = kind == ceType::ceCarEnter || kind == ceType::ceManControl || kind == ceType::ceCamera ||
                         kind == ceType::ceChat;
    EXPECT_EQ(element->active, on_foot) << static_cast<int>(kind);
  }

  // A finger on the right half moves the driver, one on the left only looks; lifting zeroes them.
  h.world.input().Feed(platform::InputEvent::FingerDown(3, {200, 300}));
  h.world.input().Feed(platform::InputEvent::FingerDown(4, {1000, 300}));
  h.Frames();
  h.world.input().Feed(platform::InputEvent::FingerMove(3, {200, 372}));
  // Finger 4 goes from (1000, 300) to (872, 228), which is -128 of 1280 px and -72 of 720 px, a
  // tenth of the screen each way. The HUD keeps the drag with its sign turned, 0.1 and 0.1, and
  // the racer turns it back to -0.1.
  h.world.input().Feed(platform::InputEvent::FingerMove(4, {872, 228}));
  h.Frames(2);
  EXPECT_TRUE(h.hud->ManMoveTouched);
  EXPECT_NEAR(h.hud->moveX, 0.1f, 1e-4f);
  EXPECT_NEAR(h.hud->moveY, 0.1f, 1e-4f);
  EXPECT_TRUE(h.hud->ManRotateTouched);
  EXPECT_NEAR(h.hud->rotateY, -1, 1e-4f);
  // The driver turns and walks by the drag and looks by the other finger.
  auto* racer = dynamic_cast<talvyn::RacerController*>(h.ax->racer.get());
  ASSERT_NE(racer, nullptr);
  EXPECT_NEAR(racer->dx, -0.1f, 1e-4f);
  EXPECT_NEAR(racer->dy, -0.1f, 1e-4f);
  EXPECT_NEAR(racer->ly(), 1, 1e-4f);
  h.world.input().Feed(platform::InputEvent::FingerUp(3, {200, 372}));
  h.world.input().Feed(platform::InputEvent::FingerUp(4, {872, 228}));
  h.Frames(2);
  // Movement stops dead when the finger lifts, hence the exact zeros, while the look only starts
  // on its way back and is merely below 1 after two frames.
  EXPECT_EQ(h.hud->moveX, 0);
  EXPECT_EQ(h.hud->rotateY, 0);
  EXPECT_EQ(racer->dx, 0);
  EXPECT_EQ(racer->dy, 0);
  EXPECT_LT(racer->ly(), 1) << "the look eases back";

  ASSERT_TRUE(h.Tap(ceType::ceCarEnter));
  EXPECT_EQ(h.world.Find<talvyn::CarCamera>("Cam")->camMode, CameraMode::FlyOutside);
  EXPECT_TRUE(h.Handler(ceType::ceAccelerator).active);
  EXPECT_FALSE(h.Element(ceType::ceCarEnter).activeSelf());
}

TEST(HudSchemes, KindsOutsideTheSchemeStayInactiveAndTheKeyHidesOnAnElectricCar) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceIgnitionKey}}, .storedScheme = 0, .electric = true});
  h.Bind();
  // The world builds a handler for the brake whatever the scheme says, so it can be asked for
  // here; being left out of the scheme is what keeps it inactive.
  EXPECT_FALSE(h.Handler(ceType::ceBrake).active);
  EXPECT_FALSE(h.Tap(ceType::ceBrake));
  EXPECT_FALSE(h.Element(ceType::ceIgnitionKey).activeSelf());
}

struct StoredSchemeCase {
  int stored;  // -1: nothing stored
  int active;
};

TEST(HudSchemes, AStoredNumberOutsideTheListFallsBackToTheDefaultScheme) {
  for (const StoredSchemeCase& c :
       {StoredSchemeCase{-1, 3}, StoredSchemeCase{5, 5}, StoredSchemeCase{6, 3}, StoredSchemeCase{1, 1}}) {
    std::vector<std::vector<ceType>> six(6, {ceType::ceAccelerator});
    // Only the expected scheme has a brake, so an active brake shows that its elements were
    // loaded, not just that the index is right. With six schemes 0 to 5 are valid: 5 stays, while
    // 6 and -1 both become 3.
    six[static_cast<std::size_t>(c.active)].push_back(ceType::ceBrake);
    HudWorld h({.schemes = six, .storedScheme = c.stored});
    h.Bind();
    EXPECT_EQ(h.hud->ActiveSchemeIndex, c.active) << c.stored;
    EXPECT_TRUE(h.Handler(ceType::ceBrake).active) << c.stored;
  }
}

TEST(HudSchemes, ThePickerStoresTheChoiceAndColoursOnlyItsPictureGreen) {
  HudWorld h({.schemes = {{ceType::ceAccelerator}}});
  // Filled by the template's function, which holds it by reference, so it is empty until
  // SchemeScreen is instantiated.
  std::vector<talvyn::ImageActiveSchemeIndex*> pictures;
  h.world.resources().AddTemplate("SchemeScreen", [&](platform::Object& screen) {
    for (int i = 0; i < 6; ++i) {
      platform::Object& picture = h.world.CreateObject(talvyn::ImageActiveSchemeIndex::kPictureNames[i],
                                                       &h.hud->transform().parent()->object().transform());
      (void)screen;
      picture.AddComponent<platform::Image>();
      auto& index = picture.AddComponent<talvyn::ImageActiveSchemeIndex>();
      // Set while the template is still being built, so each picture knows its number before its
      // first frame, when it takes its colour.
      index.image_scheme_index = i;
      pictures.push_back(&index);
    }
  });
  h.world.Instantiate("SchemeScreen");
  h.Frames();
  // A red channel of 0 marks the chosen picture and 1 the others.
  EXPECT_EQ(pictures[3]->GetComponent<platform::Image>()->color.r, 0) << "the default scheme is chosen";
  pictures[1]->OnPointerClick({});
  EXPECT_EQ(h.world.settings().GetInt("ActiveSchemeIndex", -1), 1);
  EXPECT_EQ(h.world.plainSettings().GetInt("FirstControlSetup", 0), 1);
  for (int i = 0; i < 6; ++i) {
    // Picture 3, chosen at first, has to lose its colour as well, so all six are checked and only
    // number 1 may have no red.
    EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->GetComponent<platform::Image>()->color.r, i == 1 ? 0 : 1) << i;
  }
}

}  // namespace
}  // namespace hud_test
