// The views of the driver on foot: from behind him, and through his eyes.
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/camera/camera_hosts.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

namespace {
using platform::Transform;

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kRacerBackOff = 3;     // m behind the driver on foot
constexpr float kRacerWallGap = 0.3f;  // m kept from a wall between him and the camera
// How the follow view hangs back: speed change per metre of lag (m/s), the most lag (m).
constexpr float kBehindRacerSpring = 100, kBehindRacerMax = 1;
}  // namespace

void CarCamera::FollowRacer() {
  RacerCameraTarget* racer = Racer();
  if (!racer) return;
  const Transform& body = rc->transform();
  target = racer->camera_look_at() + kUp * racer->ly();
  glm::vec3 at = body.position();
  at.y = racer->camera_height();
  wantPos = at - body.forward() * kRacerBackOff;
  // Keep the camera on the driver's side of a wall between him and it.
  const glm::vec3 toCamera = wantPos - target;
  const float distance = glm::length(toCamera);
  platform::RaycastHit hit;
  if (distance > 0 && world().physics().Raycast(target, toCamera / distance, hit, distance, platform::kAllLayers)) {
    wantPos = hit.point + hit.normal * kRacerWallGap;
  }
  CamProcessTarget(wantPos, kBehindRacerSpring, kBehindRacerMax, true);
}

void CarCamera::FollowRacerEyes() {
  RacerCameraTarget* racer = Racer();
  if (!racer || !racer->head_top() || !racer->head_bottom()) return;
  // The eyes look mostly where the body faces, a little where the head turns, lifted by the look input.
  constexpr float kBodyWeight = 10, kLookWeight = 7;  // against 1 for each head joint
  const Transform& top = *racer->head_top();
  const Transform& bottom = *racer->head_bottom();
  const glm::vec3 forward =
      top.forward() + bottom.forward() + kBodyWeight * rc->transform().forward() + kLookWeight * racer->ly() * kUp;
  transform().SetPositionAndRotation((top.position() + bottom.position()) * 0.5f, platform::LookRotation(forward));
}

}  // namespace talvyn
