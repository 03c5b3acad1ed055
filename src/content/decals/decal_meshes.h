#pragma once
// The meshes that carry decal pictures on a car body: patches of the body's own surface (bonnet, roof,
// sides, tail, nose), found by casting a grid of rays onto the painted shell and lifted a few millimetres off
// it, so that the picture lies on the paint and never fights it for depth. Each patch's uvs run 0..1 over it.

#include <array>
#include <optional>

#include "content/cars/car_shape.h"
#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content {

enum class DecalPlace { kHood, kTop, kSides, kFront, kBack };
inline constexpr std::array<DecalPlace, 5> kDecalPlaces = {DecalPlace::kHood, DecalPlace::kTop, DecalPlace::kSides,
                                                           DecalPlace::kFront, DecalPlace::kBack};

// How the sides' pictures read. The player's own pictures read from outside on both sides (text stays
// readable); the decal sets' run from the tail to the nose on both (flames lick back on either side).
enum class SideReading { kFromOutside, kTailToNose };

inline constexpr float kDecalLift = 0.006f;     // m off the paint: clear of it in depth as far as a car is seen
inline constexpr float kDecalSetLift = 0.009f;  // m: the decal sets lie over the player's own pictures

struct DecalPatch {
  kit::MeshData mesh;
  glm::vec2 size{0};  // m, across (u) and along (v) the patch
};

// The patch at `place` on a shell of this shape; none where the body has no room for one (a cab-over
// lorry has no bonnet).
std::optional<DecalPatch> BuildDecalPatch(const CarProfile& profile, const kit::BodyShape& shape,
                                          const kit::MeshData& shell, DecalPlace place,
                                          SideReading sides = SideReading::kFromOutside, float lift = kDecalLift);

}  // namespace talvyn::content
