// The finger-turned orbit around a driven car, and the garage's orbit around the car on show.
#include <cmath>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/camera/camera_formulas.h"
#include "vehicle/camera/camera_hosts.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kKeyOrbitStep = 0.1f;       // orbit velocity added by a held key each frame
constexpr float kOrbitTurnRate = 7;         // degrees per second per unit of orbit velocity
constexpr float kOrbitDamping = 2;          // share of the orbit velocity lost per second
constexpr float kLeastTurn = 0.001f;        // orbit velocity below which the pivot stays
constexpr float kOrbitLowest = 1.2f;        // m above the car
constexpr float kOrbitHighest = 4;          // m above the car
constexpr float kGarageKeyLift = 1;         // m/s added by W and S
constexpr float kGarageKeyTurn = 10;        // degrees per second added by A and D
constexpr float kIntroLength = 5;           // s of the garage's opening sway
constexpr float kIntroPeriod = 3.18f;       // s per radian of the sway
constexpr float kIntroSway = 0.2f;          // degrees per second added each frame at the sway's peak
constexpr float kGarageCameraEase = 0.44f;  // share of the way to the orbit point, each frame
constexpr float kDefaultMaxDelta = 1.8f;    // m the upgrade look moves the car aside

float KeyAxis(const platform::Input& input, const char* minus, const char* plus) {
  return (input.GetKey(plus) ? 1.0f : 0.0f) - (input.GetKey(minus) ? 1.0f : 0.0f);
}

}  // namespace

void CarCamera::UpdateRotator() {
  if (!camPivot || !carTr) return;
  const float frame = world().time().deltaTime;
  const platform::Input& input = world().input();
  dy += kKeyOrbitStep * KeyAxis(input, "S", "W");
  dx += kKeyOrbitStep * KeyAxis(input, "A", "D");
  for (const platform::Touch& touch : input.touches()) {
    if (std::abs(touch.deltaPosition.x) > std::abs(dx)) dx = touch.deltaPosition.x;
    if (std::abs(touch.deltaPosition.y) > std::abs(dy)) dy = touch.deltaPosition.y;
  }
  if (std::abs(dx) > kLeastTurn)
    camPivot->Rotate(platform::AngleAxis(dx * kOrbitTurnRate * frame, kUp), platform::Space::kWorld);
  y = transform().position().y - carTr->position().y;
  // A drag up lowers the camera and a drag down lifts it, within the orbit's band above the car.
  if ((dy < 0 && y < kOrbitHighest) || (dy > 0 && y > kOrbitLowest)) {
    camPivot->Rotate(platform::AngleAxis(-dy * kOrbitTurnRate * frame, glm::vec3(1, 0, 0)), platform::Space::kSelf);
  }
  dx *= 1 - kOrbitDamping * frame;
  dy *= 1 - kOrbitDamping * frame;
}

void CarCamera::AwakeWithBackground() {
  platform::log::Info("<color=green>***** ------------------- AwakeWithBackground ------------- ******</color>");
  dx = dy = y = 0;
  max_delta = kDefaultMaxDelta;
  platform::Transform& me = transform();
  if (platform::Object* centre = world().Find("CarPos")) CarPos = centre->transform().position() + kUp;
  if (platform::Object* start = world().Find("CamStartPos")) {
    me.SetPositionAndRotation(start->transform().position(), start->transform().rotation());
  }
  goPoint = me.position();
  // A camera already bound to the garage's car goes on orbiting it: the background that the garage loads on
  // the way back from a room starts after the car is bound, and must not put the camera in the driver's seat.
  const bool orbiting = inited && camMode == CameraMode::GarageRotator;
  camMode = orbiting ? CameraMode::GarageRotator : CameraMode::InsideCar;
  garage_start_time = Now();
  platform::Camera* lens = GetComponent<platform::Camera>();
  const BackgroundView* background = world().Find<BackgroundView>("/Background");
  if (lens && background) lens->farClipPlane = background->FarViewDistance();
}

void CarCamera::GarageUpdate() {
  if (const auto* garage = dynamic_cast<const GarageCameraHost*>(_g.get());
      garage && garage->GarageModeNumber() == GarageCameraHost::kOnlineGame) {
    return;
  }
  const float frame = world().time().deltaTime;
  const platform::Input& input = world().input();
  dy += kGarageKeyLift * KeyAxis(input, "S", "W");
  dx += kGarageKeyTurn * KeyAxis(input, "A", "D");
  const float sinceStart = Now() - garage_start_time;
  if (sinceStart < kIntroLength) dx += std::sin(sinceStart / kIntroPeriod) * kIntroSway;
  if ((dy > 0 && !up_blocked) || (dy < 0 && !down_blocked)) goPoint += kUp * dy * frame;
  goPoint = camera::RotatePointAroundPivot(goPoint, CarPos, glm::vec3(0, dx * frame, 0));
  SetCamPos();
  dx *= 1 - kOrbitDamping * frame;
  dy *= frame;  // the lift does not carry over into the next frame
}

void CarCamera::SetCamPos() {
  const float frame = world().time().deltaTime;
  const camera::OrbitHeight height = camera::ClampOrbitHeight(goPoint.y);
  goPoint.y = height.y;
  up_blocked = height.up_blocked;
  down_blocked = height.down_blocked;
  goPoint = camera::SettleOrbitRadius(goPoint, CarPos, car_size, frame);
  platform::Transform& me = transform();
  me.SetPosition(me.position() + (goPoint - me.position()) * kGarageCameraEase);
  const camera::Framing framing =
      camera::AdvanceFraming({garageMode, right_delta}, Now() - switch_mode_time, max_delta);
  garageMode = framing.mode;
  right_delta = framing.right_delta;
  me.LookAt(CarPos + me.right() * right_delta);
}

void CarCamera::AddMove(float drag_x, float drag_y) {
  dx += drag_x;
  dy -= drag_y;
}

void CarCamera::SwitchGCamMode(GarageCameraMode mode) {
  switch_mode_time = Now();
  garageMode = camera::RequestFraming(garageMode, mode);
}

void CarCamera::SetCarname(std::string_view car_name) { car_size = camera::OrbitRadiusFor(car_name); }

}  // namespace talvyn
