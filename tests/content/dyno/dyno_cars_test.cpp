// Every car that may go on the dynamometer, run up in the real scene: the engine is heard running up, the run
// ends, the figures it stores are within 5 % of the rated ones that the car page shows, and a turbo raises both.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/game/game_content.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "garage/dyno/dynamometer.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/engine_audio_harmonic.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s, as the game draws
constexpr float kLongestRun = 20;    // s: more than the scene's time limit

struct Figures {
  int power = 0, torque = 0;
};

class DynoRoom {
 public:
  DynoRoom() { RegisterGame(world); }

  // Runs `car` up with its stored parts; false when the run does not end. Halfway through, `listen` hears the
  // engine.
  bool Run(const std::string& car, std::function<void(const SoundController&)> listen = {}) {
    world.settings().SetString("CarName", car);
    world.LoadScene(Dynamometer::kSceneName);
    world.RunFrame(kFrame);
    dyno = world.Find<Dynamometer>(Dynamometer::kObjectName);
    if (!dyno) return false;
    for (float t = 0; t < kLongestRun && !dyno->test_finish; t += kFrame) {
      world.RunFrame(kFrame);
      if (listen && dyno->dt->rpm > dyno->dt->GetMaxRPM() / 2) {
        listen(*dyno->car->GetComponent<SoundController>());
        listen = {};
      }
    }
    return dyno->test_finish;
  }
  Figures Stored(const std::string& car) {
    return {world.settings().GetInt(car + "_DynoMaxPower", 0), world.settings().GetInt(car + "_DynoMaxTorque", 0)};
  }
  // The name of a turbo the car can take, or empty.
  std::string Turbo() const {
    for (platform::Transform* part : dyno->u->transform().children()) {
      const auto* upgrade = part->object().GetComponent<Upgrade>();
      if (upgrade && upgrade->kind == "turbo" && upgrade->requireAll.empty() && upgrade->requireList.empty())
        return part->object().name();
    }
    return {};
  }

  platform::World world{{.clock = [] { return std::chrono::system_clock::time_point{}; }}};
  GameScope scope{world};
  Dynamometer* dyno = nullptr;
};

bool Within(float measured, float rated, float share) { return std::abs(measured - rated) <= share * rated; }

TEST(DynoCars, EveryCarIsHeardRunningUpAndMeasuredAsRatedAndATurboRaisesIt) {
  DynoRoom room;
  for (std::string_view name : T4::CarNames) {
    const std::string car(name);
    if (car == "Zil" || car == "Kamaz") continue;  // the lorries do not fit the rollers
    // The loudest of the engine's layers: the electric car's whine lives in other layers than a piston engine's.
    const auto engine_heard = [&car](const SoundController& sound) {
      std::vector<SourceHandle> layers = {sound.engineThrottleSource, sound.engineHiRPMSource, sound.engineHi4Source,
                                          sound.engineDrosselsSource, sound.engineNoThrottleSource};
      for (const EngineAudioHarmonic& harmonic : sound.harmonics) layers.push_back(harmonic.source);
      const platform::AudioSource* loudest = nullptr;
      for (const SourceHandle& layer : layers) {
        if (layer && layer->isPlaying() && (!loudest || layer->volume > loudest->volume)) loudest = layer.get();
      }
      ASSERT_TRUE(loudest) << car;
      EXPECT_GT(loudest->volume, 0.1f) << car;
    };
    ASSERT_TRUE(room.Run(car, engine_heard)) << car << ": the run does not end";
    const Upgradable& parts = *room.dyno->u;
    const Figures stock = room.Stored(car);
    EXPECT_TRUE(Within(static_cast<float>(stock.power), parts.powa, 0.05f))
        << car << ": " << stock.power << " hp measured, " << parts.powa << " rated";
    EXPECT_TRUE(Within(static_cast<float>(stock.torque), parts.moment, 0.05f))
        << car << ": " << stock.torque << " N·m measured, " << parts.moment << " rated";

    const std::string turbo = room.Turbo();
    if (turbo.empty()) continue;  // the electric car
    room.world.settings().SetInt(car + "_" + turbo, 1);
    ASSERT_TRUE(room.Run(car)) << car << " with " << turbo;
    const Figures boosted = room.Stored(car);
    EXPECT_GT(boosted.power, stock.power) << car << " with " << turbo;
    EXPECT_GT(boosted.torque, stock.torque) << car << " with " << turbo;
    room.world.settings().SetInt(car + "_" + turbo, 0);
  }
}

}  // namespace
}  // namespace talvyn::content
