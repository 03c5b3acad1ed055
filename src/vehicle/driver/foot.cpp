#include "vehicle/driver/foot.h"

#include "core/helpers/t4.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr float kRayLength = 20000;  // m
constexpr float kRayRise = 0.5f;     // m above the bone that the floor ray starts from
const glm::vec3 kDown{0, -1, 0};
}  // namespace

void Foot::Start() {
  interactLM = world().physics().GetMask({"Terrain", "Default", "Player"});
  tr = transform();
  root = transform().root();
  rc = dynamic_cast<platform::Component*>(root->object().GetComponent<FootCarrier>());
  // Measured from where the foot stands now, not from the root's origin, or the first planted frame would
  // throw the driver by the foot's whole offset.
  ResetDeltaPos();
}

glm::vec3 Foot::LocalPosition() const { return root->InverseTransformPoint(tr->position()); }

void Foot::ResetDeltaPos() {
  if (!tr || !root) return;
  lastFramePos = LocalPosition();
  lastDir = tr->forward();
}

float Foot::GetTerrainHeightUnderFeet(glm::vec3 point) {
  platform::RaycastHit hit;
  if (!world().physics().Raycast(point, kDown, hit, kRayLength, interactLM)) return kNoFloor;
  platform::Object* floor = hit.collider ? &hit.collider->transform().root().object() : nullptr;
  hitRb = floor ? floor->GetComponent<platform::Rigidbody>() : nullptr;
  const auto* car = floor && T4::IsOnline() ? floor->GetComponent<MovingNetworkedCar>() : nullptr;
  onOtherNetPlayer = car != nullptr;
  otherNetPlayerSpeed = car ? car->FrameDisplacement() : glm::vec3(0);
  return hit.point.y;
}

void Foot::Update() {
  if (netshadow || !tr || !root) return;
  auto* carrier = dynamic_cast<FootCarrier*>(rc.get());
  floorY = GetTerrainHeightUnderFeet(tr->position() + glm::vec3(0, kRayRise, 0));
  pos_y = tr->position().y - kSole;
  height = pos_y - floorY;
  on_ground = carrier && height < carrier->FootStandHeight() && isSupportFoot;
  if (on_ground) {
    Support(*carrier);
    return;
  }
  ResetDeltaPos();
}

// The planted foot holds still in the world: whatever the pose moved it by under the body, the body moves
// back, and a floor that moves takes the body with it.
void Foot::Support(FootCarrier& carrier) {
  if (hitRb) root->Translate(hitRb->velocity() * world().time().deltaTime, platform::Space::kWorld);
  if (onOtherNetPlayer) root->Translate(otherNetPlayerSpeed, platform::Space::kWorld);
  const glm::vec3 local = LocalPosition();
  const glm::vec3 forward = tr->forward();
  moveVector = lastFramePos - local;
  dirVector = lastDir - forward;
  lastFramePos = local;
  lastDir = forward;
  carrier.MoveByFoot(moveVector);
  carrier.RotateByFoot({0, dirVector.y, 0});
}

}  // namespace talvyn
