/*
 * Casts one ray straight down from the parent each update and takes both position and slope from
 * that hit; on a miss the decal hides and keeps its last pose.
 */
#include "vehicle/effects/car_neon.h"

#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

void CarNeon::Start() {
  // The base sets `tr`, which Update moves.
  GroundDecal::Start();
  prnt = transform().parent();
}

void CarNeon::Update() {
  if (!lead || !prnt) return;
  const std::optional<GroundHit> ground = FindGroundPoint(world().physics(), lead->position(), {0, -1, 0}, layerMask);
  if (!ground) {
    SetShown(false, nullptr);
    return;
  }
  tr->SetPositionAndRotation(ground->point, platform::LookRotation(prnt->forward(), ground->normal));
  SetShown(true, nullptr);
}

}  // namespace talvyn
