#pragma once
// The test ground's bathing lake beside the strip: a sandy beach that shelves gently into the water, and a
// concrete jetty out to the deep middle, whose end is a diving edge and whose sides are a ledge to climb out by.

#include "content/roads/ground.h"

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

// The start point ("PlayerPoint") on the beach, facing the water.
inline constexpr const char* kBathingLakeStart = "LakeShore";

// Presses the lake into the land; call before the land is built.
Lake PlaceBathingLake(Highway& highway);
// The beach and the jetty, on the finished land.
void AddBathingLakeShore(platform::World& world, const Highway& highway, const Lake& lake);

}  // namespace talvyn::content
