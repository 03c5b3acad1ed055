/*
 * Computes the camera's pose once a frame in LateUpdate, from the bound car's mount points and the
 * time since SwitchViewTime. Init has to bind a car first, because LateUpdate returns while inited
 * is false. SwitchMode picks the view, EndFlightsBefore moves a finished flight on to its next
 * view, and FollowCar then sets wantPos and target for the current one. CamProcessTarget turns
 * these into a position and, for some views, a gaze, carrying curDistance and lastVeloMagnitude
 * from one frame to the next.
 */
#include "vehicle/camera/car_camera.h"

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/camera/camera_formulas.h"
#include "vehicle/camera/camera_hosts.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn {

namespace {

using platform::Transform;

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kCarTopHeight = 1;       // m above the car's origin that the outside views look at
// A seat 40 degrees away is 20 degrees away after one frame and 10 after two, so the view trails
// the cabin's turns a little.
constexpr float kCabinTurnShare = 0.5f;  // of the way to the seat's rotation, each frame
constexpr float kGazeReach = 3;          // m ahead of the camera where the gaze starts from
constexpr float kGazeShare = 0.1f;       // of the way from there to the target, each frame

// How each driving view hangs back: speed change per metre of lag (m/s), the most lag (m), and whether the
// gaze eases towards the target.
struct Placing {
  float spring, max;
  bool gaze;
};
constexpr Placing kCabin{150, 0.1f, false};
constexpr Placing kFlyingOut{100, 0.2f, true};
constexpr Placing kChase{10, 3, true};
constexpr Placing kToOrbit{100, 0.1f, true};
constexpr Placing kOrbit{100, 0.1f, true};
constexpr Placing kFlyingIn{100, 0.2f, false};

// A missing mount point reads as the world origin here, and as no rotation in RotationOf, so a car
// without one of the points still gives a defined pose.
glm::vec3 PositionOf(const platform::Handle<Transform>& point) { return point ? point->position() : glm::vec3(0); }
glm::quat RotationOf(const platform::Handle<Transform>& point) {
  return point ? point->rotation() : glm::quat(1, 0, 0, 0);
}

// The camera of a mirror mount: on the mount's first child.
platform::Camera* MirrorCamera(const AxisCarController& car) {
  if (!car.mirror || car.mirror->childCount() == 0) return nullptr;
  return car.mirror->child(0).object().GetComponent<platform::Camera>();
}

}  // namespace

void CarCamera::Start() {
  tr = &transform();
  dx = dy = 0;
  if (platform::Object* garage = world().Find("garage")) {
    if (auto* host = garage->GetComponent<GarageCameraHost>()) _g = dynamic_cast<platform::Component*>(host);
  }
}

void CarCamera::Init(AxisCarController& car) {
  carTr = &car.transform();
  ax = &car;
  CamP1 = carTr->Find("CamP1");
  CamP2 = carTr->Find("CamP2");
  CamP3 = carTr->Find("CamP3");
  carcam = carTr->Find("Cameras/CarCam");
  camRotator = carTr->Find("CamPivot/CamRotator");
  camPivot = carTr->Find("CamPivot");
  // In the garage or factory offline the pose is left alone, because GarageUpdate moves the camera
  // and FollowCar does nothing in GarageRotator.
  if (!T4C::IsGarageOrFactoryNow() || T4::IsOnline()) {
    transform().SetPositionAndRotation(PositionOf(CamP3), RotationOf(CamP3));
  } else {
    camMode = CameraMode::GarageRotator;
  }
  playerRb = car.GetComponent<platform::Rigidbody>();
  inited = true;
}

void CarCamera::SwitchMode(CameraMode mode) {
  camMode = mode;
  switch (mode) {
    case CameraMode::InsideCar:
      wantPos = PositionOf(carcam);
      break;
    case CameraMode::FlyOutside:
    case CameraMode::Outside:
      wantPos = PositionOf(CamP2);
      break;
    case CameraMode::Rotator:
      wantPos = PositionOf(camRotator);
      break;
    case CameraMode::LookAtRacer:
      FindRacer();
      if (RacerCameraTarget* racer = Racer()) {
        target = racer->camera_look_at();
        const glm::vec3 at = rc->transform().position();
        // The first pose stands at the driver's own x and z, at camera height; FollowRacer then
        // takes it behind him. Without a driver the pose stays as it was.
        const glm::vec3 from(at.x, racer->camera_height(), at.z);
        transform().SetPositionAndRotation(from, platform::LookRotation(target - from));
      }
      break;
    case CameraMode::RacerFPS:
      FindRacer();
      if (RacerCameraTarget* racer = Racer(); racer && racer->head_top() && racer->head_bottom()) {
        Transform& top = *racer->head_top();
        Transform& bottom = *racer->head_bottom();
        transform().SetPositionAndRotation((top.position() + bottom.position()) * 0.5f,
                                           platform::LookRotation(top.forward() + bottom.forward()));
      }
      break;
    case CameraMode::Dynamometr:
      ShowOutside();
      if (ax) ax->UpdateLightFromMode();
      break;
    default:
      break;
  }
}

void CarCamera::SetToP1() { transform().SetPositionAndRotation(PositionOf(CamP1), RotationOf(CamP1)); }

void CarCamera::LateUpdate() {
  if (!inited || !carTr) return;
  // Seconds since the flight started. Whoever starts a flight must set SwitchViewTime to the level
  // clock, or an old value puts s above 1 and the flight ends at once.
  const float s = LevelNow() - SwitchViewTime;
  EndFlightsBefore(s);
  FollowCar(s);
}

float CarCamera::Now() const { return static_cast<float>(world().time().time); }
float CarCamera::LevelNow() const { return static_cast<float>(world().time().timeSinceLevelLoad); }

void CarCamera::FindRacer() {
  // Cleared first, so that a car without a driver, or a driver without the interface, cannot leave
  // an earlier driver in rc.
  rc.reset();
  if (!ax || !ax->tr_racer) return;
  if (auto* racer = ax->tr_racer->object().GetComponent<RacerCameraTarget>()) {
    rc = dynamic_cast<platform::Component*>(racer);
  }
}

RacerCameraTarget* CarCamera::Racer() const {
  platform::Component* component = rc.get();
  return component ? dynamic_cast<RacerCameraTarget*>(component) : nullptr;
}

// The flights out and back in end once their second is up, before this frame's pose is worked out.
void CarCamera::EndFlightsBefore(float s) {
  // At s = 1.02 a flight out becomes Outside here, so FollowCar already uses the chase placing in
  // this same frame.
  if (s <= 1) return;
  if (camMode == CameraMode::FlyOutside) {
    ShowOutside();
    camMode = CameraMode::Outside;
    if (ax) ax->UpdateLightFromMode();
  } else if (camMode == CameraMode::FlyInside) {
    camMode = CameraMode::InsideCar;
    BackInside();
  }
}

void CarCamera::FollowCar(float s) {
  // Holds the position between the two end points: at s = 1.02 the move into the orbit uses c = 1
  // and aims for camRotator itself.
  const float c = std::clamp(s, 0.0f, 1.0f);
  const glm::vec3 carTop = carTr->position() + kUp * kCarTopHeight;
  Transform& me = transform();
  const auto place = [&](const Placing& how) { CamProcessTarget(wantPos, how.spring, how.max, how.gaze); };
  switch (camMode) {
    case CameraMode::InsideCar:
      wantPos = PositionOf(carcam);
      target = wantPos;
      place(kCabin);
      me.SetRotation(platform::Slerp(me.rotation(), RotationOf(carcam), kCabinTurnShare));
      break;
    case CameraMode::FlyOutside:
      target = carTop;
      wantPos = platform::Lerp(PositionOf(CamP1), PositionOf(CamP2), c);
      // The rotation is set before place, because the gaze step starts from the camera's current
      // forward direction and turns it from there.
      me.SetRotation(platform::Slerp(RotationOf(CamP1), RotationOf(CamP2), s));
      place(kFlyingOut);
      break;
    case CameraMode::Outside:
      target = carTop;
      wantPos = PositionOf(CamP2);
      place(kChase);
      break;
    case CameraMode::OutSideMoveToRotator:
      target = carTop;
      wantPos = platform::Lerp(PositionOf(CamP2), PositionOf(camRotator), c);
      me.SetRotation(platform::Slerp(RotationOf(CamP2), RotationOf(camRotator), s));
      // This move ends here and not in EndFlightsBefore, so the frame that passes the second still
      // takes the end pose of the move, and the Rotator case starts with the next frame.
      if (s > 1) camMode = CameraMode::Rotator;
      place(kToOrbit);
      break;
    case CameraMode::Rotator:
      target = carTop;
      wantPos = PositionOf(camRotator);
      me.SetRotation(RotationOf(camRotator));
      place(kOrbit);
      break;
    case CameraMode::FlyInside:
      wantPos = platform::Lerp(PositionOf(camRotator), PositionOf(CamP1), c);
      me.SetRotation(platform::Slerp(RotationOf(camRotator), RotationOf(CamP1), s));
      place(kFlyingIn);
      break;
    case CameraMode::LookAtRacer:
      if (ax) ax->RefreshHands(false);
      FollowRacer();
      break;
    case CameraMode::RacerFPS:
      if (ax) ax->RefreshHands(false);
      FollowRacerEyes();
      break;
    case CameraMode::GarageRotator:
    case CameraMode::Dynamometr:
      break;
  }
}

void CarCamera::CamProcessTarget(glm::vec3 p, float spring, float max, bool gaze) {
  Transform& me = transform();
  const float speed = playerRb ? glm::length(playerRb->velocity()) : 0.0f;
  const float lag = camera::AdvanceChaseLag(curDistance, lastVeloMagnitude, speed, spring, max);
  me.SetPosition(camera::HangBack(me.position(), p, lag));
  if (!gaze) return;
  const glm::vec3 ahead = me.position() + kGazeReach * me.forward();
  // With the camera at the origin facing along z and the target at (10, 0, 3), ahead is (0, 0, 3)
  // and the camera looks at (1, 0, 3), a turn of about 18 degrees. Later frames close the rest in
  // the same way.
  me.LookAt(ahead + (target - ahead) * kGazeShare);
}

void CarCamera::ShowOutside() {
  if (!ax) return;
  ax->SetMeshes(true, false);
  ax->SetMeshes(false, true);
  ax->RefreshHands(false);
}

// Back in the seat: the cabin, the hands, the cabin's engine volume and the mirror return.
void CarCamera::BackInside() {
  if (!ax) return;
  ax->SetMeshes(true, true);
  ax->SetMeshes(false, false);
  ax->RefreshHands(true);
  // Comes after RefreshHands, so useHands has the last word on whether the hands object is active.
  if (ax->Hands) ax->Hands->object().SetActive(ax->useHands);
  ax->UpdateLightFromMode();
  ax->CheckMufflerVolume();
  if (platform::Camera* mirror = MirrorCamera(*ax)) mirror->SetEnabled(true);
}

}  // namespace talvyn
