/*
 * Turns touch, mouse and key input into the pose of a walking, flying, orbiting or smoothed
 * camera. Each controller keeps the angles it steers by and writes them to its transform, clamping
 * them where it has limits. The orbit and the smoothed look hold a wanted value and an eased one,
 * and move the second towards the first by a share of the gap that depends on the time step.
 */
#include "world/cameras/desktop_cameras.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr int kRoadLayer = 8, kTerrainLayer = 10;
constexpr float kGroundRayLift = 1.5f, kGroundRayLength = 500;  // m
constexpr glm::vec3 kUp{0, 1, 0};

// The share of the way to go that an easing at `rate` per second covers in `dt`.
float Ease(float rate, float dt) { return std::clamp(rate * dt, 0.f, 1.f); }

}  // namespace

// --- Walking ---

void FirstPersonController::Start() {
  // Without an object of this name the handle stays as it was, and while it is empty Turn() still
  // yaws the body but skips the pitch.
  if (platform::Object* head = world().Find("Face")) face = head->transform();
}

void FirstPersonController::Update() {
  platform::Input& input = world().input();
  const float dt = world().time().deltaTime;
  if (input.touchCount() == 1) {
    Turn(input.GetTouch(0).deltaPosition);
  } else if (input.touchCount() >= 2) {
    // The mean of the first two fingers: drags of 10 and 20 px count as 15. Further fingers are
    // ignored.
    const glm::vec2 d = (input.GetTouch(0).deltaPosition + input.GetTouch(1).deltaPosition) / 2.f;
    // A drag is already the distance covered this frame, so it is not multiplied by dt as the key
    // speed below is.
    Move(glm::vec3(d.x, 0, d.y) * kMovePerPixel);
  }
  // Opposite keys held together cancel to 0.
  const float forward = (input.GetKey("w") ? 1.f : 0.f) - (input.GetKey("s") ? 1.f : 0.f);
  const float right = (input.GetKey("d") ? 1.f : 0.f) - (input.GetKey("a") ? 1.f : 0.f);
  if (forward != 0 || right != 0) Move(glm::vec3(right, 0, forward) * kWalkSpeed * dt);
  if (input.GetMouseButton(0)) Turn(input.mouseDelta());
}

// Yaw turns the body, pitch only the face.
void FirstPersonController::Turn(glm::vec2 pixels) {
  transform().Rotate(platform::AngleAxis(pixels.x * kTurnPerPixel, kUp), platform::Space::kWorld);
  if (platform::Transform* head = face.get()) head->Rotate({-pixels.y * kTurnPerPixel, 0, 0});
}

void FirstPersonController::Move(glm::vec3 local_step) {
  glm::vec3 step = transform().TransformDirection(local_step);
  // Dropping the vertical part keeps the walker at its height even if the body is tilted.
  step.y = 0;
  transform().SetPosition(transform().position() + step);
}

void FirstPersonController::SetOnGround(platform::Transform& target) const {
  platform::RaycastHit hit;
  // The ray starts 1.5 m above the target, so a target sunk slightly into the road still finds the
  // surface. If nothing on the two layers is hit within 500 m, the target stays where it is.
  if (world().physics().Raycast(target.position() + kUp * kGroundRayLift, -kUp, hit, kGroundRayLength,
                                platform::LayerBit(kRoadLayer) | platform::LayerBit(kTerrainLayer))) {
    target.SetPosition(hit.point);
  }
}

// --- Flying ---

void FPSController::Update() {
  platform::Input& input = world().input();
  if (input.GetKeyDown("Escape")) active = !active;
  if (!active) return;
  const float yaw = input.GetAxis("Mouse X") * rotationSpeed;
  // Pitch is kept in a field rather than read back, since angles taken from a rotation can come
  // back wrapped. Stopping at 89 degrees avoids the vertical, where heading and roll can no longer
  // be told apart.
  pitch_ = std::clamp(pitch_ - input.GetAxis("Mouse Y") * rotationSpeed, -89.f, 89.f);
  const float heading = transform().eulerAngles().y + yaw;
  transform().SetRotation(platform::Euler(pitch_, heading, 0));
  const glm::vec3 move{input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")};
  transform().Translate(move * movementSpeed * world().time().deltaTime);
}

// --- Orbiting ---

void CamMouseOrbit::Start() {
  const glm::vec3 angles = transform().eulerAngles();
  x_ = angles.y;
  // Brings a wrapped angle back to a signed one: 350 becomes −10. Left at 350, it would be clamped
  // to the upper limit at the first step.
  y_ = angles.x > 180 ? angles.x - 360 : angles.x;
  current_distance_ = distance;
}

void CamMouseOrbit::FixedUpdate() {
  platform::Transform* centre = target.get();
  if (!centre) return;
  platform::Input& input = world().input();
  const float dt = world().time().deltaTime;
  x_ += input.GetAxis("Mouse X") * xSpeed;
  y_ = std::clamp(y_ - input.GetAxis("Mouse Y") * ySpeed, yMinLimit, yMaxLimit);
  // The wheel changes the wanted distance; current_distance_ follows it more slowly below.
  distance = std::clamp(distance - input.GetAxis("Mouse ScrollWheel") * distSpeed, distanceMin, distanceMax);
  const glm::quat wanted = platform::Euler(y_, x_, 0);
  // With a damping of 5 and a dt of 0.02, a tenth of the remaining turn is made in this step. The
  // share is capped at 1, so a long step lands on the wanted rotation instead of passing it.
  const glm::quat rotation = platform::Slerp(transform().rotation(), wanted, Ease(damping, dt));
  current_distance_ += (distance - current_distance_) * Ease(distanceDamping, dt);
  // The position is built from the eased rotation, not the wanted one, so the centre stays
  // straight ahead of the camera during the turn.
  transform().SetPositionAndRotation(centre->position() - rotation * glm::vec3(0, 0, current_distance_), rotation);
}

// --- Smoothed mouse look ---

void MouseLookAdvanced::Update() {
  platform::Input& input = world().input();
  const float dt = world().time().deltaTime;
  // The sum stops at its limits and does not wrap, so yaw is bounded as well as pitch.
  look_.x = std::clamp(look_.x + input.GetAxis("Mouse X") * sensitivityX, minimumX, maximumX);
  look_.y = std::clamp(look_.y + input.GetAxis("Mouse Y") * sensitivityY, minimumY, maximumY);
  smooth_look_ += (look_ - smooth_look_) * Ease(smoothSpeed, dt);
  // The pitch is negated because a positive turn about x looks down, while look_.y grows upwards.
  transform().SetRotation(platform::Euler(-smooth_look_.y, smooth_look_.x, 0));
  const glm::vec3 move{input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")};
  // Easing the input makes the camera gather speed and then coast to a stop after the keys are
  // released.
  smooth_move_ += (move - smooth_move_) * Ease(smoothSpeed, dt);
  transform().Translate(smooth_move_ * Speed * dt);
}

// kStep is the turn for one Update() call, not for one second.
void GRCamRotate::Update() { transform().Rotate(platform::AngleAxis(kStep, kUp), platform::Space::kWorld); }

}  // namespace talvyn
