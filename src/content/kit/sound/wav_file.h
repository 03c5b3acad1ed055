#pragma once
// Writing a sound as a WAV file (16-bit PCM), for listening to what the kit makes.

#include <string>

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

// Samples are clamped to -1..1 and rounded to 16 bits; false (and a logged error) on failure.
bool SaveWav(const Sound& sound, const std::string& path);

}  // namespace talvyn::kit
