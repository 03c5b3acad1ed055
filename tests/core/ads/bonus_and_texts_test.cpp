/*
 * Puts the bonus page and the video explanation into a small world and reads back what they show
 * after one frame. The bonus tests go through the stored settings: a take is recorded, or an hour
 * is written by hand, and a fresh page is then asked at a clock hour the test picks. The settings
 * last through a test while the page is built anew for each question, so a take must come before
 * the questions it should affect.
 */
#include <gtest/gtest.h>

#include "core/ads/btn_bonus_check.h"
#include "core/ads/sub_texts.h"
#include "core/helpers/game_fixture.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::testing {
namespace {

constexpr std::int64_t kToday = 20000;  // days since 1970

class BonusButtonTest : public GameTest {
 protected:
  // Whether the bonus button (and not the not-ready label) shows at `now`.
  bool ShowsButtonAt(ClockHour now) {
    platform::Object& page = world.CreateObject("bonus page");
    BtnBonusCheck& check = page.AddComponent<BtnBonusCheck>();
    check.bonusKind = AdBonusType::abRandomStars;
    check.btn_bonus = &world.CreateObject("button", &page.transform());
    check.lb_not_ready = &world.CreateObject("not ready", &page.transform());
    check.clock = [now] { return now; };
    world.RunFrame(0.02f);
    EXPECT_NE(check.btn_bonus->activeSelf(), check.lb_not_ready->activeSelf());
    const bool shown = check.btn_bonus->activeSelf();
    world.DestroyImmediate(page);
    return shown;
  }
  void Take(ClockHour at) {
    BonusTakes(settings(), [at] { return at; }).RecordTake(AdBonusType::abRandomStars);
  }
};

TEST_F(BonusButtonTest, ABonusUnlocksThreeClockHoursAfterItsTakeAlsoAcrossMidnight) {
  EXPECT_TRUE(ShowsButtonAt({kToday, 9}));  // never taken

  Take({kToday, 13});
  EXPECT_EQ(settings().GetInt("abRandomStars", -1), 13);
  for (int hour : {13, 14, 15}) EXPECT_FALSE(ShowsButtonAt({kToday, hour})) << hour;
  EXPECT_TRUE(ShowsButtonAt({kToday, 16}));
  EXPECT_TRUE(ShowsButtonAt({kToday + 1, 10}));  // an earlier day at a later hour

  Take({kToday, 22});
  // The count runs through midnight: from 22 to 24 is two hours, so hour 0 is still locked and
  // hour 1 opens.
  EXPECT_FALSE(ShowsButtonAt({kToday + 1, 0}));
  EXPECT_TRUE(ShowsButtonAt({kToday + 1, 1}));
}

TEST_F(BonusButtonTest, AnHourStoredWithoutItsDayCountsFromTheLastTimeThatHourCame) {
  // With no day stored, 21 means two hours ago at 23, yesterday's 21 and so three hours at 0, and
  // 23 hours at 20.
  settings().SetInt("abRandomStars", 21);
  EXPECT_FALSE(ShowsButtonAt({kToday, 23}));
  EXPECT_TRUE(ShowsButtonAt({kToday, 0}));  // 21 h yesterday
  EXPECT_TRUE(ShowsButtonAt({kToday, 20}));
}

TEST_F(BonusButtonTest, TheVideoExplanationFollowsTheLanguage) {
  for (const char* lang : {"EN", "RU"}) {
    // The language goes in before the object exists, so its first frame already fills the text in
    // it.
    plainSettings().SetString("Lang", lang);
    platform::Object& object = world.CreateObject("explanation");
    platform::Text& text = object.AddComponent<platform::Text>();
    object.AddComponent<SubTexts>();
    world.RunFrame(0.02f);
    const std::string first_line = text.text().substr(0, text.text().find('\n'));
    EXPECT_EQ(first_line, std::string(lang) == "EN" ? "Dear user!" : "Дорогой пользователь!");
    EXPECT_TRUE(text.text().ends_with(std::string(lang) == "EN" ? "Thank you for being with us!" : "вы с нами!"));
    world.DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace talvyn::testing
