/*
 * Tests two small components of the garage: the button that moves the sky's hour on, and the
 * flight that carries an object between points. Frames are run by hand, and the results are read
 * from the sky, the label, the stored hour and the flyer's position.
 */
#include <gtest/gtest.h>

#include "garage/hub/camera_follow.h"
#include "garage/hub/hub_fixture.h"
#include "garage/hub/time_click.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/text.h"
#include "support/logged_errors.h"
#include "world/sky/sky.h"

namespace talvyn::testing {
namespace {

TEST_F(HubTest, TheDayTimeButtonMovesTheSkyOnAnHourAndStoresIt) {
  Sky& sky = world.CreateObject("Sky").AddComponent<Sky>();
  sky.SetEnabled(false);                 // only its hour is needed here,
  test_support::CurrentErrors().Take();  // not the presets a sky without looks misses
  platform::Object& button = world.CreateObject("TimeButton");
  auto& label = button.AddComponent<platform::Text>();
  auto& time = button.AddComponent<TimeClick>();
  Run(kFrame * 2);
  // Past midnight the hour becomes 0 and does not carry the half over: 23.5 gives 0, not 0.5.
  for (const auto& [before, after] : {std::pair{22.5f, 23.5f}, std::pair{23.5f, 0.0f}}) {
    sky.DayTime = before;
    time.OnClick();
    EXPECT_FLOAT_EQ(sky.DayTime, after);
    EXPECT_FLOAT_EQ(plainSettings().GetFloat("DayTime", -1), after);
  }
  sky.DayTime = 7.5f;
  Run(kFrame);
  EXPECT_EQ(label.text(), "7:30");
}

TEST_F(HubTest, TheDayTimeButtonGoesWhereThereIsNoSky) {
  platform::Object& button = world.CreateObject("TimeButton");
  button.AddComponent<TimeClick>();
  Run(kFrame * 2);
  // Only the component goes; the button's object stays.
  EXPECT_EQ(button.GetComponent<TimeClick>(), nullptr);
}

TEST_F(HubTest, TheShowcaseFlightFliesBackAndForthBetweenTwoPointsInLegsOfTenBySpeed) {
  platform::Object& a = world.CreateObject("A");
  platform::Object& b = world.CreateObject("B");
  b.transform().SetPosition({10, 0, 0});
  platform::Object& flyer = world.CreateObject("Flyer");
  auto& flight = flyer.AddComponent<CameraFollow>();
  flight.points = {&a.transform(), &b.transform()};
  flight.speed = 5;  // legs of 2 s
  Run(1.0f);
  EXPECT_NEAR(flyer.transform().position().x, 5, 0.2f);
  Run(1.1f);  // the first leg is over: back from B to A
  EXPECT_EQ(flight.curPoint, 1);
  EXPECT_EQ(flight.goPoint, 0);
  // The runs add up to 3 s: one leg of 2 s and half of the next, so x is near 5 again.
  Run(0.9f);  // halfway back
  EXPECT_NEAR(flyer.transform().position().x, 5, 0.5f);
}

}  // namespace
}  // namespace talvyn::testing
