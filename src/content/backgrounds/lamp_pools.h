#pragma once
// Pools of light under a room map's lamps. The maps keep their own hour, so a map whose lamps are lit has
// their light on the ground always: the map's lightmap, stamped once from the lamps that its scenery draws.

#include "platform/math/color.h"

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {

struct LampPool {
  float radius = 12;  // m
  platform::Color colour{1, 0.85f, 0.6f, 1};
  float strength = 1;
  float reach = 1000;  // m from the map's middle that the lightmap covers each way
};

// One pool under each lamp of the material slot `glow_slot` of the scenery child `scenery` of `root` (each
// separate piece of that slot's mesh is a lamp), on every material of the map's scenery.
void AddLampPools(platform::Object& root, const char* scenery, int glow_slot, const LampPool& pool);

}  // namespace talvyn::content::backgrounds
