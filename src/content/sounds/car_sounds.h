#pragma once
// The cars' sounds by engine kind: the engine layers, turbo, gearbox, tyres, surfaces, wind, brakes, clicks,
// crashes and the starter, made from the sound kit on first use and shared by every car of a kind. A car
// template fits them to its SoundController with FitCarSounds, which also sets the layer windows, volumes and
// pitch factors that suit the car's own idle and top speed.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {
class Object;
}

namespace talvyn {
class SoundController;
}

namespace talvyn::content {

enum class EngineSound {
  kInlineFour,   // a small petrol four: buzzy, eager
  kInlineSix,    // a smooth straight six
  kV8,           // a big V8 with its uneven burble
  kDieselLorry,  // a slow-revving lorry diesel with its knock
  kElectric,     // an electric motor: whine and inverter hum, no firing
};

// The kinds by the names that car rows give them: "four", "six", "v8", "diesel", "electric".
std::optional<EngineSound> EngineSoundNamed(std::string_view name);
const char* EngineSoundName(EngineSound kind);

using Clip = std::shared_ptr<const platform::AudioClip>;

// One steady-speed engine layer and the rpm it was made at (its pitch 1).
struct EngineLayerClip {
  Clip clip;
  float rpm = 0;
};

struct CarSoundClips {  // NOLINT(bugprone-reserved-identifier): a name of the compiler's own copy code
  // The engine's note at rising revs, idle first; the layers crossfade across the rev range.
  std::vector<EngineLayerClip> onThrottle;
  EngineLayerClip overrun;     // off the throttle: muffled, burbling
  EngineLayerClip highRpm;     // the top of the rev range: harder, brighter
  EngineLayerClip intake;      // the throttle's roar, under load
  EngineLayerClip mechanical;  // valve train or motor whine, rising with the revs
  Clip turboWhine, throttleBody;
  Clip blowOff[4];
  Clip starter, gearChange, gearWhine;
  Clip brakeHiss, absClick;
  Clip tyreSqueal, rollingGrass, rollingSand, rollingOffRoad;
  Clip wind;
  Clip crashHigh, crashLow, crashBack1, crashBack2, scrape;
};

// The clips of one engine kind (the effect clips are the same for every kind).
const CarSoundClips& CarSounds(EngineSound kind);
// Starts making that kind's clips on a worker thread, so that a car built later finds them made (or waits
// for the rest) instead of making them all on its first frame.
void MakeCarSoundsAhead(EngineSound kind);

// What the sounds need to know of the car.
struct CarSoundSetUp {
  EngineSound engine = EngineSound::kInlineFour;
  float idleRpm = 850;                // the drivetrain's minRPM
  float maxRpm = 6300;                // the drivetrain's maxRPM, its top speed as the car starts
  bool turbo = false;                 // the turbo's whistle and blow-off layers
  float loudness = 1;                 // 0..1, the engine's share of the mix
  glm::vec3 engineAt{0, 0.6f, 1.2f};  // m, car frame: where the engine layers sound from
};

// Gives the mixer its clips and the layer windows, volumes and pitch factors for this car. The extra engine
// layers sound from `engineAt`; the mixer's other engine sources sit at its `enginePosition` object.
void FitCarSounds(SoundController& sounds, const CarSoundSetUp& setUp);
// The same for a car template's root: adds its SoundController when it has none, and an "EnginePosition" child
// at `engineAt` for the engine sources. Returns the mixer.
SoundController& FitCarSounds(platform::Object& car, const CarSoundSetUp& setUp);

}  // namespace talvyn::content
