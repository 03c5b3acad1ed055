#pragma once
// Answers of the interface to a tap that changes something: a part going on or off, and a refusal; and the
// chime of a mission's checkpoint passed.

#include <cstdint>

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

Sound PartFitted(std::uint64_t seed = 1);  // a spanner's three quick clicks and a bright rising pair of notes
Sound Refused();                           // two short low buzzes, the second lower, under half a second
Sound Checkpoint();                        // a bright chime of three rising notes, under a second

}  // namespace talvyn::kit
