/*
 * Checks which page the garage shows and how one page gives way to another: the first page of a
 * visit, the timing of a fade, pages without a root, modal messages and the names of modes.
 * FadeMode changes the page over several frames, while SwitchMode does it within the call. The
 * tests run frames by hand and in between read the mode, the state of the fade and the roots that
 * are active.
 */
#include <gtest/gtest.h>

#include "garage/hub/hub_fixture.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::testing {
namespace {

using Strings = std::vector<std::string>;

// The first page of a garage visit, from what the first run has stored.
class FirstPageTest : public HubTest, public ::testing::WithParamInterface<std::tuple<int, int, GarageMode>> {};

// The control setup comes before the note on videos, and the menu appears only when both flags are
// stored as 1.
TEST_P(FirstPageTest, FollowsWhatTheFirstRunHasStored) {
  const auto [control_setup, subs_info, first] = GetParam();
  plainSettings().SetInt("FirstControlSetup", control_setup);
  plainSettings().SetInt("SubsInfoShow", subs_info);
  MakeHub();
  Run(0.5f);
  EXPECT_EQ(hub->mode, first);
  // An assertion and not an expectation, because the next line indexes the list and must not run
  // on an empty one.
  ASSERT_EQ(Shown().size(), 1u);
  // The two first-run roots are "tr" plus the mode's name; the menu's root has a name of its own.
  // data() is read here as a C string, so the mode names have to end in a null character.
  EXPECT_EQ(Shown()[0], std::string("tr") + (first == GarageMode::Menu ? "GUIMainMenu" : GarageModeName(first).data()));
}

INSTANTIATE_TEST_SUITE_P(Runs, FirstPageTest,
                         ::testing::Values(std::tuple{0, 0, GarageMode::FirstControlSetup},
                                           std::tuple{1, 0, GarageMode::SubsInfo}, std::tuple{1, 1, GarageMode::Menu}));

TEST_F(HubTest, APageFadesOutForAFifthOfASecondThenTheNewOneFadesIn) {
  garage& g = HubOnMenu();
  g.FadeMode(GarageMode::Options);
  Run(0.1f);
  EXPECT_EQ(g.mode, GarageMode::Menu);
  // modeout is 0 for a visible page and rises to 1 at the darkest point, so 0.1 s into a fade-out
  // of 0.2 s it is near 0.5.
  EXPECT_NEAR(g.fade.modeout, 0.5f, 0.1f);
  // 0.1 s and 0.12 s make 0.22 s, just past the turn: the new page is current, but its fade-in is
  // still running.
  Run(0.12f);
  EXPECT_EQ(g.mode, GarageMode::Options);  // shown at the darkest point
  EXPECT_EQ(g.fade.modeoutdelta, -1);
  EXPECT_EQ(Shown(), Strings{"trOptionsPnl"});
  // A newer target during the fade-in starts the fade-out again from a visible page, and wins.
  g.FadeMode(GarageMode::Console);
  // The restart happens in the call itself, before another frame runs.
  EXPECT_EQ(g.fade.modeout, 0);
  EXPECT_EQ(g.fade.modeoutdelta, 1);
  Run(0.5f);
  EXPECT_EQ(g.mode, GarageMode::Console);
  EXPECT_FALSE(g.fade.switching_mode);
  EXPECT_EQ(g.fade.modeout, 0);
}

TEST_F(HubTest, PagesWithoutARootKeepOrHideWhatIsShown) {
  garage& g = HubOnMenu();
  g.SwitchMode(GarageMode::Menu);  // already current: nothing
  EXPECT_EQ(Shown(), Strings{"trGUIMainMenu"});
  // The clan pages become current while the old page stays on show; the chat, below, hides it and
  // puts nothing in its place.
  for (GarageMode kept : {GarageMode::OnlineClansMenu, GarageMode::OnlineClansTop, GarageMode::OnlineClanControl}) {
    g.SwitchMode(kept);
    EXPECT_EQ(g.mode, kept);
    EXPECT_EQ(Shown(), Strings{"trGUIMainMenu"});
  }
  g.SwitchMode(GarageMode::OnlineChat);
  EXPECT_TRUE(Shown().empty());
  g.SwitchMode(GarageMode::CarSelect);
  EXPECT_EQ(Shown(), Strings{"trGUICarSelection"});
}

TEST_F(HubTest, AStoredServerStopNoticeShowsOnceOverTheMenu) {
  settings().SetString("server_stop_message_en", "Room closed for the night");
  plainSettings().SetInt("FirstControlSetup", 1);
  plainSettings().SetInt("SubsInfoShow", 1);
  garage& g = MakeHub();
  // Made before the first frame, so that the label is there when the notice needs it.
  auto& label = world.CreateObject("text").AddComponent<platform::Text>();
  g.lbModalMessageText = &label;
  Run(0.3f);
  EXPECT_EQ(g.mode, GarageMode::Menu);  // current, with the notice fading in over it
  Run(0.5f);
  EXPECT_EQ(g.mode, GarageMode::ModalMessage);
  EXPECT_EQ(label.text(), "Room closed for the night");
  // Once shown, the notice is gone from the settings in both languages, so it cannot come up again
  // from there.
  EXPECT_FALSE(settings().HasKey("server_stop_message_en"));
  EXPECT_FALSE(settings().HasKey("server_stop_message_ru"));
  g.ButonClick("back_from_message");
  Run(0.5f);
  EXPECT_EQ(g.mode, GarageMode::Menu);  // and no second notice
}

TEST_F(HubTest, TheModalMessageSpeaksThePlayersLanguageAndItsCloseActionRuns) {
  garage& g = HubOnMenu();
  auto& label = world.CreateObject("text").AddComponent<platform::Text>();
  g.lbModalMessageText = &label;
  g.lang = "RU";
  int closed = 0;
  g.ShowMessageModal("Привет", "Hello", [&closed] { ++closed; });
  Run(0.5f);
  EXPECT_EQ(label.text(), "Привет");
  g.ButonClick("back_from_message");
  g.ButonClick("back_from_message");
  EXPECT_EQ(closed, 2);  // the action stays set
  EXPECT_EQ(g.mode, GarageMode::ModalMessage);
  g.lang = "DE";  // neither language: the label keeps its text
  g.ShowMessageModal("Пока", "Bye", nullptr);
  Run(0.5f);
  EXPECT_EQ(label.text(), "Привет");
}

// Case and spaces do not count, even at the end, but the letters must match: a hyphen, an added
// "s" or "ё" for "е" makes another name.
TEST(HiddenMapName, MatchesEitherLanguageWhateverTheCaseAndSpaces) {
  for (const char* name : {"BLACKHOLE", "black hole", "Black Hole ", "черная дыра", "ЧЕРНАЯ ДЫРА"}) {
    EXPECT_TRUE(garage::IsHiddenMapName(name)) << name;
  }
  for (const char* name : {"чёрная дыра", "BLACK-HOLE", "blackholes", ""})
    EXPECT_FALSE(garage::IsHiddenMapName(name)) << name;
}

TEST_F(HubTest, ModeNamesRoundTripAndTheReservedNumberHasNone) {
  // Covers the numbers 0 to 40; a mode numbered above 40 is reached only if this bound is raised.
  for (int number = 0; number <= 40; ++number) {
    const auto mode = static_cast<GarageMode>(number);
    const std::string_view name = GarageModeName(mode);
    if (number == 38) {
      EXPECT_TRUE(name.empty());
      continue;
    }
    ASSERT_FALSE(name.empty()) << number;
    EXPECT_EQ(GarageModeFromName(name), mode);
  }
  EXPECT_EQ(GarageModeName(GarageMode::FirstControlSetup), "FirstControlSetup");
}

}  // namespace
}  // namespace talvyn::testing
