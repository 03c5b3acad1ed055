/*
 * Places a camera rig relative to target once a frame in LateUpdate, by the method that mycamera
 * selects. Start keeps the first target as mtarget, so that the car stays known when target is
 * later moved to a point on it. FixedUpdate reads the body mtarget belongs to and leaves
 * deltaMovement and deltaPitchAngle for FixedTo to add to its pose. The mouse angles x and y are
 * shared by MouseOrbit and FixedTo.
 */
#include "vehicle/camera/car_cameras.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"

namespace talvyn {

namespace {

constexpr float kScrollStep = 5;                    // m of distance per unit of the scroll wheel
constexpr float kSwayScale = 5;                     // of the acceleration × step², m
constexpr glm::vec3 kSwayLimit{0.01f, 0.1f, 0.2f};  // m sideways, up, along
constexpr float kSwayPitch = 20;                    // degrees of pitch per metre of sway
constexpr float kSwayPitchLimit = 5;                // degrees

// At 50 frames a second a rate of 3 closes 0.06 of the gap in a frame, while a rate of 100 gives 2
// and is cut to 1, which reaches the goal at once.
float Damp(float rate, float dt) { return std::clamp(rate * dt, 0.0f, 1.0f); }

// The shortest way from one angle to another, in degrees.
float LerpAngle(float from, float to, float t) { return from + std::remainder(to - from, 360.0f) * t; }

float ClampOrbitAngle(float angle, float low, float high) {
  angle = std::fmod(angle, 360.0f);
  return std::clamp(angle, low, high);
}

}  // namespace

void CarCameras::Start() { mtarget = target; }

void CarCameras::LateUpdate() {
  if (!target) return;
  const float dt = world().time().deltaTime;
  switch (mycamera) {
    case Cameras::SmoothLookAt:
      SmoothLookAt(dt);
      break;
    case Cameras::MouseOrbit:
      MouseOrbit(dt);
      break;
    case Cameras::FixedTo:
      FixedTo();
      break;
    case Cameras::Map:
      Map();
      break;
  }
}

void CarCameras::SmoothLookAt(float dt) {
  wantedYawRotationAngle = target->eulerAngles().y + yawAngle;
  wantedHeight = target->position().y + height;
  // From 350 to 10 degrees the way is +20, not -340, so the camera does not swing the long way
  // round the car.
  currentYawRotationAngle = LerpAngle(transform().eulerAngles().y, wantedYawRotationAngle, Damp(rotationDamping, dt));
  currentHeight = std::lerp(transform().position().y, wantedHeight, Damp(heightDamping, dt));
  glm::vec3 at = target->position() - platform::Euler(0, currentYawRotationAngle, 0) * glm::vec3(0, 0, distance);
  at.y = currentHeight;
  transform().SetPosition(at);
  // Here pitchAngle is an offset in metres: the default height of 2.5 and pitchAngle of -2.5 aim
  // at the target's origin. FixedTo adds the same field as degrees.
  transform().LookAt(target->position() + glm::vec3(0, height + pitchAngle, 0));
}

void CarCameras::ReadMouseOrbit() {
  const platform::Input& input = world().input();
  x += input.GetAxis("Mouse X") * xSpeed;
  y -= input.GetAxis("Mouse Y") * ySpeed;
  y = ClampOrbitAngle(y, yMinLimit, yMaxLimit);
}

void CarCameras::MouseOrbit(float dt) {
  ReadMouseOrbit();
  const glm::quat wanted = platform::Euler(y, x, 0);
  // The eased rotation also sets the position below, which keeps the target in the centre of the
  // view while the camera swings.
  const glm::quat rotation = platform::Slerp(transform().rotation(), wanted, Damp(mouseDamping, dt));
  distance =
      std::clamp(distance - world().input().GetAxis("Mouse ScrollWheel") * kScrollStep, distanceMin, distanceMax);
  transform().SetPositionAndRotation(target->position() - rotation * glm::vec3(0, 0, distance), rotation);
}

void CarCameras::FixedTo() {
  if (mouseOrbitFixedCamera) ReadMouseOrbit();
  const glm::vec3 orbit = mouseOrbitFixedCamera ? glm::vec3(y, x, 0) : glm::vec3(0);
  const glm::quat rotation =
      target->rotation() * platform::Euler(glm::vec3(pitchAngle + deltaPitchAngle, yawAngle, 0) + orbit);
  glm::vec3 at = target->position() - rotation * glm::vec3(0, 0, distance) + target->up() * height;
  if (dampFixedCamera) at += target->TransformDirection(deltaMovement);
  transform().SetPositionAndRotation(at, rotation);
}

void CarCameras::Map() {
  const glm::vec3 over = target->position();
  transform().SetPositionAndRotation({over.x, transform().position().y, over.z},
                                     platform::Euler(transform().eulerAngles().x, target->eulerAngles().y, 0));
}

// The sway of a fixed camera follows the car's accelerations: braking throws it forward, bumps lift it.
void CarCameras::FixedUpdate() {
  if (mycamera != Cameras::FixedTo || !dampFixedCamera || !mtarget) return;
  const float step = world().time().fixedDeltaTime;
  const auto* body = mtarget->object().GetComponentInParent<platform::Rigidbody>();
  const auto* dynamics = mtarget->object().GetComponentInParent<CarDynamics>();
  if (!body || step <= 0) return;
  velocity = mtarget->InverseTransformDirection(body->velocity());
  deltaVelocity = velocity - oldVelocity;
  oldVelocity = velocity;
  centrifugalAccel = dynamics ? dynamics->GetCentrifugalAccel() : 0;
  accel = deltaVelocity / step + glm::vec3(centrifugalAccel, 0, 0);
  // Slowing from 20 to 19.8 m/s in a 0.02 s step is -10 m/s², which gives -0.02 m along and,
  // below, 0.4 degrees of pitch. The limits also hold the first step, where oldVelocity is still
  // zero: at 20 m/s it would otherwise give 2 m.
  deltaMovement = glm::clamp(accel * step * step * kSwayScale, -kSwayLimit, kSwayLimit);
  deltaPitchAngle =
      std::clamp(kSwayPitch * deltaMovement.y - kSwayPitch * deltaMovement.z, -kSwayPitchLimit, kSwayPitchLimit);
}

}  // namespace talvyn
