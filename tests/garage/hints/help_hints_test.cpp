/*
 * Runs HelpMessageControl frame by frame on the garage hub and checks when hints open, close or
 * stay away. A hint's window is counted in seconds since the hub's last page change, which is also
 * the clock RunUntil waits on. Hints share a single bubble, and each keeps two flags: active while
 * its window is open, and showed once it has had its turn.
 */
#include <gtest/gtest.h>

#include "core/ui/help_message.h"
#include "garage/hints/help_message_control.h"
#include "garage/hub/garage_operations.h"
#include "garage/hub/hub_fixture.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn::testing {
namespace {

using Mode = HelpMessage::HelpMessageMode;

// The hub on its menu, a bubble, a button to stand it beside, and the hints on their own object.
class HintsTest : public HubTest {
 protected:
  // The bubble is expected to end up under TuningButton, the anchor's parent, with the anchors and
  // position set here, so the first test repeats these numbers.
  HintsTest() {
    bubble = &world.CreateObject(HelpMessage::kObjectName).AddComponent<HelpMessage>();
    platform::Object& menu_card = world.CreateObject("MenuCard");
    anchor = &world.CreateObject("HintAnchor", &world.CreateObject("TuningButton", &menu_card.transform()).transform());
    platform::RectTransform::Of(*anchor).SetAnchors({1, 0.5f}, {1, 0.5f});
    platform::RectTransform::Of(*anchor).SetAnchoredPosition({8, 0});
  }

  // The hub goes to its menu before the control is created, and the hints are handed over before
  // another frame runs.
  HelpMessageControl& Hints(std::vector<HelperDescription> hints) {
    HubOnMenu();
    control = &world.CreateObject(HelpMessageControl::kObjectName).AddComponent<HelpMessageControl>();
    control->helpers = std::move(hints);
    return *control;
  }
  HelperDescription Hint(std::string english, float show, float hide, GarageMode page = GarageMode::Menu) {
    HelperDescription hint;
    hint.messageEN = std::move(english);
    hint.messageRU = "подсказка";
    hint.showTime = show;
    hint.hideTime = hide;
    hint.mode = page;
    hint.anchorObject = anchor;
    return hint;
  }
  // Runs until `seconds` after the last page change.
  void RunUntil(float seconds) {
    while (static_cast<float>(world.time().time) - hub->LastSwitchModeTime < seconds) world.RunFrame(kFrame);
  }
  // Changing the page restarts the seconds that RunUntil counts; the half second lets the change
  // take place.
  void GoTo(GarageMode page) {
    hub->FadeMode(page);
    Run(0.5f);
  }

  HelpMessage* bubble = nullptr;
  platform::Object* anchor = nullptr;
  HelpMessageControl* control = nullptr;
};

TEST_F(HintsTest, AHintShowsInItsWindowAfterThePageChangeBesideItsElementAndOnlyOnce) {
  HelpMessageControl& hints = Hints({Hint("Parts are here", 2, 8)});
  RunUntil(1.9f);
  EXPECT_EQ(bubble->mode, Mode::ammHidden);
  RunUntil(2.1f);
  EXPECT_TRUE(hints.helpers[0].active);
  EXPECT_EQ(bubble->message, "Parts are here");
  EXPECT_EQ(bubble->transform().parent()->object().name(), "TuningButton");
  EXPECT_EQ(platform::RectTransform::Of(bubble->object()).anchorMin(), glm::vec2(1, 0.5f));
  EXPECT_EQ(platform::RectTransform::Of(bubble->object()).anchoredPosition(), glm::vec2(8, 0));
  RunUntil(8.1f);
  EXPECT_FALSE(hints.helpers[0].active);
  EXPECT_EQ(bubble->mode, Mode::ammDeactivate);
  GoTo(GarageMode::Options);
  GoTo(GarageMode::Menu);
  // Four seconds after the return lies inside the window of 2 to 8 again, so only the showed flag
  // keeps the hint closed.
  RunUntil(4);
  EXPECT_FALSE(hints.helpers[0].active);
  EXPECT_TRUE(hints.helpers[0].showed);
}

TEST_F(HintsTest, LeavingThePageEndsTheHint) {
  // The window lasts until 30 seconds, so the hint cannot end by time within this test.
  HelpMessageControl& hints = Hints({Hint("Parts are here", 1, 30)});
  RunUntil(1.5f);
  ASSERT_TRUE(hints.helpers[0].active);
  hub->FadeMode(GarageMode::Options);
  Run(0.5f);
  EXPECT_FALSE(hints.helpers[0].active);
}

TEST_F(HintsTest, TwoHintsOfOneWindowShareTheBubbleAndTheLaterOneIsRead) {
  HelpMessageControl& hints = Hints({Hint("first", 1, 5), Hint("second", 1, 5)});
  RunUntil(1.2f);
  EXPECT_TRUE(hints.helpers[0].active);
  EXPECT_TRUE(hints.helpers[1].active);
  // Both hints write to the same bubble, and the one later in the list writes last.
  EXPECT_EQ(bubble->message, "second");
}

TEST_F(HintsTest, AHintWithoutEnglishRunsItsOperationWithoutABubble) {
  platform::Text& reconnect = world.CreateObject("lbReconnect").AddComponent<platform::Text>();
  HelperDescription silent = Hint("", 1, 5);
  silent.method = "Reconnect";
  HelperDescription unknown = Hint("", 1, 5);
  unknown.method = "NoSuchOperation";  // does nothing
  Hints({silent, unknown});
  // Attached before the window opens at 1 second, when the operation writes its text into this
  // label.
  hub->lbReconnect = &reconnect;
  RunUntil(1.2f);
  EXPECT_EQ(reconnect.text(), "Recconnecting..");
  EXPECT_EQ(bubble->mode, Mode::ammHidden);
}

TEST_F(HintsTest, NothingShowsOrRunsWithTheHintsSwitchedOffOrAnEmptyWindow) {
  platform::Text& reconnect = world.CreateObject("lbReconnect").AddComponent<platform::Text>();
  // Stored before Hints creates the control, so that the control starts switched off.
  settings().SetInt(HelpMessageControl::kStoredKey, 0);
  HelperDescription hint = Hint("Parts are here", 1, 5);
  hint.method = "Reconnect";
  // A window from 5 to 5 contains no moment, so it must not open even with hints switched on.
  HelperDescription never = Hint("never", 5, 5);
  Hints({hint, never});
  hub->lbReconnect = &reconnect;
  RunUntil(6);
  EXPECT_EQ(reconnect.text(), "");
  EXPECT_EQ(bubble->mode, Mode::ammHidden);
  control->active = 1;
  RunUntil(6.2f);
  EXPECT_FALSE(control->helpers[1].showed);
}

TEST_F(HintsTest, ABubbleShownWithExtraTimeHoldsTheHintsBackForAtMostEightSeconds) {
  HelpMessageControl& hints = Hints({Hint("late", 3, 30)});
  hints.ShowMessage("a notice", "уведомление", nullptr, true);
  // The hint was due at 3 seconds, but the time the notice is up is added to its wait.
  RunUntil(6);
  EXPECT_FALSE(hints.helpers[0].showed);  // the notice's seconds do not count
  // With at most 8 seconds added, the hint opens at about 3 + 8 = 11 seconds.
  RunUntil(11.5f);
  EXPECT_TRUE(hints.helpers[0].showed);
  // The added time grows frame by frame and can pass the limit by part of a frame, so a narrow
  // range is checked and not equality.
  EXPECT_GT(hints.addedtime, HelpMessageControl::kMostAddedTime);
  EXPECT_LT(hints.addedtime, HelpMessageControl::kMostAddedTime + 0.1f);
}

TEST_F(HintsTest, GarageOperationsAreFoundByTheirExactName) {
  HubOnMenu();
  // A name that is found really runs its operation on the hub; the result tells whether there was
  // one.
  EXPECT_TRUE(RunGarageOperation(*hub, "UpdExp"));
  EXPECT_FALSE(RunGarageOperation(*hub, "updexp"));
  EXPECT_FALSE(RunGarageOperation(*hub, ""));
}

}  // namespace
}  // namespace talvyn::testing
