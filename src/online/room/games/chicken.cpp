#include "online/room/games/chicken.h"

#include <algorithm>

#include "online/room/games/room_car_at.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr float kEyeHeight = 0.2f;         // m above its feet at which the chicken looks ahead
constexpr float kLookAhead = 100;          // m it looks
constexpr float kFreeWay = 1;              // m: nearer than this it turns instead of stepping or jumping
constexpr float kBlocked = 0.6f;           // m: nearer than this it cannot go on ahead
constexpr float kOnGround = 0.1f;          // m: below this height it may take a step
constexpr float kJumpSpeed = 1;            // m/s upwards a jump adds
constexpr float kStepSpeed = 0.2f;         // m/s ahead a step adds
constexpr float kTopSpeed = 3;             // m/s along the ground, a hen's sprint
constexpr float kDrag = 0.05f;             // m/s² it loses along its facing
constexpr float kGravity = 0.981f;         // m/s²: a chicken's jump is slow and high
constexpr float kFloorRayStart = 8000;     // m above the chicken the ground ray starts
constexpr float kFloorRayLength = 12000;   // m
constexpr float kShadowFollow = 5;         // 1/s: how fast a shadow closes on the master's position
constexpr float kShadowRunsAbove = 0.05f;  // m of ground height above which a shadow shows its plain run
constexpr int kMostStars = 50;             // a catch pays below this
constexpr int kFullTurn = 360;             // degrees; a turn is a whole number of them below this

}  // namespace

int ChickenAward(float since_last_hit, platform::Random& random) {
  const int seconds = platform::RoundToInt(since_last_hit);  // halves to even
  const int cap = std::min(seconds, kMostStars);
  return cap <= 1 ? 1 : random.Range(1, cap);
}

float Chicken::Now() const { return static_cast<float>(world().time().time); }

void Chicken::Awake() {
  if (!tr) tr = &transform();
  FindNetworkManager();
}

void Chicken::FindNetworkManager() {
  networkManager = dynamic_cast<platform::Component*>(world().Find<RoomClockHost>(TalvynNetworkManager::kObjectName));
}

void Chicken::Start() {
  if (!anim) anim = object().GetComponentInChildren<platform::Animator>(true);
  interactLM = world().physics().GetMask({"Terrain", "Default", "Player", "Traffic", "Road"});
}

void Chicken::Update() {
  switch (mode) {
    case ChickenMode::OnlineMaster:
      Run();
      ApplyForces();
      if (Now() - last_sendPos_time > SENDPOS_INTERVAL) {
        SendPositionToShadows();
        last_sendPos_time = Now();
      }
      break;
    case ChickenMode::OnlineShadow:
      floor_height = GetFloorHeight(tr->position());
      Play(floor_height > kShadowRunsAbove ? kRunClip : kAngryClip);
      break;
    case ChickenMode::Offline:
      Run();
      ApplyForces();
      break;
  }
}

// --- Decisions ---

void Chicken::Run() {
  const glm::vec3 at = tr->position();
  const glm::vec3 ahead = tr->forward();
  platform::RaycastHit hit;
  obstacle_distance = world().physics().Raycast(at + glm::vec3(0, kEyeHeight, 0), ahead, hit, kLookAhead, interactLM)
                          ? glm::distance(at, hit.point)
                          : kNoObstacle;
  const bool way_free = obstacle_distance > kFreeWay;
  if (Now() - last_jumping_time > JUMPING_TIME_INTERVAL) way_free ? JumpAhead() : RotateRandom();
  // A turn restarts neither clock, so a blocked chicken turns again each frame until its way is free.
  if (Now() - last_step_time > STEP_TIME_INTERVAL && altitude < kOnGround) way_free ? StepAhead() : RotateRandom();
}

void Chicken::JumpAhead() {
  platform::log::Trace("Chicken{}JumpAhead", id);
  last_jumping_time = Now();
  speed += glm::vec3(0, kJumpSpeed, 0);
  Play(kAngryClip);
}

void Chicken::StepAhead() {
  platform::log::Trace("Chicken{}StepAhead", id);
  last_step_time = Now();
  speed += tr->forward() * kStepSpeed;
  // Each step adds to the last, and only a turn takes the speed away: on open ground a hen would run ever
  // faster, out of reach and off the map. A running hen goes no faster than this.
  const float ground_speed = glm::length(glm::vec2(speed.x, speed.z));
  if (ground_speed > kTopSpeed) {
    speed.x *= kTopSpeed / ground_speed;
    speed.z *= kTopSpeed / ground_speed;
  }
  if (altitude < kOnGround) Play(kRunClip);
}

void Chicken::RotateRandom() {
  speed.x = 0;
  speed.z = 0;
  const int degrees = world().random().Range(0, kFullTurn);
  tr->Rotate(platform::AngleAxis(static_cast<float>(degrees), {0, 1, 0}));
}

// --- Motion ---

void Chicken::StepOver() { speed -= tr->forward() * kDrag * world().time().deltaTime; }

void Chicken::ApplyForces() {
  const float dt = world().time().deltaTime;
  StepOver();
  const glm::vec3 at = tr->position();
  floor_height = GetFloorHeight(at);
  altitude = at.y - floor_height;
  if (altitude > 0) speed -= glm::vec3(0, kGravity * dt, 0);
  if (altitude < 0) tr->SetPosition({at.x, floor_height, at.z});
  glm::vec3 move = speed * dt;
  if (obstacle_distance < kBlocked) move = {0, move.y, 0};
  tr->SetPosition(tr->position() + move);
}

float Chicken::GetFloorHeight(glm::vec3 point) {
  platform::RaycastHit hit;
  const glm::vec3 from = point + glm::vec3(0, kFloorRayStart, 0);
  if (!world().physics().Raycast(from, {0, -1, 0}, hit, kFloorRayLength, interactLM)) return kNoFloor;
  return hit.point.y;
}

void Chicken::SendPositionToShadows() {
  // The room's copy of the map may stand before the room does.
  if (!networkManager) FindNetworkManager();
  auto* room = dynamic_cast<RoomClockHost*>(networkManager.get());
  if (!room) return;
  const glm::vec3 at = tr->position();
  room->SendChickenPosition(id, at.x, at.y, at.z, tr->eulerAngles().y);
}

void Chicken::LerpTo(glm::vec3 forward, glm::vec3 position, float /*y_rotation*/) {
  // The way it goes, not the master's heading, so that a shadow never runs sideways; standing still it keeps
  // the facing it had.
  if (platform::Normalized(forward) != glm::vec3(0)) tr->SetRotation(platform::LookRotation(forward));
  const float t = platform::Clamp(kShadowFollow * world().time().deltaTime, 0.0f, 1.0f);
  tr->SetPosition(platform::Lerp(tr->position(), position, t));
}

void Chicken::Play(const char* clip) {
  if (anim) anim->Play(clip);
}

// --- Catching ---

bool Chicken::SameTouch(platform::Object& car) {
  const double step = world().time().fixedTime;
  const bool same = step == touch_step_ && touch_car_.get() == &car;
  touch_step_ = step;
  touch_car_ = &car;
  return same;
}

void Chicken::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  platform::log::Info("Chicken{} hit by {}", id, other.object().name());
  const RoomCarAt car = CarOfCollider(other);
  if (!car.car || !car.local || SameTouch(*car.root)) return;
  const int award = ChickenAward(Now() - last_hit_time, world().random());
  last_hit_time = Now();
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  if (auto* race = level ? dynamic_cast<RoomRace*>(level->race.get()) : nullptr) {
    race->CompleteChicken(id, award);
  }
}

}  // namespace talvyn
