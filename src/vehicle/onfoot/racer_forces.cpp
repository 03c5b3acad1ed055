// The physical side of the driver on foot: floor and water around his head, the vertical forces that make
// him fall on land and float in water, the floor he may not sink through, the dive jump and the push of
// steep ground. Forces act as velocities: each step's displacement is worked out afresh, nothing builds up.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/onfoot/racer_controller.h"

namespace talvyn {

namespace {

using State = RacerController::AnimationState;

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kGravity = 9.8f;                 // m/s², taken as a sinking speed per share of weight
constexpr float kWeightRise = 15;                // 1/m: a point weighs fully 1/15 m above the surface
constexpr float kBuoyancyFollow = 0.5f;          // of the way to the new buoyancy, per step
constexpr float kFloorRayStart = 8000;           // m above the point
constexpr float kFloorRayLength = 12000;         // m
constexpr float kSlopeProbeRise = 1.8f;          // m above the root
constexpr float kSlopeProbeLength = 100;         // m
constexpr float kSteepSlope = 75;                // degrees beyond which the ground pushes him away
constexpr float kSlopeFree = 35;                 // degrees up to which a slope costs nothing
constexpr float kDiveForward = 4, kDiveUp = 11;  // m/s at the start of the jump
constexpr float kDiveForwardFade = 0.35f;        // 1/s
constexpr float kDiveUpFade = 0.6f;              // 1/s

// The share of the body each point stands for. They add up to 0.976.
constexpr float kHeadShare = 0.08f, kSpineShare = 0.26f, kFootShare = 0.166f, kHandShare = 0.062f, kNeckShare = 0.06f,
                kHipsShare = 0.12f;

template <class Term>
float SumOverBody(const RacerController& rc, Term term) {
  float sum = 0;
  if (rc.head_top() && rc.head_bottom()) sum += term(kHeadShare, rc.head_pos().y);
  const std::array<std::pair<const platform::Handle<platform::Transform>*, float>, 7> points{{
      {&rc.spine, kSpineShare},
      {&rc.foot1, kFootShare},
      {&rc.foot2, kFootShare},
      {&rc.r_hand, kHandShare},
      {&rc.l_hand, kHandShare},
      {&rc.neck, kNeckShare},
      {&rc.hips, kHipsShare},
  }};
  for (const auto& [point, share] : points) {
    if (*point) sum += term(share, (*point)->position().y);
  }
  return sum;
}

float HeightOf(const platform::Handle<platform::Transform>& point, float otherwise) {
  return point ? point->position().y : otherwise;
}

}  // namespace

// --- Body points ---

float RacerController::MinBodyPoint() const {
  float lowest = transform().position().y;
  bool any = false;
  for (const auto* point : {&foot1, &foot2, &spine, &neck}) {
    if (!*point) continue;
    const float y = (*point)->position().y;
    lowest = any ? std::min(lowest, y) : y;
    any = true;
  }
  return lowest;
}

glm::vec3 RacerController::head_pos() const {
  if (!head_top_ || !head_bottom_) return transform().position();
  return (head_top_->position() + head_bottom_->position()) * 0.5f;
}

glm::vec3 RacerController::handsMiddlPos() const {
  if (!r_hand || !l_hand) return transform().position();
  return (r_hand->position() + l_hand->position()) * 0.5f;
}

glm::vec3 RacerController::FreestyleSwimDirection() const {
  if (!neck || !hips) return transform().forward();
  return neck->position() - hips->position();
}

// --- Sensing ---

void RacerController::Sense() {
  min_body_point = MinBodyPoint();
  const glm::vec3 head = head_bottom_ ? head_bottom_->position() : transform().position();
  if (WorldWaterQuery* query = Physics()) {
    aroundInfo = query->WhatAround(head);
    aroundInfo1m = query->WhatAround(head + transform().forward() + kUp);
  } else {
    aroundInfo = aroundInfo1m = WhatAroundInfo(false, 0, kNothingBelow);
  }
  floor_height = aroundInfo.floorHeight;
  water_height = aroundInfo.waterHeight;
  water_depth = aroundInfo.waterDepth;
  water_depth_1m_ahead = aroundInfo1m.waterDepth;
}

float RacerController::GetFloorHeight(glm::vec3 point) {
  platform::RaycastHit hit;
  if (world().physics().Raycast(point + kUp * kFloorRayStart, -kUp, hit, kFloorRayLength, interactLM)) {
    return hit.point.y;
  }
  return kNothingBelow;
}

bool RacerController::isObstacleAhead(float distance) {
  const glm::vec3 from = spine ? spine->position() : transform().position();
  return world().physics().Raycast(from, transform().forward(), distance, interactLM);
}

// --- Forces ---

float RacerController::ArchimedForceComponent(float share, float height) const {
  return share * std::clamp(water_height - height, 0.0f, 1.0f);
}

float RacerController::WaterNormalForceComponent(float share, float height) const {
  return share * std::clamp(kWeightRise * (height - water_height), 0.0f, 1.0f);
}

glm::vec3 RacerController::CalcArchimedForce() const {
  return kUp * SumOverBody(*this, [this](float share, float y) { return ArchimedForceComponent(share, y); });
}

glm::vec3 RacerController::CalcGravityForce() const {
  return -kUp * kGravity *
         SumOverBody(*this, [this](float share, float y) { return WaterNormalForceComponent(share, y); });
}

void RacerController::ApplyForces(platform::Transform& root) {
  if (mode == State::fmGrab) return;
  can_run = HeightOf(hips, root.position().y) > water_height;
  can_walk = HeightOf(neck, root.position().y) > water_height;
  if (mode == State::Run && !can_run) ChangeAnimationState(State::Stand);
  if (no_physic == 0) {
    archimed_force += (CalcArchimedForce() - archimed_force) * kBuoyancyFollow;
    gravity_force = CalcGravityForce();
    normal_force = CalcNormalForce();  // the floor acts through the clamp below
    speed = (normal_force + archimed_force + gravity_force) * FrameTime() + addSpeed;
    glm::vec3 at = root.position() + speed + foot_move;
    if (mode != State::Freestyle) at.y = std::max(at.y, floor_height);
    root.SetPosition(at);
  }
  PrepareCamera();
  foot_move = glm::vec3(0);
  addSpeed = glm::vec3(0);
}

void RacerController::JumpingForDive(float startDelay) {
  const float s = std::max(modeTime() - startDelay, 0.0f);
  const float forward = kDiveForward - kDiveForward * std::min(kDiveForwardFade * s, 1.0f);
  const float up = kDiveUp - kDiveUp * std::min(kDiveUpFade * s, 1.0f);
  addSpeed = (transform().forward() * forward + kUp * up) * FrameTime();
}

// --- Slopes ---

glm::vec3 RacerController::NormalToGround(glm::vec3 point) {
  platform::RaycastHit hit;
  if (world().physics().Raycast(point, -kUp, hit, kSlopeProbeLength)) return hit.normal;
  return glm::vec3(0);
}

void RacerController::CheckSlope() {
  const glm::vec3 normal = NormalToGround(transform().position() + kUp * kSlopeProbeRise);
  const float length = glm::length(normal);
  slopeAngle = length > 0 ? glm::degrees(std::acos(std::clamp(normal.y / length, -1.0f, 1.0f))) : 0;
  if (slopeAngle > kSteepSlope) transform().Translate(VectorX0Z(normal) * FrameTime(), platform::Space::kWorld);
}

float RacerController::CosSlope() const {
  return slopeAngle > kSlopeFree ? std::cos(glm::radians(slopeAngle - kSlopeFree)) : 1;
}

}  // namespace talvyn
