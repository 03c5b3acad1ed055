#pragma once
// Engine notes, made from the harmonics of the firing frequency. Each layer loops without a click and peaks at
// kSafePeak; one seed gives one sound on every machine.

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
  float burble = 0;         // 0 .. 1: two banks that fire unevenly (a cross-plane V8's lope)
  float knock = 0;          // 0 .. 1: a diesel's hard clatter at every firing
  float seconds = 1.0f;     // about how long the loop is; it is made a whole number of engine cycles
  std::uint64_t seed = 1;
};
Sound EngineLayer(const EngineLayerRecipe& recipe);

// The fundamental of an engine layer: cylinders fire rpm / 60 * cylinders / 2 times a second.
float FiringFrequency(float rpm, int cylinders);

}  // namespace talvyn::kit
