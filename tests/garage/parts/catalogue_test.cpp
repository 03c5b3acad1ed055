/*
 * Checks the parts catalogue: its rows, the prices worked out from them, the titles and
 * descriptions in two languages, and the captions and part kinds of the upgrade points. Each test
 * gets its own temporary folder and car. The lookups read the player's language from the world's
 * "Lang" setting when called, so a test sets it first and may switch it midway.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <set>

#include "core/helpers/t4.h"
#include "garage/parts/upgrade_points.h"
#include "parts_car.h"

namespace talvyn {
namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  void Language(const char* lang) { car.world().plainSettings().SetString("Lang", lang); }
  // Declared before the car, which takes its path: members are built in this order and destroyed
  // in reverse, so the folder outlives the car.
  test_support::TempFolder folder;
  test::PartsCar car{folder.path(), {}};
};

TEST_F(CatalogueTest, EveryRowHasAUniqueCodeAPriceBaseAndTitles) {
  std::set<std::string_view> codes;
  int without_description = 0;
  for (const auto& row : T4::upgrades) {
    EXPECT_TRUE(codes.insert(row[T4::kUpgradeCode]).second) << row[T4::kUpgradeCode];
    int base = -1;
    const std::string_view text = row[T4::kPriceBase];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), base);
    // The whole text must be a number: "12a" parses as 12 but stops before the end, and an empty
    // text gives an error.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size() && base >= 0) << text;
    EXPECT_FALSE(row[T4::kTitleEng].empty() || row[T4::kTitleRus].empty()) << row[T4::kUpgradeCode];
    // A description is given in both languages or in neither.
    EXPECT_EQ(row[T4::kDescriptionEng].empty(), row[T4::kDescriptionRus].empty()) << row[T4::kUpgradeCode];
    without_description += row[T4::kDescriptionEng].empty();
  }
  EXPECT_EQ(without_description, 4);  // the two wheel sets, the vinyl and the IS12
  // Fixed positions: a row inserted ahead of these shifts them and fails the checks.
  EXPECT_EQ(T4::upgrades[98][T4::kUpgradeCode], "turbo8");
  EXPECT_TRUE(T4::upgrades[78][T4::kDescriptionRus].starts_with("<i>"));
  EXPECT_TRUE(T4::upgrades[78][T4::kDescriptionRus].ends_with("</i>"));
}

TEST_F(CatalogueTest, PricesRoundHalvesToEvenAndUnknownCodesCostFive) {
  struct Case {
    const char* code;
    int stars, stage;
  };
  // Stars are 1.5 times the price base and the stage price 50 times. Base 7 gives 10.5, rounded to
  // the even 10, and base 5 gives 7.5, rounded to 8; rounding halves up would make the first 11.
  // An unknown code costs a flat 5 in both, not 5 times a factor.
  for (const Case& c : {Case{"downpipe", 10, 350}, Case{"arki", 8, 250}, Case{"muffler2", 16, 550},
                        Case{"muffler4", 20, 650}, Case{"suspension2", 22, 750}, Case{"cone_air_filter", 0, 0},
                        Case{"turbo4", 300, 10000}, Case{"turbo8", 98, 3250}, Case{"no_such_part", 5, 5}}) {
    EXPECT_EQ(T4::UpgradePriceStars(c.code), c.stars) << c.code;
    EXPECT_EQ(T4::UpgradePriceStage(c.code), c.stage) << c.code;
  }
}

TEST_F(CatalogueTest, TheDescriptorsOwnPriceBaseReplacesTheCatalogues) {
  Upgrade& turbo = car.Add("turbo1");
  EXPECT_EQ(T4::FullUpgradePriceStage(turbo), 1000);
  // 12 times 50 is 600, in place of the catalogue's base of 20, which gave 1000.
  turbo.custom_price = 12;
  EXPECT_EQ(T4::FullUpgradePriceStage(turbo), 600);
  Upgrade& unknown = car.Add("mystery");
  EXPECT_EQ(T4::FullUpgradePriceStage(unknown), 5);
}

TEST_F(CatalogueTest, TitlesFollowTheLanguageAndKeepTheirBlanks) {
  Language("EN");
  // The blank at the start is part of the catalogue's text, as is the one at the end of "xenon2"
  // below; trimming would break both.
  EXPECT_EQ(T4::GetUpgradeTitle("camshaft4"), " CU2 Camshafts + 50VTC tuning");
  EXPECT_EQ(T4::GetUpgradeDescription("nobumpers"), "Free and immediately minus 15 kg of weight");
  EXPECT_EQ(T4::GetUpgradeTitle("nothing"), "");
  EXPECT_EQ(T4::GetUpgradeDescription("nothing"), "");
  Language("RU");
  EXPECT_EQ(T4::GetUpgradeTitle("xenon2"), "Ксенон цвета 8000 ");
  EXPECT_EQ(T4::GetUpgradeDescription("suspension3"), "Без посадки авто нет!");
  // The explicit language ignores the player's, and the last row is found like any other.
  EXPECT_EQ(T4::GetUpgradeInfo("turbo8", "EN"), "IHI IS12");
  EXPECT_EQ(T4::GetUpgradeInfo("turbo8", "RU"), "Ihi IS12");
  // A language that is neither of the two gets the Russian text.
  EXPECT_EQ(T4::GetUpgradeInfo("turbo8", "DE"), "Ihi IS12");
  EXPECT_EQ(T4::GetUpgradeInfo("nothing", "EN"), "");
}

TEST_F(CatalogueTest, ACarsOwnCaptionReplacesTheCatalogueTitle) {
  Language("EN");
  Upgrade& turbo = car.Add("turbo1");
  car.Add("xenon1").custom_caption = false;
  turbo.cap_eng = "Twin scroll";
  turbo.cap_rus = "Твин скролл";
  // The part already has captions of its own, but they count only once custom_caption is set.
  EXPECT_EQ(T4::GetUpgradeTitle("turbo1", *car.upgradable), "Small turbo");
  turbo.custom_caption = true;
  EXPECT_EQ(T4::GetUpgradeTitle("turbo1", *car.upgradable), "Twin scroll");
  EXPECT_EQ(T4::GetUpgradeTitle("xenon1", *car.upgradable), "Xenon light");
  Language("RU");
  EXPECT_EQ(T4::GetUpgradeTitle("turbo1", *car.upgradable), "Твин скролл");
}

TEST_F(CatalogueTest, UpgradePointsGiveCaptionsAndKinds) {
  EXPECT_EQ(T4::AutopartSubtypesFrom("Gearbox"), (std::vector<std::string>{"shifter", "shortgear"}));
  EXPECT_EQ(T4::AutopartSubtypesFrom("Engine").size(), 24u);
  EXPECT_EQ(T4::AutopartSubtypesFrom("Styling").back(), "decal");
  // Names are case-sensitive, and an unknown point gives a list holding one empty text, not an
  // empty list, so callers cannot test for it with empty().
  EXPECT_EQ(T4::AutopartSubtypesFrom("gearbox"), std::vector<std::string>{""});
  Language("EN");
  EXPECT_EQ(T4::GetUpgradePointCaption("Lightening"), "LIGHTENING AND INTERIOR");
  EXPECT_EQ(T4::GetUpgradePointCaption("Roof"), "");
  Language("RU");
  EXPECT_EQ(T4::GetUpgradePointCaption("Gearbox"), "КОРОБКА ПЕРЕДАЧ");
}

}  // namespace
}  // namespace talvyn
