#pragma once
// The game's stock effect sounds, made from oscillators, noise and filters. Loops join without a click and
// every sound peaks at kSafePeak; one seed gives one sound on every machine.

#include <cstdint>

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

struct NoiseRecipe {
  float seconds = 2.0f;
  std::uint64_t seed = 1;
};
Sound TyreSqueal(const NoiseRecipe& recipe = {});  // a loop: a wavering shriek over scrubbing hiss
Sound Wind(const NoiseRecipe& recipe = {});        // a loop: rushing air with slow gusts
Sound Click(std::uint64_t seed = 1);               // an interface tap, about 30 ms
Sound Till(std::uint64_t seed = 1);                // a cash till: the drawer's clack and a bright bell, under 1 s
Sound Crash(std::uint64_t seed = 1);               // stereo: a thump, crunching metal and ringing panels
// Mono, for a source placed in the world: from a light knock (heaviness 0) to a heavy crash (1).
Sound Impact(std::uint64_t seed, float heaviness);

}  // namespace talvyn::kit
