#include "world/traffic/older_lane_car.h"

#include <algorithm>

#include "platform/app/unheld_assets.h"
#include "platform/audio/audio_source.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/traffic_player.h"

namespace talvyn {
namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kHalfTurnFactor = 3.14f;  // times half the wheel's height: half its circumference
constexpr float kRayHeight = 1;           // m above the car that the forward ray starts from
constexpr float kRayPerSpeed = 3;         // s of travel the forward ray looks ahead
constexpr float kRayBase = 5;             // m the forward ray reaches at standstill
constexpr float kEaseOff = 5;             // m/s², above the top speed
constexpr float kBrake = 45;              // m/s², for an obstacle ahead
constexpr float kPickUp = 5;              // m/s², back up to the starting speed
constexpr float kHornChance = 9;          // of 10: a draw above this sounds the horn
constexpr float kWheelsShown = 150;       // m of z distance to the player within which the wheels are drawn
constexpr float kLeftBehind = 100;        // m the player car may get ahead before the car goes
constexpr float kFarAhead = 600;          // m ahead of the player car beyond which the car goes
constexpr float kLowest = -0.1f;          // m, a car that sinks below this is put back at 0

}  // namespace

void Vehicle::Init() {
  auto& physics = world().physics();
  // The ray looks for cars: the traffic's and the player's.
  lm = platform::LayerBit(KorRoad::kTrafficLayer) | physics.GetMask({"Player"});
  min_speed /= kKmhPerMs;
  max_speed /= kKmhPerMs;
  speed = startspeed = world().random().Range(min_speed, max_speed);
  tr = &transform();
  if (auto* body = GetComponent<platform::Rigidbody>()) body->SetVelocity(transform().forward() * speed);
  if (!wheels.empty() && wheels[0]) {
    if (auto* renderer = wheels[0]->object().GetComponent<platform::MeshRenderer>()) {
      wheel_circle_length = kHalfTurnFactor * renderer->bounds().extents.y;
    }
  }
  gc = FindLevelControl(world());
  sky = world().Find<Sky>("Sky");
  nightPrepared = !(sky && sky->isNight);
  started_ = true;
}

void Vehicle::FixedUpdate() {
  if (!started_) return;
  auto* body = GetComponent<platform::Rigidbody>();
  if (!body) return;
  float dt = world().time().deltaTime;
  speed = std::abs(body->velocity().z);
  LookAhead();
  UpdateSpeed(dt);
  body->SetVelocity(transform().forward() * speed);
  SwitchLights();
  TurnWheels(dt);
  LeaveRoad();
}

void Vehicle::LookAhead() {
  rl.origin = transform().position() + glm::vec3(0, kRayHeight, 0);
  rl.direction = transform().forward();
  obtacle = lm != 0 && world().physics().Raycast(rl.origin, rl.direction, speed * kRayPerSpeed + kRayBase, lm);
}

void Vehicle::UpdateSpeed(float dt) {
  if (speed > max_speed) speed -= kEaseOff * dt;
  if (obtacle) {
    if (speed > 0) speed = std::max(0.f, speed - kBrake * dt);
    auto* horn = GetComponent<platform::AudioSource>();
    if (signal && horn && !horn->isPlaying() && world().random().Range(0.f, 10.f) > kHornChance) horn->Play();
  } else if (speed < startspeed) {
    speed += kPickUp * dt;
  }
}

void Vehicle::SwitchLights() {
  bool night = sky && sky->isNight;
  if (night == nightPrepared) return;
  for (const auto& light : lights) {
    if (light) light->object().SetActive(night);
  }
  if (auto* renderer = GetComponent<platform::MeshRenderer>())
    renderer->material()->SetFloat("_EmissionLM", night ? 3 : 0);
  nightPrepared = night;
}

void Vehicle::TurnWheels(float dt) {
  bool near = pcar_distance < kWheelsShown;
  float degrees = wheel_circle_length > 0 ? speed * 180 / wheel_circle_length * dt : 0;
  for (const auto& wheel : wheels) {
    if (!wheel) continue;
    wheel->Rotate(platform::AngleAxis(degrees, glm::vec3(1, 0, 0)));
    if (auto* renderer = wheel->object().GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(near);
  }
}

// What a car is made of and nothing holds any more is let go: a pass along a road leaves no pile behind.
void Vehicle::ReleaseUnusedAssets() { platform::ForgetUnheldAssets(world().resources()); }

// Distances run along the world's z axis only: the car shares the player's carriageway.
void Vehicle::LeaveRoad() {
  platform::Transform* player = PlayerCarOf(gc);
  if (player) {
    pcar_distance = transform().position().z - player->position().z;
    if (pcar_distance < -kLeftBehind || pcar_distance > kFarAhead) {
      world().Destroy(object());
      ReleaseUnusedAssets();
      return;
    }
  }
  glm::vec3 position = transform().position();
  if (position.y < kLowest) {
    position.y = 0;
    transform().SetPosition(position);
  }
}

}  // namespace talvyn
