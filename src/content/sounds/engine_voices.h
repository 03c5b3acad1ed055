#pragma once
// How each kind of engine sounds: the timbre of its firing and the revs its layers are made at.

#include <array>

#include "content/sounds/car_sounds.h"

namespace talvyn::content {

struct EngineVoice {
  bool electric = false;
  int cylinders = 4;
  float roughness = 0.25f, brightness = 0.55f, burble = 0, knock = 0;  // as the kit's engine layers take them
  std::array<float, 4> layerRpm{};                                     // the crossfaded layers, idle first
  float overrunRpm = 0, highRpm = 0;
  float idleRpm = 0, maxRpm = 0;  // a typical car of the kind
};

const EngineVoice& VoiceOf(EngineSound kind);

// The engine's own clips of a kind: layers, overrun, high revs and the motor's whine.
void MakeEngineClips(EngineSound kind, CarSoundClips& clips);

}  // namespace talvyn::content
