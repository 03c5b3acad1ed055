#pragma once
// A car's table of surfaces: grip, rolling friction and static friction of the ground its wheels meet.

#include <memory>
#include <optional>

#include "platform/physics/physic_material.h"
#include "platform/scene/component.h"

namespace talvyn {

struct SurfaceValues {
  float grip = 1;
  float rollingFriction = 0.018f;
  float staticFriction = 1;
  bool smoke = true;  // the wheels smoke when they slip
};

class PhysicMaterials : public platform::Component {
 public:
  // The values of the surface: the track's for `material` null or the track material; none for a material
  // the table does not know.
  std::optional<SurfaceValues> Lookup(const platform::PhysicMaterial* material) const;

  std::shared_ptr<platform::PhysicMaterial> track;
  std::shared_ptr<platform::PhysicMaterial> grass;
  std::shared_ptr<platform::PhysicMaterial> sand;
  std::shared_ptr<platform::PhysicMaterial> offRoad;
  std::shared_ptr<platform::PhysicMaterial> DirtTrack;

  float trackGrip = 1;
  float trackRollingFriction = 0.018f;
  float trackStaticFriction = 1;
  float grassGrip = 0.6f;
  float grassRollingFriction = 0.05f;
  float grassStaticFriction = 0.6f;
  float sandGrip = 0.6f;
  float sandRollingFriction = 0.15f;
  float sandStaticFriction = 0.8f;
  float offRoadGrip = 0.6f;
  float offRoadRollingFriction = 0.05f;
  float offRoadStaticFriction = 0.9f;
  float dirtTrackGrip = 0.7f;
  float dirtTrackRollingFriction = 0.05f;
  float dirtTrackStaticFriction = 0.9f;
};

}  // namespace talvyn
