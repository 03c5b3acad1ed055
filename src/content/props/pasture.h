#pragma once
// A pasture beside a highway: cows grazing in a field by the road, each dropping dead with a last moo when the
// player's car runs into it, and the herd lowing at the car as it passes, until one of them lies dead.

#include <cstdint>

#include "content/kit/sound/sound.h"

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

// A low moo, rising and falling, about `seconds` long.
kit::Sound Moo(float seconds, std::uint64_t seed);

// The row's cows in a field beside the road; none when the row has none.
void AddPasture(platform::World& world, const Highway& highway);

}  // namespace talvyn::content
