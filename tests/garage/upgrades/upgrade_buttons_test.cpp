/*
 * Tests the part and wheel buttons of the upgrade screen: the action and state they show, what a
 * tap costs, and the texts for requirements, headers and wheel fit. The table-driven tests make a
 * new bench for each row, set up ownership and balances, and only then make the button, since it
 * is loaded when it is made. A tap is a call to OnClick, after which the tests read the balances
 * and the fitted parts. Parts and wheels differ at the price limit: a part can be bought with
 * exactly the stage points it costs, a wheel set needs more than its price.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/game/game_scope.h"
#include "garage/upgrades/button_texts.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"
#include "upgrade_bench.h"

namespace {

using namespace talvyn;
using garage_test::UpgradeBench;
using testing::HasSubstr;
using testing::Not;

// "cold_air_intake" has the price base 10 (500 stage points or 15 stars), "cone_air_filter" 0 and "suspension1"
// 10.
struct PartBench : UpgradeBench {
  PartBench() {
    AddPart("cone_air_filter", "intake");
    AddPart("cold_air_intake", "intake2");
    AddPart("suspension1", "suspension");
  }
  // Goes straight to the parts holder, so nothing is paid and no requirement of the button stands
  // in the way.
  void Install(const char* name) { parts->InstallUpgrade(Part(name).object(), false); }
  void Remove(const char* name) { parts->UnistallUpgrade(Part(name).object(), false); }
};

// A handle that is not set counts as not shown.
bool Shown(const platform::Handle<platform::Object>& group) { return group && group->activeSelf(); }

struct StateCase {
  const char* name;
  // Runs on a new bench before the button is made, so the button sees the state it leaves.
  std::function<void(PartBench&)> setup;
  std::string action;
  const char* status;  // null: the prices are shown instead
};

class PartButtonState : public testing::TestWithParam<StateCase> {};

TEST_P(PartButtonState, ShowsItsActionAndStateOrItsPrices) {
  PartBench bench;
  GetParam().setup(bench);
  GarageUpgradeBtn& button = bench.PartButton("cold_air_intake");
  EXPECT_EQ(button.action, GetParam().action);
  // The status line and the pair of prices take turns: where one is active, the other must be
  // hidden.
  const bool prices = GetParam().status == nullptr;
  EXPECT_EQ(Shown(button.objStage), prices);
  EXPECT_EQ(Shown(button.objStars), prices);
  EXPECT_EQ(button.partStatus->object().activeSelf(), !prices);
  if (prices) {
    EXPECT_EQ(button.lbStagePrice->text(), "500");
    EXPECT_EQ(button.lbStarsPrice->text(), "15");
  } else {
    EXPECT_EQ(button.partStatus->text(), GetParam().status);
  }
}

const StateCase kStates[] = {
    {"NotOwned", [](PartBench&) {}, "set", nullptr},
    {"Installed", [](PartBench& b) { b.Install("cold_air_intake"); }, "del", "Deinstall"},
    {"BoughtAndRemoved",
     [](PartBench& b) {
       b.Install("cold_air_intake");
       // Removing the part does not end its ownership, so the button offers it again without a
       // price.
       b.Remove("cold_air_intake");
     },
     "set", "Install free"},
    {"RequirementUnmet", [](PartBench& b) { b.Part("cold_air_intake").requireList = {"suspension1"}; }, "none",
     "Cant install: need other autoparts"},
    {"RequirementMet",
     [](PartBench& b) {
       b.Part("cold_air_intake").requireList = {"suspension1"};
       // The requirement is now met, but the part itself was never owned, so the prices appear.
       b.Install("suspension1");
     },
     "set", nullptr},
    {"InstalledButItsRequirementGone",
     [](PartBench& b) {
       // The part is installed while its requirement is on, and the requirement is then taken
       // away. The button is blocked and does not offer removal, although the part is still on the
       // car.
       b.Part("cold_air_intake").requireAll = {"suspension1"};
       b.Install("suspension1");
       b.Install("cold_air_intake");
       b.Remove("suspension1");
     },
     "none", "Cant install: need other autoparts"},
    {"RequiresAPartTheCarLacks", [](PartBench& b) { b.Part("cold_air_intake").requireAll = {"no_such_part"}; }, "none",
     "Cant install: need other autoparts"},
};
// The row's name becomes the test's name, so names must be unique in the table and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, PartButtonState, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// A custom price of 0 leaves the part at the price that goes with its name.
struct PurchaseCase {
  const char* name;
  const char* part;
  int custom_price;
  int stage, stars;  // before the tap
  int stage_after, stars_after;
  bool installed;
};

class PartPurchase : public testing::TestWithParam<PurchaseCase> {};

TEST_P(PartPurchase, PaysWithStagePointsThenStarsOrInstallsNothing) {
  const PurchaseCase& c = GetParam();
  PartBench bench;
  // The price and both balances are set before the button is made and tapped.
  bench.Part(c.part).custom_price = c.custom_price;
  bench.SetStagePoints(c.stage);
  bench.SetStars(c.stars);
  bench.PartButton(c.part).OnClick();
  EXPECT_EQ(bench.StagePoints(), c.stage_after);
  EXPECT_EQ(bench.Stars(), c.stars_after);
  EXPECT_EQ(bench.Part(c.part).installed, c.installed);
  // The part's own flag and the holder's answer are checked separately, so that the two cannot
  // drift apart.
  EXPECT_EQ(bench.parts->IsInstalled(c.part), c.installed);
}

// A base of 10 costs 10 * 50 = 500 stage points, or 15 stars, which is half as much again. With
// 499 points the stars pay and the points stay whole; with 14 stars as well nothing is taken. A
// custom price of 4 costs 4 * 50 = 200 points but just 4 stars, without the extra half.
const PurchaseCase kPurchases[] = {
    {"ExactlyEnoughStagePoints", "cold_air_intake", 0, 500, 100, 0, 100, true},
    {"TooFewStagePointsPaysStars", "cold_air_intake", 0, 499, 15, 499, 0, true},
    {"TooFewOfBoth", "cold_air_intake", 0, 499, 14, 499, 14, false},
    {"OwnPriceInStagePoints", "cold_air_intake", 4, 200, 0, 0, 0, true},
    {"OwnPriceInStarsIsNotRaised", "cold_air_intake", 4, 0, 4, 0, 0, true},
    {"FreePart", "cone_air_filter", 0, 0, 0, 0, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Prices, PartPurchase, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartButton, RemovingRefundsNothingAndThePartIsFreeFromThen) {
  PartBench bench;
  bench.SetStagePoints(500);
  bench.PartButton("cold_air_intake").OnClick();
  // A second button is needed because the first was loaded before the purchase.
  GarageUpgradeBtn& remove = bench.PartButton("cold_air_intake");
  ASSERT_EQ(remove.action, "del");
  remove.OnClick();
  EXPECT_FALSE(bench.Part("cold_air_intake").installed);
  // The 500 points went on the purchase, and removal gives none of them back.
  EXPECT_EQ(bench.StagePoints(), 0);

  GarageUpgradeBtn& again = bench.PartButton("cold_air_intake");
  EXPECT_EQ(again.partStatus->text(), "Install free");
  again.OnClick();
  EXPECT_TRUE(bench.Part("cold_air_intake").installed);
  // Both balances are empty by now, so the part could not have gone on again at a price.
  EXPECT_EQ(bench.StagePoints(), 0);
  EXPECT_EQ(bench.Stars(), 0);
}

TEST(PartButton, ABlockedInstalledPartCannotBeRemovedFromItsButton) {
  PartBench bench;
  bench.Part("cold_air_intake").requireAll = {"suspension1"};
  bench.Install("suspension1");
  bench.Install("cold_air_intake");
  bench.Remove("suspension1");
  // The button's action is "none" here, so the tap has to leave the part where it is.
  bench.PartButton("cold_air_intake").OnClick();
  EXPECT_TRUE(bench.Part("cold_air_intake").installed);
}

TEST(PartButton, InstallingTakesOffThePartOfTheSameKind) {
  PartBench bench;
  // Shares the kind "intake2" with "cold_air_intake", which is what makes the two exclude each
  // other; their names play no part in it.
  bench.AddPart("cold_air_intake2", "intake2");
  bench.Install("cold_air_intake");
  // Without stage points the purchase falls to the stars, and 100 is more than enough.
  bench.SetStars(100);
  bench.PartButton("cold_air_intake2").OnClick();
  EXPECT_FALSE(bench.Part("cold_air_intake").installed);
  EXPECT_TRUE(bench.Part("cold_air_intake2").installed);
}

TEST(PartButtonTexts, ListsRequirementsInGreenWhenOnAndOneOfThemWithOrBetween) {
  PartBench bench;
  Upgrade& part = bench.Part("cold_air_intake");
  // The three entries cover a part that is off, one that is on and one that the car lacks. They
  // are listed in this order, with "or" between them and none after the last.
  part.requireList = {"cone_air_filter", "suspension1", "no_such_part"};
  part.require_one = true;
  bench.Install("suspension1");
  // The heading and the "or" stay red even though one part is on. The unknown part has no caption,
  // so its line is an empty red pair of tags.
  EXPECT_EQ(RequirementsText(part),
            "\n<color=red>To install, you need something from:</color>\n"
            "<color=red>Sports filter</color>\n<color=red>or</color>\n"
            "<color=green>Sports suspension</color>\n<color=red>or</color>\n"
            "<color=red></color>\n");
  // Without require_one the list gets the plain heading and no "or". The parts of requireAll
  // follow in a block of their own, and each block colours its parts by whether they are on.
  part.require_one = false;
  part.requireList = {"suspension1"};
  part.requireAll = {"cone_air_filter"};
  EXPECT_EQ(RequirementsText(part),
            "\n<color=red>Part reqired:</color>\n<color=green>Sports suspension</color>\n"
            "\n<color=red>Also reqired:</color>\n<color=red>Sports filter</color>\n");
}

TEST(PartButtonTexts, HeaderTakesThePartsOwnCaptionAndDescription) {
  PartBench bench;
  Upgrade& part = bench.Part("cold_air_intake");
  EXPECT_EQ(PartHeaderText(part),
            "<size=15>Cold air intake</size> \n <size=11>The engine breathes cold outside air: a denser charge and "
            "more power.</size>");
  // The flags make the header use the part's own fields in place of the built-in texts. The line
  // with its own description also ends in an extra break.
  part.custom_caption = part.custom_description = true;
  part.cap_eng = "Snorkel";
  part.desc_eng = "Breathes above the water.";
  EXPECT_EQ(PartHeaderText(part), "<size=15>Snorkel</size> \n <size=11>Breathes above the water.</size> \n ");
}

struct FitCase {
  const char* name;
  float radius;
  const char* line;
};

class WheelFit : public testing::TestWithParam<FitCase> {};

TEST_P(WheelFit, SaysWhetherTheSetFitsTheArches) {
  platform::World world;
  // The scope is made after the world it works on and so goes away before it.
  GameScope scope(world);  // the texts follow the stored language
  EXPECT_EQ(WheelFitText(GetParam().radius, 0.32f), GetParam().line);
}

// For a standard radius of 0.32 the arch limit is 0.336 and the smallest wheel is 0.336 / 1.07,
// about 0.314. Sizes strictly between them fit. On either limit none of the three texts applies
// and an empty red line is left. The limit rows are derived from this constant because a rounded
// decimal would miss the exact value.
constexpr float kArch = 0.32f * 1.05f;
const FitCase kFits[] = {
    {"TooSmall", 0.29f, "<color=red><size=10>The wheels are too small for this car</size></color>"},
    {"Fits", 0.32f, "<color=green><size=10>Ok to setup</size></color>"},
    {"Larger", 0.4f,
     "<color=red><size=10>The wheels are larger than the arches. May be installed on spacers</size></color>"},
    {"ExactlyTheSmallest", kArch / 1.07f, "<color=red><size=10></size></color>"},
    {"ExactlyTheArch", kArch, "<color=red><size=10></size></color>"},
};
INSTANTIATE_TEST_SUITE_P(Radii, WheelFit, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

struct WheelPurchaseCase {
  const char* name;
  int stage, stars;
  int stage_after, stars_after;
  bool fitted;
};

class WheelPurchase : public testing::TestWithParam<WheelPurchaseCase> {};

TEST_P(WheelPurchase, PaysStagePointsOnlyWhenTheyExceedThePrice) {
  const WheelPurchaseCase& c = GetParam();
  UpgradeBench bench;
  bench.SetStagePoints(c.stage);
  bench.SetStars(c.stars);
  // A price of 10 is shown as 500 stage points or 10 stars: unlike a part's built-in price, the
  // stars are not raised by half.
  const WheelDescription sport{.model = "sport", .en_desc = "Sport wheels", .radius = 0.33f, .price = 10};
  GarageUpgradeWheelBtn& button = bench.WheelButton(sport);
  // The set must be on offer before it is tapped, or the balances below would prove nothing.
  ASSERT_EQ(button.action, "set");
  EXPECT_EQ(button.lbStagePrice->text(), "500");
  EXPECT_EQ(button.lbStarsPrice->text(), "10");
  button.OnClick();
  EXPECT_EQ(bench.StagePoints(), c.stage_after);
  EXPECT_EQ(bench.Stars(), c.stars_after);
  EXPECT_EQ(bench.effects->WheelsInstalled(*bench.parts, "sport"), c.fitted);
}

// With exactly 500 points the stars pay, 10 - 10 = 0, and the points stay. With 501 the points pay
// and 1 is left. With 500 points and 9 stars neither is enough, and both balances stay.
const WheelPurchaseCase kWheelPurchases[] = {
    {"ExactlyThePriceGoesToStars", 500, 10, 500, 0, true},
    {"MoreThanThePrice", 501, 0, 1, 0, true},
    {"TooFewOfBoth", 500, 9, 500, 9, false},
};
INSTANTIATE_TEST_SUITE_P(Prices, WheelPurchase, testing::ValuesIn(kWheelPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelButton, TheFittedSetShowsInstalledAndAnOwnedOneIsFree) {
  UpgradeBench bench;
  // Enough for one purchase of the sport set and no more, so anything fitted later must be free.
  bench.SetStars(10);
  const WheelDescription sport{.model = "sport", .en_desc = "Sport wheels", .radius = 0.33f, .price = 10};
  const WheelDescription stock{.model = "stock", .en_desc = "Own wheels", .radius = 0.32f, .price = 1};
  bench.WheelButton(sport).OnClick();

  GarageUpgradeWheelBtn& fitted = bench.WheelButton(sport);
  // A fitted wheel set gives "none" and not "del": it is changed by fitting another set, not taken
  // off.
  EXPECT_EQ(fitted.action, "none");
  EXPECT_EQ(fitted.partStatus->text(), "Installed");
  // The radius 0.33 lies between the limits of about 0.314 and 0.336 for this car.
  EXPECT_THAT(fitted.partHeader->text(), HasSubstr("Ok to setup"));

  GarageUpgradeWheelBtn& own = bench.WheelButton(stock);  // the car came with them
  // The stock set has a price of 1 and the balance is 0, yet it is offered free because the car
  // owns it.
  EXPECT_EQ(own.partStatus->text(), "Install free");
  own.OnClick();
  EXPECT_TRUE(bench.effects->WheelsInstalled(*bench.parts, "stock"));
  // The sport set has come off in favour of the stock one but stays bought, so it can go back on
  // with no stars left.
  GarageUpgradeWheelBtn& owned = bench.WheelButton(sport);
  EXPECT_EQ(owned.partStatus->text(), "Install free");
  owned.OnClick();
  EXPECT_TRUE(bench.effects->WheelsInstalled(*bench.parts, "sport"));
  EXPECT_EQ(bench.Stars(), 0);
}

}  // namespace
