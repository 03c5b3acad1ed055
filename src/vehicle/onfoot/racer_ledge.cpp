// Climbing out of the water: the test for a ledge within reach, where the hands will hold it, and the hang
// and climb that follow the climbing animation's time.

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/onfoot/racer_controller.h"

namespace talvyn {

namespace {

using State = RacerController::AnimationState;

constexpr glm::vec3 kUp{0, 1, 0};
constexpr std::string_view kClimbState = "VerticalLedgeGrab";
constexpr float kMaxLedgeAboveNeck = 1;  // m
constexpr float kLedgeReach = 3;         // m from the spine that a wall is looked for
constexpr float kBehindFace = 0.3f;      // m behind the wall's face where its top is measured
constexpr float kOffFace = 0.06f;        // m in front of the face where the hands hold
constexpr float kAboveTop = 0.05f;       // m above the top
constexpr float kFaceWallRate = 6;       // 1/s, how fast he turns to the wall while hanging
// Normalised times of the climbing animation: the hands take the ledge, the step onto it, the end.
constexpr float kHandsHold = 0.24f, kStepFrom = 0.81f, kStepTo = 0.87f, kClimbEnd = 0.99f;
constexpr float kStepSpeed = 0.8f;           // m/s onto the ledge
constexpr float kNoForcesAfterClimb = 0.2f;  // s
constexpr float kPutDownRise = 2.5f;         // m

bool IsZero(glm::vec3 v) { return v == glm::vec3(0); }

}  // namespace

bool RacerController::CanJumpOutWater() const {
  if (!neck) return false;
  const float above = aroundInfo1m.floorHeight - neck->position().y;
  return above > 0 && above < kMaxLedgeAboveNeck;
}

glm::vec3 RacerController::GetCornerPosForHang() {
  const glm::vec3 from = spine ? spine->position() : transform().position();
  platform::RaycastHit hit;
  if (!world().physics().Raycast(from, glm::normalize(transform().forward()), hit, kLedgeReach, interactLM)) {
    platform::log::Info("позиция для подъема не найдена");
    return glm::vec3(0);
  }
  const glm::vec3 n = hit.normal;
  hang_plane_normal = glm::vec3(n.x, 0, n.z);
  const float top = GetFloorHeight(hit.point - hang_plane_normal * kBehindFace);
  return {hit.point.x + n.x * kOffFace, top + kAboveTop, hit.point.z + n.z * kOffFace};
}

void RacerController::GrabIfWant() {
  if (!want_jump_in || !CanJumpOutWater()) return;
  if (!get_grab_pos) {
    hangPos = GetCornerPosForHang();
    if (IsZero(hangPos)) {
      want_jump_in = false;
      get_grab_pos = false;
      return;
    }
    get_grab_pos = true;
  }
  platform::log::Info("SetGrabMode");
  ChangeAnimationState(State::fmGrab);
}

void RacerController::UpdateGrab() {
  platform::log::Info("Update.fmGrab");
  get_grab_pos = false;
  platform::Transform& root = transform();
  if (anim) root.SetPosition(root.position() + anim->deltaPosition());
  const float n = anim ? anim->normalizedTime() : 0;

  if (hang_on_hands) {
    platform::log::Info("hang_on_hands=true");
    if (IsZero(hangPos)) {
      platform::log::Info("Try exit from grab");
      want_jump_in = false;
      ChangeAnimationState(State::Float);
      return;
    }
    const float k = std::clamp(kFaceWallRate * FrameTime(), 0.0f, 1.0f);
    const glm::vec3 forward = root.forward() + (-hang_plane_normal - root.forward()) * k;
    if (glm::dot(forward, forward) > 0) root.SetRotation(platform::LookRotation(forward, kUp));
  } else {
    platform::log::Info("AnimationState.fmGrab, hang_on_hands=false");
    if (IsState(kClimbState)) {
      platform::log::Info("AnimationState.fmGrab, hang_on_hands=false, animation = VerticalLedgeGrab");
      if (IsZero(hangPos)) {
        want_jump_in = false;
        ChangeAnimationState(State::Float);
      } else if (n < kHandsHold) {
        PinHandsToLedge();
      } else {
        hang_on_hands = true;
        root.SetPosition(root.position() + hangPos - handsMiddlPos());
      }
    }
  }

  platform::log::Info("ntime={}", n);
  if (!IsState(kClimbState)) return;
  platform::log::Info("AnimationState.fmGrab, animation = VerticalLedgeGrab");
  if (n > kStepFrom && n < kStepTo) root.SetPosition(root.position() + root.forward() * kStepSpeed * FrameTime());
  if (n > kClimbEnd) FinishClimb();
}

void RacerController::PinHandsToLedge() {
  const glm::vec3 hands = handsMiddlPos();
  if (hands.y > hangPos.y) transform().SetPosition(transform().position() + hangPos - hands);
}

void RacerController::FinishClimb() {
  no_physic = kNoForcesAfterClimb;
  if (anim) anim->Play("Stand");
  transform().SetPosition(transform().position() + kUp * kPutDownRise);
  for (RacerFoot* foot : foots) {
    if (foot) foot->ResetDeltaPos();
  }
  ChangeAnimationState(State::Stand);
}

}  // namespace talvyn
