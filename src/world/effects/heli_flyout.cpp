#include "world/effects/heli_flyout.h"

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/missions/mission_measure.h"

namespace talvyn {

void Heli_flyout::Start() { measure_ = world().Find<MissionMeasure>(MissionMeasure::kObjectName); }

void Heli_flyout::Update() {
  // The mission makes its clock when it starts, which may come after this one's start.
  if (!measure_) measure_ = world().Find<MissionMeasure>(MissionMeasure::kObjectName);
  if (!measure_ || measure_->result_maxtime <= kLiftOffAfter) return;
  transform().SetPosition(transform().position() + glm::vec3(0, kClimbRate * world().time().deltaTime, 0));
}

}  // namespace talvyn
