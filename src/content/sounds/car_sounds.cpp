/*
 * Makes the sound clips of each engine kind on first use and keeps them for the rest of the run.
 * CarSounds returns a kind's set, making it if need be; MakeCarSoundsAhead does the same on a
 * worker thread, so that a later CarSounds finds it ready or waits for the rest. The effect clips
 * are made once and copied into every kind's set.
 */
#include "content/sounds/car_sounds.h"

#include <array>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/sound/car_effect_sounds.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/sounds/engine_voices.h"
#include "content/sounds/sound_clips.h"

namespace talvyn::content {

namespace {

// Sizes the clip and flag arrays, which are indexed by EngineSound's value, so a new kind needs
// this raised and a row in kNames.
constexpr std::size_t kEngineKinds = 5;

// The effect clips, the same for every car.
void MakeEffectClips(CarSoundClips& clips) {
  clips.turboWhine = ToClip("turbo_whine", kit::TurboWhine({.seconds = 1.0f, .seed = 31}));
  clips.throttleBody = ToClip("throttle_body", kit::Intake(0.9f, {.seconds = 1.0f, .seed = 32}));
  for (std::size_t i = 0; i < 4; ++i) {
    clips.blowOff[i] = ToClip("blow_off" + std::to_string(i + 1), kit::BlowOff(40 + i));
  }
  clips.starter = ToClip("starter", kit::Starter({.seconds = 1.0f, .seed = 33}));
  clips.gearChange = ToClip("gear_change", kit::GearClunk(34));
  clips.gearWhine = ToClip("gear_whine", kit::GearWhine({.seconds = 1.0f, .seed = 35}));
  clips.brakeHiss = ToClip("brake_hiss", kit::BrakeHiss({.seconds = 1.5f, .seed = 36}));
  clips.absClick = ToClip("abs_click", kit::AbsClick(37));
  clips.tyreSqueal = ToClip("tyre_squeal", kit::TyreSqueal({.seconds = 2.0f, .seed = 38}));
  clips.rollingGrass = ToClip("rolling_grass", kit::RollingNoise(kit::Ground::kGrass, {.seconds = 2.0f, .seed = 51}));
  clips.rollingSand = ToClip("rolling_sand", kit::RollingNoise(kit::Ground::kSand, {.seconds = 2.0f, .seed = 52}));
  clips.rollingOffRoad =
      ToClip("rolling_offroad", kit::RollingNoise(kit::Ground::kGravel, {.seconds = 2.0f, .seed = 53}));
  clips.wind = ToClip("wind", kit::Wind({.seconds = 3.0f, .seed = 39}));
  clips.crashHigh = ToClip("crash_high", kit::Impact(61, 1.0f));
  clips.crashLow = ToClip("crash_low", kit::Impact(62, 0.35f));
  clips.crashBack1 = ToClip("crash_back1", kit::Impact(63, 0.6f));
  clips.crashBack2 = ToClip("crash_back2", kit::Impact(64, 0.75f));
  clips.scrape = ToClip("scrape", kit::Scrape({.seconds = 2.0f, .seed = 65}));
}

// Every kind's clips, made once each, by whichever thread asks first; the others wait for them.
struct MadeClips {
  std::once_flag effects_made;
  CarSoundClips effects;
  // made[i] guards clips[i]; kinds have separate flags so that two can be made at the same time.
  std::array<std::once_flag, kEngineKinds> made;
  std::array<CarSoundClips, kEngineKinds> clips;
};

MadeClips& Made() {
  static MadeClips made;
  return made;
}

const CarSoundClips& EffectClips() {
  MadeClips& made = Made();
  std::call_once(made.effects_made, [&] { MakeEffectClips(made.effects); });
  return made.effects;
}

CarSoundClips MakeCarSounds(EngineSound kind) {
  CarSoundClips clips = EffectClips();
  MakeEngineClips(kind, clips);
  return clips;
}

// The rows must follow the enum's values from 0, because EngineSoundName indexes by value while
// EngineSoundNamed searches.
constexpr std::array<std::pair<EngineSound, const char*>, kEngineKinds> kNames{{
    {EngineSound::kInlineFour, "four"},
    {EngineSound::kInlineSix, "six"},
    {EngineSound::kV8, "v8"},
    {EngineSound::kDieselLorry, "diesel"},
    {EngineSound::kElectric, "electric"},
}};

}  // namespace

std::optional<EngineSound> EngineSoundNamed(std::string_view name) {
  for (const auto& [kind, named] : kNames) {
    if (name == named) return kind;
  }
  return std::nullopt;
}

const char* EngineSoundName(EngineSound kind) { return kNames[static_cast<std::size_t>(kind)].second; }

// The reference stays valid until the program exits, and the set isn't written again once it is
// made.
const CarSoundClips& CarSounds(EngineSound kind) {
  MadeClips& made = Made();
  const auto i = static_cast<std::size_t>(kind);
  // If making the clips throws, call_once leaves the flag unset and the next caller tries again.
  // The effects have a flag of their own, so asking for them from inside this call doesn't block
  // on itself.
  std::call_once(made.made[i], [&] { made.clips[i] = MakeCarSounds(kind); });
  return made.clips[i];
}

void MakeCarSoundsAhead(EngineSound kind) {
  // The clips are made before the list of workers, so that at exit the workers are waited for first.
  Made();
  static std::mutex lock;
  static std::vector<std::future<void>> workers;
  const std::lock_guard<std::mutex> held(lock);
  // A wait of zero only polls. Finished workers are dropped here so that the list doesn't grow
  // with every call, and destroying a ready future doesn't block.
  std::erase_if(workers, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The future has to be kept: one from std::async waits for its task when destroyed, so
  // discarding it would make this call as slow as making the clips. Asking twice for one kind is
  // harmless, as the second worker finds the flag set or waits on it.
  workers.push_back(std::async(std::launch::async, [kind] { CarSounds(kind); }));
}

}  // namespace talvyn::content
