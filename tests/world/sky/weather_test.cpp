/*
 * Checks the mission's rain from its timer to its effect on the sky. KorWeather turns mission time
 * into `weather_lerp`, from 0 for clear to 1 for full rain. WeatherSky applies that value to the
 * scene's light, fog and dome, with UnderWeather giving the colours and distances. The arithmetic
 * is tested on plain values first, then through a running scene, where a frame must pass before a
 * changed value can be read back.
 */
#include "world/sky/weather.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/render_scene.h"
#include "world/level/player_car_source.h"
#include "world/sky/sky_test_world.h"
#include "world/sky/weather_sky.h"

namespace {

using talvyn::KorWeather;
using world_test::SkyWorld;

// Gives the scene a player car without a real level; the pointer is borrowed, and null until a
// test sets it.
class FakeLevel : public platform::Component, public talvyn::PlayerCarSource {
 public:
  platform::Object* car = nullptr;
  platform::Object* PlayerCar() const override { return car; }
};

// A mission with rain due at 30 s and its action at 12 s, activated after one frame has run. The
// action captures `this`, so the struct must stay at the address where it was built.
struct MissionWorld {
  MissionWorld() {
    auto& level = w.world.CreateObject("GameControl").AddComponent<FakeLevel>();
    car = &w.world.CreateObject("car");
    car->transform().SetPosition({3, 1, 4});
    level.car = car;
    rain = &w.world.CreateObject("rain");
    weather = &w.world.CreateObject("mission").AddComponent<KorWeather>();
    weather->rain = rain;
    weather->weather_time = 30;
    weather->trigger_time = 12;
    weather->trigger_action = [this] { ++fired; };
    w.Frame();
    weather->Activate();
  }
  // Runs whole level seconds in frames of a tenth.
  void Run(float seconds) {
    // Adding a half before the cast rounds to the nearest frame count, so a product just under a
    // whole number loses no frame: 5 s gives 50.5, cut to 50.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) w.Frame(0.1f);
  }

  SkyWorld w;
  platform::Object* car;
  platform::Object* rain;
  KorWeather* weather;
  int fired = 0;
};

TEST(KorWeather, RampsUpOverTheLastTwentySecondsAndFiresItsActionOnce) {
  MissionWorld m;
  m.Run(5);
  EXPECT_EQ(m.weather->weather_lerp, 0);
  EXPECT_EQ(m.rain->transform().position(), glm::vec3(0));  // the rain waits where it is
  EXPECT_EQ(m.fired, 0);

  m.Run(15);  // 20 s: half-way through the ramp that starts at 10 s
  EXPECT_NEAR(m.weather->weather_lerp, 0.5f, 0.01f);
  // Density follows the ramp at a twentieth of its value, here 0.5 / 20 = 0.025.
  EXPECT_NEAR(platform::RenderScene::Of(m.w.world).settings().fogDensity, 0.5f / 20, 0.001f);
  // Once the ramp runs, the rain hangs 5 m above the player's car, which stands at (3, 1, 4).
  EXPECT_EQ(m.rain->transform().position(), glm::vec3(3, 6, 4));
  EXPECT_EQ(m.fired, 1);

  // By now 50 s have passed, well beyond the 30 s, so this shows that the ramp stops at 1 and the
  // action does not repeat.
  m.Run(30);
  EXPECT_EQ(m.weather->weather_lerp, 1);
  EXPECT_EQ(m.fired, 1);
}

TEST(KorWeather, StaysIdleUntilTheMissionStarts) {
  SkyWorld w;
  auto& weather = w.world.CreateObject("mission").AddComponent<KorWeather>();
  weather.weather_time = 1;
  // These 5 s are five times the weather time, so a timer running without Activate would show in
  // the lerp.
  for (int i = 0; i < 50; ++i) w.Frame(0.1f);
  EXPECT_FALSE(weather.activated);
  EXPECT_EQ(weather.weather_lerp, 0);
}

TEST(RainFollow, HangsThirtyMetresAheadOfTheCamera) {
  SkyWorld w;
  // Turning the camera along x tells an offset along its view from one along a fixed world axis:
  // from (10, 2, -30) the rain belongs at (40, 2, -30).
  w.camera->transform().LookAt(w.camera->transform().position() + glm::vec3(1, 0, 0));
  platform::Object& rain = w.world.CreateObject("rain");
  rain.AddComponent<talvyn::RainFollow>();
  w.Frame();
  const glm::vec3 expected = w.camera->transform().position() + glm::vec3(30, 0, 0);
  EXPECT_NEAR(glm::distance(rain.transform().position(), expected), 0, 1e-4f);
}

// The weights add up to 1, so a grey's brightness equals its shade.
float Brightness(const platform::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST(WeatherSky, ClearWeatherLeavesTheLightAsItIsAndRainGreysItAsBrightAsTheHourIs) {
  using talvyn::sky::UnderWeather;
  const talvyn::sky::SkyLight day{.sun = {1, 0.95f, 0.85f, 1},
                                  .ambient = {0.45f, 0.5f, 0.6f, 1},
                                  .fog = {0.75f, 0.84f, 0.92f, 1},
                                  .fogStart = 20,
                                  .fogEnd = 600};
  // Both lights have the same fog distances, so night and day differ in their colours alone.
  const talvyn::sky::SkyLight night{.sun = {0.27f, 0.33f, 0.49f, 1},
                                    .ambient = {0.12f, 0.15f, 0.22f, 1},
                                    .fog = {0.09f, 0.14f, 0.24f, 1},
                                    .fogStart = 20,
                                    .fogEnd = 600};
  const auto clear = UnderWeather(day, 0);
  EXPECT_EQ(clear.light.sun, day.sun);
  EXPECT_EQ(clear.light.fog, day.fog);
  EXPECT_EQ(clear.light.fogEnd, 600);
  EXPECT_EQ(clear.cloud.a, 0);

  const auto rain = UnderWeather(day, 1), night_rain = UnderWeather(night, 1);
  // The day sun's brightness is about 0.954, so full rain leaves about 0.286.
  EXPECT_NEAR(Brightness(rain.light.sun), 0.3f * Brightness(day.sun), 1e-4f);
  EXPECT_LT(rain.light.fogEnd, 200);
  // The clear fog's blue exceeds its red by 0.17, so an unchanged fog would fail here.
  EXPECT_LT(rain.light.fog.b - rain.light.fog.r, 0.1f);  // grey, where the clear fog was sky blue
  EXPECT_GT(rain.cloud.a, 0.5f);
  // Rain at night is a dark grey, never brighter than the night it falls in.
  EXPECT_LT(Brightness(night_rain.cloud), Brightness(night.fog) + 1e-4f);
  EXPECT_LT(Brightness(night_rain.cloud), 0.25f * Brightness(rain.cloud));
  // A fog that already stands nearer than the rain's stays where it is.
  EXPECT_EQ(UnderWeather({.fogEnd = 120}, 1).light.fogEnd, 120);
  // The drops keep their colour under a day's rain and fade into the night's.
  EXPECT_EQ(talvyn::sky::DropsShare(day), 1);
  // The share is taken from the light already under rain, and stays above 0 so that the drops
  // never vanish entirely.
  EXPECT_LT(talvyn::sky::DropsShare(night_rain.light), 0.5f);
  EXPECT_GT(talvyn::sky::DropsShare(night_rain.light), 0);
}

TEST(WeatherSky, CloudsTheSkyOverAsTheMissionsRainComesOn) {
  SkyWorld w({.storedDayTime = 12});
  platform::Object& mission = w.world.CreateObject("mission");
  auto& weather = mission.AddComponent<KorWeather>();
  mission.AddComponent<talvyn::WeatherSky>();
  platform::RenderSettings& settings = platform::RenderScene::Of(w.world).settings();
  w.Frame();
  // The clear values are copies, while `settings` is a reference that shows each later frame's
  // state.
  const platform::Color clear_sun = w.sky->l->color;
  const float clear_fog_end = settings.fogEndDistance;
  EXPECT_EQ(w.sky->up->GetColor("_Overcast").a, 0);

  // The mission is never activated, so the timer leaves this value alone and full rain comes
  // without waiting for the ramp.
  weather.weather_lerp = 1;
  w.Frame();
  EXPECT_NEAR(Brightness(w.sky->l->color), 0.3f * Brightness(clear_sun), 1e-3f);
  // Taking the smaller bound demands that the fog draws in even if the clear fog already ended
  // nearer than 200 m.
  EXPECT_LT(settings.fogEndDistance, std::min(clear_fog_end, 200.0f));
  EXPECT_GT(w.sky->up->GetColor("_Overcast").a, 0.5f);
  EXPECT_EQ(w.sky->down->GetColor("_Color"), settings.fogColor);

  // Where the detail level has switched the fog off, the rain leaves it off.
  w.sky->hideFog = true;
  w.Frame();
  EXPECT_FALSE(settings.fog);
}

}  // namespace
