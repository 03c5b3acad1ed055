// A traffic car touched by the player car: the player car is pushed, and the traffic car stops for good with
// its hazard lights blinking.

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/sound/sound_controller.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn {
namespace {

constexpr float kPushShare = 0.05f;  // of the momentum exchange given to the player body as an impulse
constexpr float kRecoil = -0.0001f;  // of the momentum exchange that shifts the traffic car, m/s per N·s

}  // namespace

platform::Rigidbody* KorTrafficCar::PlayerBody(const platform::Collider& other) {
  if (!other.object().CompareTag(kPlayerTag)) return nullptr;
  return other.transform().root().object().GetComponent<platform::Rigidbody>();
}

// The two bodies' common velocity after a full plastic hit, weighed against the player car's momentum.
void KorTrafficCar::Push(platform::Rigidbody& player) {
  glm::vec3 traffic_velocity = transform().forward() * speed_ms;
  glm::vec3 player_velocity = player.velocity();
  float player_mass = player.mass();
  glm::vec3 exchange =
      (mass * traffic_velocity + player_mass * player_velocity) / (mass + player_mass) - player_mass * player_velocity;
  player.AddForce(kPushShare * exchange, platform::ForceMode::kImpulse);
  accel = kRecoil * exchange;
}

void KorTrafficCar::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.collider) return;
  platform::Rigidbody* player = PlayerBody(*collision.collider);
  if (!player) return;
  hasAccel = true;
  Push(*player);
}

void KorTrafficCar::OnCollisionExit(const platform::Collision& collision) {
  if (!collision.collider || !collision.collider->object().CompareTag(kPlayerTag)) return;
  hasAccel = false;
  max_speed_ms = 0;
  emergency = true;
}

void KorTrafficCar::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag(kPlayerTag)) return;
  hasAccel = true;
  emergency = true;
  max_speed_ms = 0;
  if (auto* sound = other.transform().root().object().GetComponent<SoundController>()) sound->PlayBackCrashSound();
}

void KorTrafficCar::OnTriggerStay(platform::Collider& other) {
  if (platform::Rigidbody* player = PlayerBody(other)) Push(*player);
}

void KorTrafficCar::OnTriggerExit(platform::Collider& other) {
  if (other.object().CompareTag(kPlayerTag)) hasAccel = false;
}

}  // namespace talvyn
