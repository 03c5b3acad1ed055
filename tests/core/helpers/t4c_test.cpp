/*
 * Checks T4C's conversions from names and texts to scenes, plant numbers, control modes, capped
 * size tags and version numbers, then two helpers that depend on the running game. The conversions
 * are tested as plain static calls with a fallback for unknown input. The menu tests use the game
 * fixture, since they look for objects in the world or read the stored language.
 */
#include "core/helpers/t4c.h"

#include <gtest/gtest.h>

#include "core/helpers/menu_dispatcher.h"
#include "core/helpers/t4.h"
#include "game_fixture.h"
#include "support/logged_errors.h"

namespace talvyn {
namespace {

using Control = T4C::ceTypeToControl;

// Unknown, empty and lower-case points fall back to "way1", which is also the answer for "P0", so
// that result does not tell a caller whether the point was recognised.
TEST(RoutePoints, EachPointLeadsToItsHighwayAndTheUnprefixedTenIsKept) {
  struct Case {
    const char* point;
    const char* scene;
  };
  for (const Case& c : {
           Case{"P0", "way1"},
           Case{"10", "way5"},
           Case{"P10", "way1"},  // the route map names this point "10"
           Case{"P25", "way5"},
           Case{"P19N", "way9"},
           Case{"P19", "way10"},
           Case{"P24", "way13"},  // no point leads to way12
           Case{"P40", "way19"},
           Case{"", "way1"},
           Case{"p3", "way1"},
       }) {
    EXPECT_EQ(T4C::WayFromPoint(c.point), c.scene) << c.point;
  }
}

// One numbering runs through the kinds: grass1 is 11 and tree1 is 27, so tree9 is 27 + 8 = 35. An
// unknown name gives -1, which must not be used as an index.
TEST(Plants, NumberedFirsThenGrassesThenTrees) {
  EXPECT_EQ(T4C::GetPlantNumber("fir1"), 0);
  EXPECT_EQ(T4C::GetPlantNumber("grass1"), 11);
  EXPECT_EQ(T4C::GetPlantNumber("tree1"), 27);
  EXPECT_EQ(T4C::GetPlantNumber("tree9"), 35);
  EXPECT_EQ(T4C::GetPlantNumber("oak"), -1);
}

// The second argument is the active mode. Chat and camera return it unchanged, while the others
// return their own fixed mode whatever is active: getting out belongs to the car, getting in to
// the man.
TEST(ControlModes, CameraAndChatFollowTheActiveModeGettingInBelongsOnFoot) {
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceChat, Control::cttMan), Control::cttMan);
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceCamera, Control::cttCar), Control::cttCar);
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceAccelerator, Control::cttMan), Control::cttCar);
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceCarExit, Control::cttMan), Control::cttCar);
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceCarEnter, Control::cttCar), Control::cttMan);
  EXPECT_EQ(T4C::ControlElementIsFor(ceType::ceManControl, Control::cttGame), Control::cttMan);
}

TEST(SizeTagLimit, TheFirstSizeTagIsCappedAt16) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // The digits between "<size=" and ">" are joined before the limit applies, so "4 0px" reads as
  // 40 and becomes 16, while "-5" reads as 5 and stays below it. A missing or overflowing number
  // also becomes 16, and a second tag is left as it is.
  for (const Case& c : {
           Case{"<size=40>Bob</size>", "<size=16>Bob</size>"},
           Case{"<size=12>Bob", "<size=12>Bob"},
           Case{"<SIZE=99>Bob", "<size=16>Bob"},
           Case{"Жук <size=30>Bob", "Жук <size=16>Bob"},
           Case{"<size=-5>Bob", "<size=5>Bob"},  // only the digits count
           Case{"<size=4 0px>Bob", "<size=16>Bob"},
           Case{"<size=40>a<size=50>b", "<size=16>a<size=50>b"},
           Case{"<size=>Bob", "<size=16>Bob"},             // no digits
           Case{"<size=99999999999>Bob", "<size=16>Bob"},  // more than an int holds
           Case{"<size=40 Bob", "<size=40 Bob"},           // no closing ">"
           Case{"Bob", "Bob"},
       }) {
    EXPECT_EQ(T4C::HtmlTagFontSizeLimit(c.text), c.shown) << c.text;
  }
}

TEST(Digits, DigitsOfATextAndSingleDigitTexts) {
  EXPECT_EQ(T4C::GetDigitalPartOf("a1Ж2 3"), "123");
  EXPECT_TRUE(T4C::isDigitalChar("7"));
  EXPECT_FALSE(T4C::isDigitalChar("77"));
  EXPECT_FALSE(T4C::isDigitalChar("x"));
  EXPECT_FALSE(T4C::isDigitalChar(""));
}

TEST(Version, TheVersionTextTimes100) {
  EXPECT_EQ(T4C::VersionNumber("1.62"), 162);
  EXPECT_EQ(T4C::VersionNumber("2.15"), 215);
  EXPECT_EQ(T4C::VersionNumber("1.0"), 100);
  EXPECT_EQ(T4C::VersionNumber("1,62"), 0);
  // The comma text gives 0 and leaves one logged error instead of throwing.
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

using MenuScenes = testing::GameTest;

// The click handler is empty because the tests need just the presence of a MenuDispatcher on an
// object.
class FakeHub : public platform::Component, public MenuDispatcher {
 public:
  void ButonClick(std::string_view) override {}
};

TEST_F(MenuScenes, GarageOrFactoryNeedsTheHubOnItsObject) {
  EXPECT_FALSE(T4C::IsGarageOrFactoryNow());
  platform::Object& garage = world.CreateObject("garage");
  EXPECT_FALSE(T4C::IsGarageOrFactoryNow());
  world.CreateObject("factory").AddComponent<FakeHub>();
  EXPECT_TRUE(T4C::IsGarageOrFactoryNow());
  // Without the factory, the garage alone has to satisfy the next check.
  world.DestroyImmediate(*world.Find("factory"));
  garage.AddComponent<FakeHub>();
  EXPECT_TRUE(T4C::IsGarageOrFactoryNow());
}

TEST_F(MenuScenes, UserNameCheckRepliesInThePlayersLanguage) {
  // White space is trimmed first, so a blank reply counts as no answer from the network and " 1 "
  // as a taken name. "11" is not "1" and gives no message.
  EXPECT_EQ(T4C::SetUsernameResultFrom01(" \t\n"), "Network not reachable");
  EXPECT_EQ(T4C::SetUsernameResultFrom01(" 1 "), "Username already exists");
  EXPECT_EQ(T4C::SetUsernameResultFrom01("0"), "");
  EXPECT_EQ(T4C::SetUsernameResultFrom01("11"), "");
  world.plainSettings().SetString("Lang", "RU");
  EXPECT_EQ(T4C::SetUsernameResultFrom01(""), "Сеть недоступна");
  EXPECT_EQ(T4C::SetUsernameResultFrom01("1"), "Пользователь уже существует");
}

}  // namespace
}  // namespace talvyn
