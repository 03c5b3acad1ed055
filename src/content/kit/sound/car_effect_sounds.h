#pragma once
// The sounds a car makes besides its engine's firing: an electric motor, the turbo, the gearbox, the brakes,
// the starter, scraping metal and the ground under the tyres. Loops join without a click, one-shots start and
// end in silence, every sound peaks at kSafePeak, and one seed gives one sound on every machine.

#include <cstdint>

#include "content/kit/sound/effect_sounds.h"
#include "content/kit/sound/sound.h"

namespace talvyn::kit {

// An electric motor at a steady speed: the whine of its poles, its reduction gear and the inverter's tone.
struct MotorLayerRecipe {
  float rpm = 3000;       // rev/min the layer is made at
  int poles = 8;          // magnetic poles: the whine is this many times the shaft's turning
  float gear = 9.0f;      // the reduction gear's tooth order: its whine, quieter
  float inverter = 0.3f;  // 0 .. 1: the inverter's whistle
  float seconds = 1.0f;
  std::uint64_t seed = 1;
};
Sound MotorLayer(const MotorLayerRecipe& recipe);

// A loop: air rushing into the engine under load, a roar with no note of its own; `brightness` 0 .. 1 from
// a deep intake roar to a throttle body's hiss.
Sound Intake(float brightness, const NoiseRecipe& recipe = {});
Sound TurboWhine(const NoiseRecipe& recipe = {});  // a loop: a high whistle over rushing air
Sound BlowOff(std::uint64_t seed = 1);             // a valve's hiss that falls away, about half a second
Sound GearClunk(std::uint64_t seed = 1);           // the lever and the gear going in, a fifth of a second
Sound GearWhine(const NoiseRecipe& recipe = {});   // a loop: the gears' whine, about 500 Hz
Sound BrakeHiss(const NoiseRecipe& recipe = {});   // a loop: pads on discs
Sound AbsClick(std::uint64_t seed = 1);            // the anti-lock valve's tick, about 25 ms
// A loop: the starter's whirr, slowed by the engine's compression four times a crank turn pair.
Sound Starter(const NoiseRecipe& recipe = {});
Sound Scrape(const NoiseRecipe& recipe = {});  // a loop: metal dragged over the road

enum class Ground { kGrass, kSand, kGravel };
// A loop: what a tyre rolling over the ground sounds like.
Sound RollingNoise(Ground ground, const NoiseRecipe& recipe = {});

}  // namespace talvyn::kit
