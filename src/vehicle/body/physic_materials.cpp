/*
 * Maps a ground material to the car's values for it by comparing pointers, so a different material
 * object with equal properties is still unknown.
 */
#include "vehicle/body/physic_materials.h"

namespace talvyn {

std::optional<SurfaceValues> PhysicMaterials::Lookup(const platform::PhysicMaterial* material) const {
  // Null is handled first, so it yields the track values and can never match a surface below whose
  // pointer is unset.
  if (material == nullptr || material == track.get()) {
    return SurfaceValues{trackGrip, trackRollingFriction, trackStaticFriction, true};
  }
  if (material == grass.get()) return SurfaceValues{grassGrip, grassRollingFriction, grassStaticFriction, false};
  if (material == sand.get()) return SurfaceValues{sandGrip, sandRollingFriction, sandStaticFriction, false};
  if (material == offRoad.get()) {
    return SurfaceValues{offRoadGrip, offRoadRollingFriction, offRoadStaticFriction, false};
  }
  if (material == DirtTrack.get()) {
    return SurfaceValues{dirtTrackGrip, dirtTrackRollingFriction, dirtTrackStaticFriction, false};
  }
  return std::nullopt;
}

}  // namespace talvyn
