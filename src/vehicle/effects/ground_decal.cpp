/*
 * Places a flat visual on the ground with two rays: one along a given direction for the position,
 * one straight down for the slope. Awake records the parent and the layers to ignore, Start
 * records the own transform, and the placing step needs both. Visibility is one flag shared with
 * the companion, so renderers are touched only when it changes.
 */
#include "vehicle/effects/ground_decal.h"

#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr int kNeverHitLayer = 27;         // effects and triggers that never catch a shadow
constexpr float kRayLength = 100;          // m: a car well above the road still finds it
constexpr float kPointRayRaise = 0.5f;     // m
constexpr float kNormalRayRaise = 20;      // m
constexpr float kLiftAboveGround = 0.03f;  // m, so the decal does not flicker into the road
constexpr glm::vec3 kUp{0, 1, 0};

}  // namespace

std::optional<GroundHit> FindGroundPoint(platform::Physics& physics, glm::vec3 from, glm::vec3 direction,
                                         platform::LayerMask mask) {
  platform::RaycastHit hit;
  // The raised origin lets a point at or just under the surface still hit; the direction is
  // normalised so the ray length stays in metres.
  if (!physics.Raycast(from + kUp * kPointRayRaise, glm::normalize(direction), hit, kRayLength, mask)) {
    return std::nullopt;
  }
  return GroundHit{hit.point + kUp * kLiftAboveGround, hit.normal};
}

std::optional<glm::vec3> FindGroundNormal(platform::Physics& physics, glm::vec3 from, platform::LayerMask mask) {
  platform::RaycastHit hit;
  if (!physics.Raycast(from + kUp * kNormalRayRaise, -kUp, hit, kRayLength, mask)) return std::nullopt;
  return hit.normal;
}

glm::quat LyingRotation(glm::vec3 normal, float yawDegrees) {
  // The right-hand turn applies first: yaw about world up, then the tilt, which carries that yaw
  // over into a turn about the normal.
  return platform::FromToRotation(kUp, normal) * platform::AngleAxis(yawDegrees, kUp);
}

void GroundDecal::Awake() {
  lead = transform().parent();
  // The decal's own layer and its parent's are left out so the ray does not stop on the car. Both
  // are read once, so a later layer change goes unnoticed.
  layerMask = platform::kAllLayers & ~platform::LayerBit(kNeverHitLayer) & ~platform::LayerBit(object().layer());
  if (lead) layerMask &= ~platform::LayerBit(lead->object().layer());
  localPos = transform().localPosition();
}

void GroundDecal::Start() { tr = &transform(); }

void GroundDecal::LieBelowLead(glm::vec3 direction, platform::Transform* companion) {
  platform::Physics& physics = world().physics();
  const std::optional<GroundHit> ground = FindGroundPoint(physics, lead->position(), direction, layerMask);
  if (!ground) {
    SetShown(false, companion);
    return;
  }
  // The slope under where the visual lies now; the point's own hit stands in when that ray misses.
  const glm::vec3 normal = FindGroundNormal(physics, tr->position(), layerMask).value_or(ground->normal);
  // Only the heading is taken from the parent; its pitch and roll do not reach the decal.
  const glm::quat rotation = LyingRotation(normal, lead->eulerAngles().y);
  tr->SetPositionAndRotation(ground->point, rotation);
  if (companion) companion->SetPositionAndRotation(ground->point, rotation);
  SetShown(true, companion);
}

void GroundDecal::SetShown(bool shown, platform::Transform* companion) {
  // An unchanged state returns before the renderer search. The flag starts as shown, so a first
  // call with true does nothing.
  if (hidden_ == !shown) return;
  hidden_ = !shown;
  for (platform::Object* target : {&object(), companion ? &companion->object() : nullptr}) {
    if (!target) continue;
    for (auto* renderer : target->GetComponentsInChildren<platform::MeshRenderer>(true)) renderer->SetEnabled(shown);
  }
}

}  // namespace talvyn
