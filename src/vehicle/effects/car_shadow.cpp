/*
 * Two ground decals that differ only in ray direction and companion; each looks up its target once
 * in Start, after the base has set `tr`, and skips updates while it has no parent.
 */
#include "vehicle/effects/car_shadow.h"

#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr glm::vec3 kDown{0, -1, 0};
}

void CarShadow::Start() {
  GroundDecal::Start();
  tr_ao = transform().root().Find("car_ao");
}

void CarShadow::Update() {
  if (lead) LieBelowLead(kDown, tr_ao);
}

void CarSunShadow::Start() {
  GroundDecal::Start();
  if (platform::Object* sunlight = world().Find("Sunlight")) sun = &sunlight->transform();
}

void CarSunShadow::Update() {
  if (lead) LieBelowLead(sun ? sun->forward() : kDown, nullptr);
}

}  // namespace talvyn
