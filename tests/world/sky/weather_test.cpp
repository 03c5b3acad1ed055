#include "world/sky/weather.h"

#include <gtest/gtest.h>

#include "platform/render/render_scene.h"
#include "world/level/player_car_source.h"
#include "world/sky/sky_test_world.h"

namespace {

using talvyn::KorWeather;
using world_test::SkyWorld;

class FakeLevel : public platform::Component, public talvyn::PlayerCarSource {
 public:
  platform::Object* car = nullptr;
  platform::Object* PlayerCar() const override { return car; }
};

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
  EXPECT_NEAR(platform::RenderScene::Of(m.w.world).settings().fogDensity, 0.5f / 20, 0.001f);
  EXPECT_EQ(m.rain->transform().position(), glm::vec3(3, 6, 4));
  EXPECT_EQ(m.fired, 1);

  m.Run(30);
  EXPECT_EQ(m.weather->weather_lerp, 1);
  EXPECT_EQ(m.fired, 1);
}

TEST(KorWeather, StaysIdleUntilTheMissionStarts) {
  SkyWorld w;
  auto& weather = w.world.CreateObject("mission").AddComponent<KorWeather>();
  weather.weather_time = 1;
  for (int i = 0; i < 50; ++i) w.Frame(0.1f);
  EXPECT_FALSE(weather.activated);
  EXPECT_EQ(weather.weather_lerp, 0);
}

TEST(RainFollow, HangsThirtyMetresAheadOfTheCamera) {
  SkyWorld w;
  w.camera->transform().LookAt(w.camera->transform().position() + glm::vec3(1, 0, 0));
  platform::Object& rain = w.world.CreateObject("rain");
  rain.AddComponent<talvyn::RainFollow>();
  w.Frame();
  const glm::vec3 expected = w.camera->transform().position() + glm::vec3(30, 0, 0);
  EXPECT_NEAR(glm::distance(rain.transform().position(), expected), 0, 1e-4f);
}

}  // namespace
