/*
 * Moves, settles, breaks and hides the small pieces of a level's scenery. House and fence find the
 * ground with rays, the house on request and the fence once while a level is laid out. A fence
 * piece breaks through Fence::Hit, reached either from a real collision or from the zone around
 * it, which reports a body before contact. The renderer triggers keep no state besides the list of
 * renderers gathered at start.
 */
#include "world/plants/scenery.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/detail_switch.h"
#include "world/plants/layout_mode.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kBackdropOffset{0, -2, 150};  // m from the car: ahead along world z, a little lower
constexpr int kTerrainLayer = 10;
constexpr int kTreesLayer = 17;
constexpr float kHouseRayLift = 20;       // m above the object
constexpr float kHouseRayLength = 100;    // m
constexpr float kHouseClearance = 0.02f;  // m above the ground
constexpr float kFenceRayLift = 25;       // m
constexpr float kFenceRayLength = 45;     // m
constexpr glm::vec3 kDown{0, -1, 0};

}  // namespace

// The offset is along world axes and does not turn with the car: a car at (10, 5, 200) puts the
// backdrop at (10, 3, 350).
void far_forest_obtacle::Update() {
  if (car) transform().SetPosition(car->position() + kBackdropOffset);
}

// The house's rays all use this mask, so it has to be set before Update or GroundBelow can find
// terrain.
void KorHouse::Start() { TerrainLayerMask = platform::LayerBit(kTerrainLayer); }

void KorHouse::Update() {
  if (!SetNow) return;
  // Lowered before the rays are cast, so a miss is not tried again each frame.
  SetNow = false;
  platform::Physics& physics = world().physics();
  platform::RaycastHit hit;
  glm::vec3 p = transform().position();
  // The ray spans from 20 m above the house to 80 m below it; with no terrain in that stretch the
  // house stays where it is.
  if (!physics.Raycast(p + glm::vec3(0, kHouseRayLift, 0), kDown, hit, kHouseRayLength, TerrainLayerMask)) return;
  p.y = hit.point.y + kHouseClearance;
  transform().SetPosition(p);
  // The second ray starts from the settled height and supplies the normal. The turn from the
  // present up to that normal is applied on top of the present rotation, so the house leans with
  // the slope and otherwise keeps its heading.
  if (physics.Raycast(p + glm::vec3(0, kHouseRayLift, 0), kDown, hit, kHouseRayLength, TerrainLayerMask)) {
    transform().SetRotation(platform::FromToRotation(transform().up(), hit.normal) * transform().rotation());
  }
}

std::optional<glm::vec3> KorHouse::GroundBelow() const { return GroundBelow(transform().position()); }

std::optional<glm::vec3> KorHouse::GroundBelow(glm::vec3 point) const {
  platform::RaycastHit hit;
  if (!world().physics().Raycast(point + glm::vec3(0, kHouseRayLift, 0), kDown, hit, kHouseRayLength,
                                 TerrainLayerMask)) {
    return std::nullopt;
  }
  return hit.point;
}

std::optional<glm::vec3> KorHouse::GroundBelowNear(glm::vec3 point, float spread) {
  platform::Random& random = world().random();
  point.x += random.Range(-spread, spread);
  point.z += random.Range(-spread, spread);
  return GroundBelow(point);
}

void KorFence::Start() {
  if (plants::Playing(world())) return;
  // Trees are left out so that a piece does not land on one.
  layerMask = static_cast<int>(platform::kAllLayers & ~platform::LayerBit(kTreesLayer));
  const glm::vec3 down = -transform().up();
  platform::RaycastHit hit;
  // The ray follows the piece's own up axis, not the world's vertical. It starts 25 m above and is
  // 45 m long, so it reaches 20 m below the piece.
  if (world().physics().Raycast(transform().position() - down * kFenceRayLift, down, hit, kFenceRayLength,
                                static_cast<platform::LayerMask>(layerMask))) {
    transform().SetPosition(hit.point);
  }
}

void Fence::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.rigidbody) return;
  Hit(glm::length(collision.relativeVelocity), collision.rigidbody->mass());
}

// `force` is a momentum: 1000 kg at 2 m/s gives 2000. A hit exactly at the limit still holds. When
// the piece breaks, only this component is removed; the object stays and goes on as a loose body.
bool Fence::Hit(float speed, float mass) {
  force = speed * mass;
  if (force <= MinImpactForce) return false;
  body = &object().AddComponent<platform::Rigidbody>();
  body->SetMass(MassOfFinalObject);
  world().Destroy(*this);
  return true;
}

// There is no contact yet, so the hitter's own velocity stands in for the relative one, which fits
// a piece that stands still. Kinematic bodies are ignored. The zone's object goes once the piece
// is loose, and a weaker hit leaves both in place.
void FenceBreakZone::OnTriggerEnter(platform::Collider& other) {
  platform::Rigidbody* hitter = other.attachedRigidbody();
  Fence* piece = fence.get();
  if (!hitter || !piece || hitter->isKinematic()) return;
  if (piece->Hit(glm::length(hitter->velocity()), hitter->mass())) world().Destroy(object());
}

// The list is gathered once, so renderers added to the object later are not switched.
void DisableObjects::Start() {
  renders.clear();
  if (!theObject) return;
  for (platform::MeshRenderer* r : theObject->GetComponentsInChildren<platform::MeshRenderer>(true)) {
    renders.emplace_back(r);
  }
}

void DisableObjects::OnTriggerEnter(platform::Collider&) { plants::EnableAll(renders, false); }
void DisableObjects::OnTriggerExit(platform::Collider&) { plants::EnableAll(renders, true); }

void ToggleObjectTrigger::Awake() {
  if (auto* r = GetComponent<platform::MeshRenderer>()) r->SetEnabled(false);
}
void ToggleObjectTrigger::OnTriggerEnter(platform::Collider&) {
  if (auto* r = GetComponent<platform::MeshRenderer>()) r->SetEnabled(true);
}
void ToggleObjectTrigger::OnTriggerExit(platform::Collider&) {
  if (auto* r = GetComponent<platform::MeshRenderer>()) r->SetEnabled(false);
}

namespace TransformExtensions {

// Expects a unit quaternion. For an identity rotation glm yields angle 0 about a default axis, so
// nothing turns.
void RotateAround(platform::Transform& transform, glm::vec3 pivot, glm::quat rotation) {
  const float degrees = glm::degrees(glm::angle(rotation));
  const glm::vec3 axis = glm::axis(rotation);
  transform.RotateAround(pivot, axis, degrees);
}

void RotateAround(platform::Transform& transform, const platform::Transform& pivot, glm::quat rotation) {
  RotateAround(transform, pivot.position(), rotation);
}

}  // namespace TransformExtensions

}  // namespace talvyn
