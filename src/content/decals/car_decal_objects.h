#pragma once
// What a car template carries for decals: the meshes for the player's own pictures (bonnet, sides, tail), the
// decal set's meshes with their seeded defaults for every decal of the sets, and the decal part's livery.

namespace platform {
class Object;
}

namespace talvyn::content {

struct CarLooks;
struct CarRow;

// `upgradable` is the car's "Upgradable" child, whose "decal" part (when the car takes one) gets the livery.
void AddCarDecals(platform::Object& root, platform::Object& upgradable, const CarRow& row, const CarLooks& looks);

}  // namespace talvyn::content
