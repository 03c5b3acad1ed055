// The driver on foot's frame: what he senses, the state he is in, which foot carries him, and how the camera
// will follow him.

#include "vehicle/onfoot/racer_controller.h"

#include <algorithm>
#include <string>

#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

using State = RacerController::AnimationState;

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kTurnRate = 1000;                           // degrees per unit of turn input per second
constexpr float kWalkInput = 0.003f;                        // forward input above which he walks
constexpr float kRunInput = 0.05f;                          // and above which he runs
constexpr float kLandFootReach = 0.16f;                     // m, a foot nearer the floor than this stands
constexpr float kObstacleReach = 0.8f;                      // m ahead that stops him
constexpr float kObstacleLow = 0.5f, kObstacleHigh = 1.0f;  // m above the root, the two rays
constexpr float kDeepAhead = 1.5f;                          // m of water one metre ahead that he dives or swims into
constexpr float kDryEdge = 0.1f;                            // m of water under him at most where a dive starts
constexpr float kSwimDepth = 1.4f;                          // m of water under him where walking turns to swimming
constexpr float kStandDepth = 1.3f;                         // m of water under him where floating turns to standing
constexpr float kDiveDelay = 0.4f;                          // s into a dive before the jump
constexpr float kSwimObstacle = 1;                          // m ahead of the spine that stops a swim
constexpr float kSwimSpeed = 1.3f;                          // m/s

}  // namespace

// --- Set-up ---

void RacerController::Awake() { FindBody(); }

void RacerController::Start() {
  addSpeed = glm::vec3(0);
  physicsObject = world().Find("TalvynPhysics");
  if (WorldWaterQuery* query = Physics()) query->Init();
  tr = transform();
  camera_height_ = transform().position().y + 2;
  camera_look_at_ = transform().position() + 3.0f * transform().forward() + kUp;
  interactLM = world().physics().GetMask({"Terrain", "Default", "Player", "Traffic", "Road"});
}

void RacerController::FindBody() {
  tr = transform();
  if (!anim) anim = object().GetComponent<platform::Animator>();
  if (anim) anim->SetApplyRootMotion(false);  // the feet carry him on land; the climb takes the travel itself
  std::size_t found = 0;
  for (RacerFoot* foot : object().GetComponentsInChildren<RacerFoot>(true)) {
    if (found < foots.size()) foots[found++] = foot;
  }
}

void RacerController::SetHead(platform::Transform& top, platform::Transform& bottom) {
  head_top_ = top;
  head_bottom_ = bottom;
}

WorldWaterQuery* RacerController::Physics() {
  physics = physicsObject ? physicsObject->GetComponent<WorldWaterQuery>() : nullptr;
  return physics;
}

float RacerController::Now() const { return static_cast<float>(world().time().time); }
float RacerController::FrameTime() const { return world().time().deltaTime; }

void RacerController::SetCar(platform::Transform& carTransform) { car = carTransform; }

void RacerController::UpdateNetShadow(bool shadow) {
  netshadow = shadow;
  for (RacerFoot* foot : foots) {
    if (foot) foot->SetNetShadow(shadow);
  }
}

void RacerController::UpdateAllPaints(platform::Transform& carTransform) {
  // Another player's driver never reads the store: his suit is whatever his car says its owner wears.
  const std::string& name = object().name();
  platform::log::Info("{}.<color=green>UpdateAllPaints.1</color>", name);
  const auto* suit = carTransform.object().GetComponent<NetworkedDriverSuit>();
  if (!suit) return;
  platform::log::Info("{}.UpdateAllPaints.2", name);
  const int repainted = suit->PaintDriverSuit(object());
  if (repainted == 0) return;
  platform::log::Info("{}.UpdateAllPaints.3", name);
  for (int part = 0; part < repainted; ++part) platform::log::Info("{}.UpdateAllPaints.4", name);
}

// --- States ---

void RacerController::ChangeAnimationState(AnimationState next) {
  if (next == mode) return;
  mode = next;
  modeChangeTime = Now();
  if (anim) anim->SetInteger(kStateParameter, static_cast<int>(next));
  switch (next) {
    case State::Stand:
      hang_on_hands = false;
      break;
    case State::Float:
      get_grab_pos = false;
      break;
    case State::Freestyle:
      want_jump_in = false;
      break;
    default:
      break;
  }
}

State RacerController::FootModeFromDY() const {
  if (dy > kRunInput) return can_run ? State::Run : can_walk ? State::Walk : State::Stand;
  if (dy > kWalkInput) return State::Walk;
  return State::Stand;
}

State RacerController::RotationModeFromDX() const {
  if (dx < 0) return State::Left;
  if (dx > 0) return State::Right;
  return State::Stand;
}

State RacerController::FloatModeFromDY() const { return dy > kWalkInput ? State::Freestyle : State::Float; }

float RacerController::modeTime() const { return Now() - modeChangeTime; }

bool RacerController::IsState(std::string_view name) const { return anim && anim->IsState(name); }

bool RacerController::IsStateTime(std::string_view name, float normalizedTime) const {
  return IsState(name) && anim->normalizedTime() >= normalizedTime;
}

void RacerController::SetState(std::string_view name, float normalizedTime) {
  if (anim) anim->Play(name, normalizedTime);
}

// --- The frame ---

void RacerController::Update() {
  if (netshadow) return;
  Sense();
  no_physic = std::max(no_physic - FrameTime(), 0.0f);
  if (mode == State::fmGrab) {
    UpdateGrab();
  } else {
    Turn();
    switch (mode) {
      case State::Dive:
        UpdateDive();
        break;
      case State::Float:
        UpdateFloat();
        break;
      case State::Freestyle:
        UpdateFreestyle();
        break;
      case State::fmGrab:
      case State::fmFall:
        break;
      default:
        UpdateLand();
        break;
    }
  }
  my_height = min_body_point - floor_height;
  ChooseSupportFoot();
  CheckSlope();
  ApplyForces(transform());
}

void RacerController::Turn() {
  if (!cant_rotate) transform().Rotate(glm::vec3(0, dx * kTurnRate * FrameTime(), 0));
}

void RacerController::UpdateLand() {
  if ((can_run || can_walk) && !obstacle_ahead) ChangeAnimationState(FootModeFromDY());
  if (mode == State::Stand) ChangeAnimationState(RotationModeFromDX());
  footIKHeight = kLandFootReach;
  platform::Transform& root = transform();
  root.SetEulerAngles(glm::vec3(0, root.eulerAngles().y, 0));

  platform::Physics& rays = world().physics();
  const glm::vec3 at = root.position();
  obstacle_ahead = rays.Raycast(at + kUp * kObstacleLow, root.forward(), kObstacleReach, interactLM) ||
                   rays.Raycast(at + kUp * kObstacleHigh, root.forward(), kObstacleReach, interactLM);
  if (obstacle_ahead) {
    ChangeAnimationState(State::Stand);
  } else if (water_depth_1m_ahead > kDeepAhead) {
    if (water_depth < kDryEdge) {
      cant_rotate = true;
      ChangeAnimationState(State::Dive);
    } else if (water_depth > kSwimDepth) {
      ChangeAnimationState(State::Freestyle);
    }
  }
}

void RacerController::UpdateDive() {
  footIKHeight = kLandFootReach;
  if (head_bottom_ && head_bottom_->position().y < water_height) {
    cant_rotate = false;
    platform::log::Info("Dive to Freestyle");
    ChangeAnimationState(State::Freestyle);
  }
  if (modeTime() > kDiveDelay) {
    cant_rotate = true;
    JumpingForDive(kDiveDelay);
  }
}

void RacerController::UpdateFloat() {
  ChangeAnimationState(FloatModeFromDY());
  GrabIfWant();
  if (my_height < 0 || water_depth < kStandDepth) ChangeAnimationState(State::Stand);
}

void RacerController::UpdateFreestyle() {
  ChangeAnimationState(FloatModeFromDY());
  if (my_height < 0) ChangeAnimationState(State::Stand);
  if (isObstacleAhead(kSwimObstacle)) ChangeAnimationState(State::Float);
  if (CanJumpOutWater()) {
    hangPos = glm::vec3(0);
    want_jump_in = true;
    ChangeAnimationState(State::Float);
  } else {
    addSpeed = transform().forward() * kSwimSpeed * FrameTime();
  }
}

void RacerController::ChooseSupportFoot() {
  RacerFoot* first = foots[0];
  RacerFoot* second = foots[1];
  const bool none = mode == State::Freestyle || mode == State::fmGrab;
  if (!first || !second) {
    if (first) first->SetSupportFoot(!none);
    if (second) second->SetSupportFoot(!none);
    return;
  }
  const bool firstLower = first->SoleHeight() < second->SoleHeight();
  first->SetSupportFoot(!none && firstLower);
  second->SetSupportFoot(!none && !firstLower);
}

void RacerController::PrepareCamera() {
  if (!head_bottom_) return;
  const float k = std::clamp(FrameTime(), 0.0f, 1.0f);
  const glm::vec3 head = head_bottom_->position();
  camera_height_ += (head.y + 1 - camera_height_) * k;
  glm::vec3 ahead = speed;
  switch (mode) {
    case State::Walk:
      ahead = transform().forward() * 2.0f;
      break;
    case State::Run:
      ahead = transform().forward() * 5.0f;
      break;
    case State::Stand:
    case State::Right:
    case State::Left:
      ahead = transform().forward() * 0.5f;
      break;
    default:
      break;
  }
  camera_look_at_ += (head + ahead - camera_look_at_) * k;
}

// --- Moves asked for by the feet ---

void RacerController::MoveByFoot(glm::vec3 localMove) {
  switch (mode) {
    case State::Float:
      return;
    case State::Dive:
    case State::Freestyle:
    case State::fmGrab:
      foot_move = transform().TransformVector(localMove);
      return;
    default:
      // On land he never steps backward: the animation's stride only carries him forward.
      foot_move = localMove.z > 0 ? transform().TransformVector(localMove) : glm::vec3(0);
      return;
  }
}

void RacerController::RotateByFoot(glm::vec3 degrees) {
  if (!cant_rotate) transform().Rotate(degrees);
}

}  // namespace talvyn
