/*
 * Opens and closes messages on a canvas laid out like a driving scene and follows what a close
 * sets off. A modal message hides the window's siblings and shows the OK button, whose click calls
 * Hide. Hide runs the action, brings the siblings back, refreshes the HUD and hands the scene name
 * to the fader, which then loads it. A non-modal message leaves the siblings alone, so closing it
 * refreshes nothing. The last test covers the on-foot info panel, whose clicks are counted in the
 * settings.
 */
#include "core/ui/message_system.h"

#include <gtest/gtest.h>

#include "core/ui/fader_ui.h"
#include "core/ui/hud_timing.h"
#include "platform/ui/layout/layout_group.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

// The count tells the two ways of closing apart: it is 1 after a modal message and stays 0 after a
// non-modal one.
class CountingHud : public platform::Component, public HudTiming {
 public:
  void UpdateElementsLoadTime() override { ++refreshed; }
  int refreshed = 0;
};

// A driving scene's canvas: the HUD, a panel that never shows in factory mode, one already hidden, the message
// window with its panel, texts and an OK button that closes it, and the scene's fader beside the canvas.
class MessageSystemTest : public UiGameTest {
 protected:
  // Settings that should hold from the components' first frame must be written before this call,
  // as it ends by running one. "garage" is registered as an empty scene so that a fade has
  // something to load.
  void Build() {
    world.resources().AddScene("garage", [](platform::World&) {});
    hud = &MakeUi("Control").AddComponent<CountingHud>();
    factory_panel = &MakeUi("StarsNotInFactoryMode");
    hidden = &MakeUi("Hidden");
    hidden->SetActive(false);
    platform::Object& window = MakeUi("MessageSystem");
    messages = &window.AddComponent<MessageSystem>();
    platform::Object& panel = MakeUi("Window", &window, {400, 200}, {400, 300});
    messages->verticalLayoutGroup = &panel.AddComponent<platform::VerticalLayoutGroup>();
    messages->Caption = &MakeUi("Caption", &panel).AddComponent<platform::Text>();
    messages->Message = &MakeUi("Text", &panel).AddComponent<platform::Text>();
    platform::Object& buttons = MakeUi("Buttons", &panel);
    ok = &MakeButton("OK", &buttons, glm::vec2(0));
    // The button has no closing logic of its own; without this listener a tap on OK would leave
    // the message open.
    ok->onClick.AddListener([this] { messages->Hide(); });
    messages->background = &panel;
    messages->buttonArea = &buttons;
    // The panel starts inactive, so a message has to switch it on before the tests can find it
    // shown.
    panel.SetActive(false);
    platform::Object& fader_object = world.CreateObject("fader");
    fader_object.AddComponent<platform::Image>();
    fader = &fader_object.AddComponent<FaderUI>();
    Frame();
  }

  bool shown(const platform::Object& object) const { return object.activeSelf(); }

  CountingHud* hud = nullptr;
  platform::Object* factory_panel = nullptr;
  platform::Object* hidden = nullptr;
  MessageSystem* messages = nullptr;
  platform::Button* ok = nullptr;
  FaderUI* fader = nullptr;
};

class ModalMessageTest : public MessageSystemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ModalMessageTest, HidesTheCanvasAndItsOkButtonShowsItAgainRunsTheActionAndFades) {
  const bool factory_mode = GetParam();
  // Written before Build, so the mode is already stored when the message system and its siblings
  // run their first frame.
  settings().SetBool("FactoryMode", factory_mode);
  Build();
  int closed = 0;
  messages->ModalMessage("Evacuation", "Watch a video?", "garage", [&] { ++closed; });
  EXPECT_TRUE(messages->isModal);
  EXPECT_FALSE(shown(hud->object()));
  EXPECT_FALSE(shown(*factory_panel));
  EXPECT_TRUE(shown(*messages->background));
  EXPECT_TRUE(shown(*messages->buttonArea));
  EXPECT_EQ(messages->Caption->text(), "Evacuation");
  EXPECT_EQ(messages->Message->text(), "Watch a video?");

  ASSERT_TRUE(Tap(ok->object()));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shown(*messages->background));
  EXPECT_TRUE(shown(hud->object()));
  EXPECT_EQ(hud->refreshed, 1);
  EXPECT_TRUE(shown(*hidden));  // closing shows every sibling, also one hidden before
  // In factory mode this panel is the exception to the rule above and stays hidden; otherwise it
  // returns with the other siblings.
  EXPECT_EQ(shown(*factory_panel), !factory_mode);
  EXPECT_EQ(fader->mode, FaderUI::UIFaderMode::fmFadeOut);
  EXPECT_EQ(fader->sceneName, "garage");
  // Six frames of 0.05 s, enough for the fade to end and the scene to change. Nothing made by
  // Build is read after this.
  RunFor(0.3f);
  EXPECT_EQ(world.sceneName(), "garage");
}

INSTANTIATE_TEST_SUITE_P(InAndOutOfFactoryMode, ModalMessageTest, ::testing::Bool());

TEST_F(MessageSystemTest, ANonModalMessageLeavesTheHudAndShowsNoButtons) {
  Build();
  int closed = 0;
  messages->NonModalMessage("Tip", "Press the pedal", "", [&] { ++closed; });
  EXPECT_FALSE(messages->isModal);
  EXPECT_TRUE(shown(hud->object()));
  EXPECT_TRUE(shown(*messages->background));
  EXPECT_FALSE(shown(*messages->buttonArea));
  // Called directly, since a non-modal message shows no OK button to tap.
  messages->Hide();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(hud->refreshed, 0);
  EXPECT_FALSE(shown(*hidden));
  EXPECT_EQ(fader->mode, FaderUI::UIFaderMode::fmFadeIn);  // no scene was kept

  // The kept scene and action stay for a later close; a message without an action runs none.
  messages->Hide();
  // The second Hide has no new message before it, yet the action runs again and takes the count
  // from 1 to 2.
  EXPECT_EQ(closed, 2);
  // The null action replaces the kept one, so the count stays at 2, while the new scene name still
  // reaches the fader.
  messages->NonModalMessage("Tip", "Done", "garage", nullptr);
  messages->Hide();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(fader->sceneName, "garage");
}

TEST_F(MessageSystemTest, TheOnFootInfoPanelShowsUntilClosedTwentyTimesAndTheCountStopsAtThirty) {
  Build();
  platform::Object& info = MakeUi("ManInfo");
  messages->manControlInfoArea = &info;
  int times_shown = 0;
  // 35 rounds pass both limits. The panel shows in the first 20 rounds, the clicks of rounds 21 to
  // 30 still count though it no longer appears, and the last five leave the stored number at 30.
  for (int exit = 0; exit < 35; ++exit) {
    messages->ShowManInfoPanel();
    times_shown += shown(info) ? 1 : 0;
    messages->ManInfoPanelClick();
    EXPECT_FALSE(shown(info));
  }
  EXPECT_EQ(times_shown, 20);
  EXPECT_EQ(settings().GetInt("ManInfoPanelClicked"), 30);

  platform::Object& upgrades = MakeUi("Upgrades");
  messages->wndUpgrades = &upgrades;
  messages->ShowHideUpgrades(false);
  EXPECT_FALSE(shown(upgrades));
  messages->ShowHideUpgrades(true);
  EXPECT_TRUE(shown(upgrades));
}

}  // namespace
}  // namespace talvyn::testing
