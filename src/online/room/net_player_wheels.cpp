// The networked car's frame: the owner packs its engine state into the state byte and sends its wheel poses
// (or its driver on foot) four times a second; every other copy reads the byte for its engine sound and its
// driver, and eases each wheel model from the previous received pose to the newest over one send interval.

#include <algorithm>
#include <cmath>

#include "online/room/byte_utils.h"
#include "online/room/net_player.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/onfoot/racer_controller.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kThrottleOn = 0.6f;          // throttle input above which the copies hear the engine pulling
constexpr int kLowBeam = 2;                  // light modes 2 and 3 have the head lights on
constexpr float kRpmFollow = 0.3f;           // share of the way a copy's engine speed moves to the sent one per frame
constexpr float kDriverFollow = 7;           // 1/s: how fast a copy's driver on foot closes on his sent pose
constexpr float kDriverSettle = 2;           // send intervals a driver who just got out stands before he follows
constexpr glm::quat kHalfTurnY{0, 0, 1, 0};  // w, x, y, z: 180 degrees about the vertical

bool IsZero(const glm::quat& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }

}  // namespace

void NetPlayer::Update() {
  UpdateFrameDisplacement();
  if (!online_game) return;
  if (netshadow) {
    CopyFrame();
  } else {
    OwnerFrame();
  }
}

void NetPlayer::UpdateFrameDisplacement() {
  const glm::vec3 at = transform().position();
  frame_displacement_ = at - last_position_;
  last_position_ = at;
}

// --- The owner ---

void NetPlayer::OwnerFrame() {
  if (dt && ac) {
    const bool lights = ac->lightMode >= kLowBeam;
    Networkbyte_state(ByteUtils::Codebyte(dt->rpm, dt->maxRPM, ac->throttleInput > kThrottleOn, lights, ac->racerOut));
  }
  if (world().time().time - wheels_update_last_time > WHEEL_UPDATE_INTERVAL) SendWheelPoses();
}

void NetPlayer::SendWheelPoses() {
  if (!wheelsInited) InitWheels();
  const std::size_t n = wheels.size();
  std::size_t first_wheel = 0;
  if (ac && ac->racerOut) {
    if (ac->tr_racer) {
      const auto* racer = ac->tr_racer->object().GetComponent<RacerController>();
      const float state = racer ? static_cast<float>(racer->mode) : 0;
      wheelsPos[0] = {ac->tr_racer->position(), ac->tr_racer->rotation()};
      if (n > 1) wheelsPos[1] = {{0, 0, state}, glm::quat(1, 0, 0, 0)};
    }
    first_wheel = 2;
  }
  for (std::size_t k = first_wheel; k < n; ++k) {
    if (wheels[k]) wheelsPos[k] = WheelToNetPos(*wheels[k]);
  }
  wheels_update_last_time = world().time().time;
  CmdSetWheelsPos(id, wheelsPos);
}

// --- Another player's copy ---

void NetPlayer::CopyFrame() {
  float rpm = 0;
  bool light = false;
  ByteUtils::UncodeByte(byte_state, dt ? dt->maxRPM : 0, rpm, state_throttle_, light, playerOut);
  state_light = light;
  state_rpm_ += (rpm - state_rpm_) * kRpmFollow;

  const double now = world().time().time;
  if (ac && ac->racerOut != playerOut) {
    ac->ShowRacer(playerOut);
    if (ac->tr_racer) ac->tr_racer->SetPositionAndRotation(ac->getPos0(), ac->getRot0());
    racerInOut_time = now;
  }
  if (!wheelsInited) return;
  const float t = static_cast<float>((now - wheels_update_last_time) / WHEEL_UPDATE_INTERVAL);
  if (playerOut) {
    FollowDriver();
    PoseWheels(2, t);
  } else {
    PoseWheels(0, t);
  }
}

void NetPlayer::FollowDriver() {
  if (!ac || !ac->tr_racer || wheelsPos.size() < 2) return;
  const double now = world().time().time;
  if (now - racerInOut_time <= kDriverSettle * WHEEL_UPDATE_INTERVAL) return;
  platform::Transform& driver = *ac->tr_racer;
  const float c = std::clamp(world().time().deltaTime * kDriverFollow, 0.0f, 1.0f);
  driver.SetPosition(driver.position() + (wheelsPos[0].position - driver.position()) * c);
  driver.SetRotation(platform::Nlerp(driver.rotation(), wheelsPos[0].rotation, c));
  // A state the driver does not have leaves him as he is.
  const float sent = std::trunc(wheelsPos[1].position.z);
  if (!(sent >= 0 && sent <= static_cast<float>(RacerController::AnimationState::fmFall))) return;
  const int state = static_cast<int>(sent);
  if (auto* racer = driver.object().GetComponent<RacerController>()) {
    racer->ChangeAnimationState(static_cast<RacerController::AnimationState>(state));
    if (racer->anim) racer->anim->SetInteger("state", state);
  }
}

void NetPlayer::PoseWheels(std::size_t first, float t) {
  for (std::size_t k = first; k < wheels.size() && k < wheelsPos.size(); ++k) {
    if (wheels[k]) NetPosToWheelLerp(wheelsPos[k], *wheels[k], t);
  }
}

// --- Pose arrays ---

void NetPlayer::InitWheels() {
  platform::log::Trace("<color=green>initWheels for{}</color>", object().name());
  if (!ax) ax = GetComponent<Axles>();
  wheels.clear();
  if (ax) wheels.assign(ax->allWheels.begin(), ax->allWheels.end());
  wheelsPos.assign(wheels.size() + 1, NetPos{});
  wheelsInited = true;
}

void NetPlayer::RpcSetWheelsPos(int, std::span<const NetPos> wheelsArray) {
  if (isLocalPlayer()) return;  // the own poses coming back leave the send timer alone
  wheels_update_last_time = world().time().time;
  if (!wheelsInited) InitWheels();
  for (std::size_t k = 0; k < wheels.size() && k < wheelsArray.size(); ++k) {
    const NetPos& pose = wheelsArray[k];
    wheelsPos[k] = pose;
    Wheel* wheel = wheels[k].get();
    if (!wheel) continue;
    // The first poses of a wheel start where they are, not from the all-zero pose nobody sent.
    const bool first = IsZero(wheel->wheelNewOnlineRot);
    wheel->wheelLastOnlinePos = first ? pose.position : wheel->wheelNewOnlinePos;
    wheel->wheelLastOnlineRot = first ? pose.rotation : wheel->wheelNewOnlineRot;
    wheel->wheelNewOnlinePos = pose.position;
    wheel->wheelNewOnlineRot = pose.rotation;
  }
}

void NetPlayer::NetPosToWheelLerp(const NetPos& netPos, Wheel& wheel, float v_lerp) {
  if (!wheel.modelTransform) return;
  const float c = std::clamp(v_lerp, 0.0f, 1.0f);
  platform::Transform& model = *wheel.modelTransform;
  model.SetLocalPosition(wheel.wheelLastOnlinePos + (netPos.position - wheel.wheelLastOnlinePos) * c);
  model.SetLocalRotation(platform::Slerp(wheel.wheelLastOnlineRot, netPos.rotation, c));
  if (!wheel.caliperModelTransform) return;
  const float side = wheel.transform().localPosition().x >= 0 ? 1.0f : -1.0f;
  wheel.caliperModelTransform->SetLocalPositionAndRotation(model.localPosition(), yRotation(side, netPos.rotation));
}

glm::quat NetPlayer::yRotation(float side, const glm::quat& q) {
  const float theta = std::atan2(q.y, q.w);
  const glm::quat turn(std::cos(theta), 0, std::sin(theta), 0);
  return side < 0 ? turn * kHalfTurnY : turn;
}

// --- Pose conversions ---

NetPos NetPlayer::WheelToNetPos(const Wheel& wheel) { return {wheel.wheelOnlinePos, wheel.wheelOnlineRot}; }

NetPos NetPlayer::TransformToNetPos(const platform::Transform& transform) {
  return {transform.localPosition(), transform.rotation()};
}

void NetPlayer::NetPosToTransform(const NetPos& pose, platform::Transform& transform) {
  transform.SetLocalPosition(pose.position);
  transform.SetRotation(pose.rotation);
}

void NetPlayer::NetPosToTransformLerp(const NetPos& pose, platform::Transform& transform, float v_lerp) {
  const float c = std::clamp(v_lerp, 0.0f, 1.0f);
  transform.SetLocalPosition(transform.localPosition() + (pose.position - transform.localPosition()) * c);
  transform.SetRotation(platform::Slerp(transform.rotation(), pose.rotation, c));
}

}  // namespace talvyn
