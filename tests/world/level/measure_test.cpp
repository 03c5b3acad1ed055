// The test ground's acceleration measurement on a car that the test accelerates along the strip.

#include "world/level/measure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace level_test {
namespace {

using platform::Object;
using testing::MatchesRegex;

constexpr float kAcceleration = 5;                   // m/s² along +z
constexpr float kTolerance = 2 * LevelWorld::kStep;  // s: the clock starts in a step and results land in frames

// Play() has to come first in a test, since the pointers below stay null until it has built the
// level. Accelerate() then drives the car through body and dt while Measure takes its times during
// the level's own frames.
class Measurement : public testing::Test {
 protected:
  // The language goes into the plain settings before the level is played, so that it is in place
  // when the components start.
  void Play(const char* language = "EN") {
    level.world.plainSettings().SetString("Lang", language);
    gc = &level.Play({.name = "polygon", .extra = [this](platform::World& w) {
                        Object& root = w.CreateObject("measure");
                        measure = &root.AddComponent<talvyn::Measure>();
                        // Walks over pointers to members to give each label field a Text of its
                        // own under the measure object. A label left out of this list would get no
                        // Text here.
                        for (platform::Text* talvyn::Measure::*label :
                             {&talvyn::Measure::la100kmh, &talvyn::Measure::la150kmh, &talvyn::Measure::la200kmh,
                              &talvyn::Measure::la100200kmh, &talvyn::Measure::la400m, &talvyn::Measure::la1000m,
                              &talvyn::Measure::laMaxSpeed, &talvyn::Measure::laWait}) {
                          Object& text = w.CreateObject("label", &root.transform());
                          measure->*label = &text.AddComponent<platform::Text>();
                        }
                      }});
    body = gc->car->GetComponent<platform::Rigidbody>();
    dt = gc->plDt.get();
  }
  // Accelerates from rest for `seconds` in the given gear.
  void Accelerate(float seconds, int gear = 2, float acceleration = kAcceleration) {
    // Gears count from reverse: 0 is reverse, 1 neutral and 2 first gear. The default therefore
    // drives forward.
    dt->gear = gear;
    // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just under an integer
    // does not lose a step. Counting from 1 makes the first frame move already.
    for (int frame = 1; frame <= static_cast<int>(seconds / LevelWorld::kStep + 0.5f); ++frame) {
      // The speed is written anew in each frame as acceleration times elapsed time, so drag or
      // contact forces cannot add up into an error. A second call starts again from the speed of
      // its first frame, not from the speed the last call ended with.
      body->SetVelocity({0, 0, acceleration * frame * LevelWorld::kStep});
      level.Frames();
    }
  }

  LevelWorld level;
  talvyn::GameControl* gc = nullptr;
  talvyn::Measure* measure = nullptr;
  platform::Rigidbody* body = nullptr;
  talvyn::Drivetrain* dt = nullptr;
};

// The speed marks are km/h divided by 3.6, and the time to each is speed / 5: 5.55 s, 8.33 s and
// 11.11 s. The distances use t = sqrt(2s / a), which gives sqrt(160) = 12.65 s for 400 m and
// sqrt(400) = 20 s for 1000 m.
TEST_F(Measurement, RecordsTheTimesOfAnEvenAccelerationFromItsFirstForwardMotion) {
  Play();
  level.Seconds(3);  // standing: the level clock runs, the measurement's does not
  EXPECT_FALSE(measure->started);
  EXPECT_EQ(measure->la100kmh->text(), "");
  EXPECT_TRUE(measure->laWait->object().activeSelf());

  // The run has to last longer than the 20 s that 1000 m takes; 21 s leaves one second over.
  Accelerate(21);
  EXPECT_FALSE(measure->laWait->object().activeSelf());
  EXPECT_TRUE(measure->la100kmh->object().activeSelf());
  EXPECT_NEAR(measure->result_100kmh, 27.77f / kAcceleration, kTolerance);
  EXPECT_NEAR(measure->result_150kmh, 41.655f / kAcceleration, kTolerance);
  EXPECT_NEAR(measure->result_200kmh, 55.54f / kAcceleration, kTolerance);
  EXPECT_NEAR(measure->result_100200kmh, (55.54f - 27.77f) / kAcceleration, kTolerance);
  EXPECT_NEAR(measure->result_400m, std::sqrt(2 * 400 / kAcceleration), kTolerance);
  EXPECT_NEAR(measure->result_1000m, std::sqrt(2 * 1000 / kAcceleration), kTolerance);
  // 21 s at 5 m/s² ends at 105 m/s, which is 378 km/h.
  EXPECT_NEAR(measure->result_maxspeed, 21 * kAcceleration * 3.6f, 1);

  EXPECT_THAT(measure->la100kmh->text(), MatchesRegex("Accel 0-100 km/h:5\\.5[0-9] s"));
  // The exact answer is 20 s, so the tolerance can put the shown time on either side of it and the
  // pattern takes both 19.9x and 20.0x.
  EXPECT_THAT(measure->la1000m->text(), MatchesRegex("Time 0-1000 m:(19\\.9[0-9]|20\\.0[0-9]) s"));
  EXPECT_THAT(measure->laMaxSpeed->text(), MatchesRegex("Max Speed:37[0-9] km/h"));

  // Braking keeps the top speed.
  body->SetVelocity({0, 0, 5});
  // 5 m/s is only 18 km/h, so a maximum that followed the current speed would drop at once.
  level.Frames(5);
  EXPECT_NEAR(measure->result_maxspeed, 21 * kAcceleration * 3.6f, 1);
}

// 7 s at 5 m/s² reaches 35 m/s or 126 km/h, so the 100 mark is passed while 150 and 200 are not.
// The 100-200 range has its start but no end, and must show a dash as well.
TEST_F(Measurement, ResultsNotReachedShowADashAndTheRangeOnlyOnceBothEndsAre) {
  Play("RU");
  Accelerate(7);  // past 100 km/h, short of 200
  EXPECT_THAT(measure->la100kmh->text(), MatchesRegex("Разгон 0-100 км/ч:5\\.5[0-9] с"));
  EXPECT_EQ(measure->la200kmh->text(), "Разгон 0-200 км/ч:-");
  EXPECT_EQ(measure->la100200kmh->text(), "Разгон 100-200 км/ч:-");
  EXPECT_FALSE(measure->score100200kmh);
}

// The two runs each break one condition: the first moves backwards in reverse, the second moves
// forwards but in neutral. Both use the same level, so the clock must still be unstarted after the
// first.
TEST_F(Measurement, ReversingOrRollingInNeutralNeverStartsTheClock) {
  Play();
  Accelerate(2, 0, -kAcceleration);
  EXPECT_FALSE(measure->started);
  Accelerate(2, 1);
  EXPECT_FALSE(measure->started);
  EXPECT_EQ(measure->la100kmh->text(), "");
}

// An empty `stored` means that the key is absent, which differs from a stored zero.
struct BestCase {
  std::optional<float> stored;  // s
  float expected;               // s
};

// The new time is 6 s in each row. It is written when nothing is stored, when the stored 7 is
// slower and when the stored 2.5 is under three seconds; the stored 5 is faster and stays.
TEST_F(Measurement, TheBestTimeIsKeptAndAStoredTimeBelowThreeSecondsCountsAsNone) {
  Play();
  const BestCase cases[] = {{std::nullopt, 6}, {5, 5}, {2.5f, 6}, {7, 6}};
  for (const BestCase& c : cases) {
    auto& store = level.world.settings();
    // Both keys go before each row, or the result of the row before would count as the stored
    // best. The second key is spelled "mkh" and has to be used exactly so.
    store.DeleteKey("result_100kmh");
    store.DeleteKey("b_result_100mkh");
    if (c.stored) store.SetFloat("result_100kmh", *c.stored);
    measure->result_100kmh = 6;
    measure->SubmitScore100kmh();
    EXPECT_FLOAT_EQ(store.GetFloat("result_100kmh"), c.expected);
    // The flag was deleted above and is not set by the row, so it is true only where the
    // submission wrote its own 6. In the row that keeps 5 it stays false.
    EXPECT_EQ(store.GetBool("b_result_100mkh"), c.expected == 6);
  }
}

TEST(BestTimeLabel, ShowsTheStoredBestInTheStoredLanguage) {
  struct Case {
    const char* language;
    std::optional<float> best;
    const char* text;
  };
  const Case cases[] = {{"EN", std::nullopt, "My time: no result yet"},
                        {"EN", 5.3f, "My time: 05.30"},
                        {"RU", std::nullopt, "Мое время: пока нет результата"},
                        {"RU", 12.25f, "Мое время: 12.25"},
                        {"DE", 5.3f, ""}};
  for (const Case& c : cases) {
    LevelWorld level;
    level.world.plainSettings().SetString("Lang", c.language);
    // A best time consists of two entries, the number and the flag that says there is one, so the
    // rows with a time store both.
    if (c.best) {
      level.world.settings().SetFloat("result_100kmh", *c.best);
      level.world.settings().SetBool("b_result_100mkh", true);
    }
    Object& label = level.world.CreateObject("best");
    auto& text = label.AddComponent<platform::Text>();
    // No row expects "unset", so a row passes only if the component itself wrote the label.
    text.SetText("unset");
    label.AddComponent<talvyn::lbResult100kmh>();
    level.Frames();
    EXPECT_EQ(text.text(), c.text) << c.language;
  }
}

}  // namespace
}  // namespace level_test
