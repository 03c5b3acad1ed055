#pragma once
// The game's stock sounds, made from oscillators, noise and filters. Loops join without a click and every
// sound peaks at kSafePeak. One seed gives one sound on every machine.

#include <cstdint>

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

// One layer of an engine's note, recorded at a steady speed; the game crossfades layers and bends their pitch
// to follow the revs.
struct EngineLayerRecipe {
  float rpm = 3000;         // rev/min the layer is made at
  int cylinders = 4;        // four-stroke: each fires once every two turns of the crank
  float roughness = 0.3f;   // 0 a smooth hum .. 1 a lumpy, uneven idle
  float brightness = 0.5f;  // 0 muffled .. 1 rasping: how slowly the higher harmonics fall away
  float seconds = 1.0f;     // about how long the loop is; it is made a whole number of engine cycles
  std::uint64_t seed = 1;
};
Sound EngineLayer(const EngineLayerRecipe& recipe);

struct NoiseRecipe {
  float seconds = 2.0f;
  std::uint64_t seed = 1;
};
Sound TyreSqueal(const NoiseRecipe& recipe = {});  // a loop: a wavering shriek over scrubbing hiss
Sound Wind(const NoiseRecipe& recipe = {});        // a loop: rushing air with slow gusts
Sound Click(std::uint64_t seed = 1);               // an interface tap, about 30 ms
Sound Crash(std::uint64_t seed = 1);               // stereo: a thump, crunching metal and ringing panels

// The fundamental of an engine layer: cylinders fire rpm / 60 * cylinders / 2 times a second.
float FiringFrequency(float rpm, int cylinders);

}  // namespace talvyn::kit
