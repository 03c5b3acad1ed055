// A traffic car's physics step: who is ahead, how fast to go, where to steer, the ground, wheels and lights.

#include <algorithm>
#include <cmath>

#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"
#include "world/traffic/light_sprite.h"
#include "world/traffic/traffic_distance.h"

namespace talvyn {
namespace {

constexpr float kLookAhead = 150;        // m, the farthest car ahead on the lane that counts
constexpr float kLaneHalfWidth = 1.7f;   // m either side of the car's centre line where the player counts
constexpr float kPlayerAhead = 30;       // m, the farthest the player car counts ahead
constexpr float kTriggerSpeed = 1;       // m/s above which a player car right behind passes into the car
constexpr float kBrakeGain = 50;         // of the closing speed over the distance
constexpr float kBrakeBase = 0.5f;       // m/s², the least braking when an obstacle is near
constexpr float kCoast = 1;              // m/s², easing down to the wanted speed
constexpr float kBandWidth = 10;         // m/s of each acceleration band
constexpr float kPassNavSquared = 15;    // m², this near a lane point the car passes its nav
constexpr float kTurnRate = 2;           // of the way to the target rotation per second
constexpr float kSnapRayHeight = 5;      // m above the car that the ground-snap ray starts from
constexpr float kNormalRayHeight = 20;   // m above the car that the ground-normal ray starts from
constexpr float kGroundRayLength = 100;  // m
constexpr float kRideHeight = 0.02f;     // m above the ground hit
constexpr float kWheelsShown = 250;      // m, wheels are turned and drawn within this of the player
constexpr float kLightsFar = 250;        // m, the light sprites' reach while lit
constexpr float kKmhPerMs = 3.6f;

}  // namespace

void KorTrafficCar::FixedUpdate() {
  if (!valid || !road) return;
  float dt = world().time().deltaTime;
  if (++check_obtacle_skip >= 2) {
    check_obtacle_skip = 0;
    CheckObstacle();
  }
  UpdateSpeed(dt);
  Steer(dt);
  if (!valid) return;
  if (++move_skip > max_move_skip) {
    move_skip = 0;
    SnapToGround();
  }
  TurnWheels(dt);
  SwitchLights();
  FollowSpeedLimit(dt);
}

float KorTrafficCar::GroundDistance(glm::vec3 point) const {
  return talvyn::GroundDistance(transform().position(), point);
}

void KorTrafficCar::CheckObstacle() {
  ExamineNextCar();
  if (NearestCar) speedDiff2 = speed_ms - NearestCar->speed_ms;
  if (NearestCarTransform) NearestCarDistance = GroundDistance(NearestCarTransform->position());
  WatchPlayerAhead();
  if (!NearestCar) NearestCarDistance = kNoCar;
}

// One other car per check, round robin over every traffic car of the scene.
void KorTrafficCar::ExamineNextCar() {
  if (!AllVehicles) return;
  int count = AllVehicles->childCount();
  if (count == 0) return;
  if (++vc >= count) vc = 0;
  platform::Transform& examined = AllVehicles->child(vc);
  auto* other = examined.object().GetComponent<KorTrafficCar>();
  if (!other || other == this || !other->valid) return;
  if (other->navDirection != navDirection || other->lane != lane || other->id == id) return;
  float ahead = transform().InverseTransformPoint(examined.position()).z;
  if (ahead <= 0 || ahead >= kLookAhead) return;
  cur_dist = GroundDistance(examined.position());
  if (cur_dist < NearestCarDistance) {
    NearestCarDistance = cur_dist;
    NearestCarTransform = &examined;
    NearestCar = other;
  } else {
    NearestCar.reset();
  }
}

// The player car counts when it is ahead in this car's lane; right behind, it meets a trigger instead of a
// solid body, so that running into the car's back pushes it along.
void KorTrafficCar::WatchPlayerAhead() {
  speedDiff = speedDiff2;
  NearestObtacleDistance = NearestCarDistance;
  if (!PlayerTransform) return;
  glm::vec3 local = transform().InverseTransformPoint(PlayerTransform->position());
  bool in_lane = std::abs(local.x) < kLaneHalfWidth;
  if (in_lane && local.z > 0 && local.z < kPlayerAhead) {
    auto* body = PlayerTransform->root().object().GetComponent<platform::Rigidbody>();
    float player_speed = body ? glm::dot(body->velocity(), transform().forward()) : 0;
    speedDiff1 = speed_ms - player_speed;
    NearestObtacleDistance = std::min(pcar_distance, NearestCarDistance);
    speedDiff = std::max(speedDiff2, speedDiff1);
  }
  bool trigger = in_lane && local.z < 0 && speed_ms > kTriggerSpeed;
  if (col && col->isTrigger() != trigger) col->SetIsTrigger(trigger);
}

void KorTrafficCar::UpdateSpeed(float dt) {
  if (NearestObtacleDistance < speedDiff + borzota) {
    float brake = std::abs(speedDiff * kBrakeGain / std::abs(NearestObtacleDistance + 0.1f)) + kBrakeBase;
    speed_ms = std::max(0.f, speed_ms - brake * dt);
  } else if (favorite_speed_ms < speed_ms) {
    speed_ms = std::max(0.f, speed_ms - kCoast * dt);
  } else if (favorite_speed_ms > speed_ms) {
    auto band = static_cast<std::size_t>(speed_ms / kBandWidth);
    speed_ms += (band < accelValues.size() ? accelValues[band] : 0) * dt;
  }
}

void KorTrafficCar::Steer(float dt) {
  const auto& next = road->ENavs[static_cast<std::size_t>(nextNav)];
  if (!next || lane >= static_cast<int>(next->lanes.size()) || !next->lanes[static_cast<std::size_t>(lane)]) {
    DestroyCar();
    return;
  }
  glm::vec3 target = next->lanes[static_cast<std::size_t>(lane)]->position();
  glm::vec3 position = transform().position();
  glm::vec3 to_target = target - position;
  if (glm::dot(to_target, to_target) < kPassNavSquared) {
    nav += navDirection;
    nextNav = nav + navDirection;
    if (nextNav < 0 || nextNav >= road->NavCount()) DestroyCar();
    return;
  }
  glm::quat rotation = transform().rotation();
  curAngle = glm::dot(glm::cross(transform().forward(), to_target), transform().up());
  float blend = std::clamp(kTurnRate * dt, 0.f, 1.f);
  rotation = platform::Nlerp(rotation, platform::LookRotation(to_target), blend);
  platform::RaycastHit hit;
  glm::vec3 above = position + glm::vec3(0, kNormalRayHeight, 0);
  if (world().physics().Raycast(above, glm::vec3(0, -1, 0), hit, kGroundRayLength, TerrainLayerMask)) {
    glm::quat level = platform::FromToRotation(rotation * glm::vec3(0, 1, 0), hit.normal) * rotation;
    rotation = platform::Nlerp(rotation, level, blend);
  }
  transform().SetRotation(rotation);
}

void KorTrafficCar::SnapToGround() {
  platform::RaycastHit hit;
  glm::vec3 position = transform().position();
  glm::vec3 above = position + glm::vec3(0, kSnapRayHeight, 0);
  if (!world().physics().Raycast(above, glm::vec3(0, -1, 0), hit, kGroundRayLength, TerrainLayerMask)) return;
  position.y = hit.point.y + kRideHeight;
  transform().SetPosition(position);
}

void KorTrafficCar::TurnWheels(float dt) {
  bool near = pcar_distance < kWheelsShown;
  if (near != wheel_shown) {
    wheel_shown = near;
    for (const auto& wheel : wheels) {
      if (!wheel) continue;
      for (auto* renderer : wheel->object().GetComponentsInChildren<platform::MeshRenderer>(true)) {
        renderer->SetEnabled(near);
      }
    }
  }
  if (!near || wheel_circle_length <= 0) return;
  float degrees = speed_ms * 180 / wheel_circle_length * dt;
  for (const auto& wheel : wheels) {
    if (wheel) wheel->Rotate(platform::AngleAxis(degrees, glm::vec3(1, 0, 0)));
  }
}

// Lights go on at night and off by day; a light without a sprite is shown or hidden whole.
void KorTrafficCar::SwitchLights() {
  bool night = sky && sky->isNight;
  if (night == SetNight) return;
  SetNight = night;
  for (const auto& light : lights) {
    if (!light) continue;
    if (auto* sprite = light->object().GetComponent<LightSprite>()) {
      sprite->SetFar(night ? kLightsFar : 0);
    } else {
      light->object().SetActive(night);
    }
  }
}

// The random wanted speed only shapes the first seconds: it eases towards the top speed or the limit.
void KorTrafficCar::FollowSpeedLimit(float dt) {
  const auto& next = road->ENavs[static_cast<std::size_t>(nextNav)];
  float limit = next ? next->Speed_Limit / kKmhPerMs : max_speed_ms;
  float wanted = std::min(max_speed_ms, limit);
  favorite_speed_ms += (wanted - favorite_speed_ms) * std::clamp(dt, 0.f, 1.f);
}

}  // namespace talvyn
