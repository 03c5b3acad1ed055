/*
 * Binds a car to the scene that holds it and runs its per-frame work around the base controller.
 * Start runs once, while Init can come before or after it, so both look up the camera, the
 * transform and the physics object for themselves. Update splits on netshadow: a remote copy only
 * gets its level of detail, while a local car serves the view request, the button ramps and the
 * orbit camera. Where no level controller was found at start, the base update is skipped and the
 * brake is held down.
 */
#include "vehicle/controller/axis_car_controller.h"

#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/controller/player_input.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

// Scene objects the car binds to.
constexpr std::string_view kLevelController = "GameControl";
constexpr std::string_view kWorldPhysics = "TalvynPhysics";

}  // namespace

InputProfile BuildInputProfile() {
#if defined(__ANDROID__)
  return InputProfile::kDevice;
#else
  return InputProfile::kDesktop;
#endif
}

// --- Start and binding ---

void AxisCarController::Start() {
  tr = transform();
  SetupCarCamera();
  platform::World& w = world();
  AccelForce = w.settings().GetFloat("steering", 1);
  isPlayable = w.Find(kLevelController) != nullptr;
  sc = GetComponent<SoundController>();
  useHands = w.settings().GetBool("hands", true);
  CarController::Start();
  // The value -2 marks a gate not used yet; GetPlayerInput takes any other value as the target
  // gear, so a leftover one would override the shift buttons.
  NewGear = -2;
  if (netshadow) {
    // Online play places the copy; the physics must not move it.
    if (body) body->SetIsKinematic(true);
    SetOutsideViewMeshes();
    if (platform::Transform* handsMesh = transform().Find("handsMesh")) handsMesh->object().SetActive(false);
  } else if (cam) {
    cam->Init(*this);
  }
  physics = w.Find(kWorldPhysics);
}

void AxisCarController::Init() {
  // Only the full-detail wheel list is emptied, and before the mesh sets below switch it, so
  // wheels must be registered after Init to be shown and hidden with the body.
  AllWheelsRenderers.clear();
  SetupCarCamera();
  platform::World& w = world();
  gameControl = w.Find(kLevelController);
  dt = GetComponent<Drivetrain>();
  tr = transform();
  if (online && netshadow) {
    SetOutsideViewMeshes();
  } else {
    // UpdateRemoteDetail is what toggles these otherwise, and it runs for remote copies alone, so
    // a local car needs them hidden here.
    for (const auto& renderer : LowPolyFar_ShowMesh) {
      if (renderer) renderer->SetEnabled(false);
    }
    SetCabinMeshes();
  }
  SetCarLight(false, false, false);
  if (gameControl) BindCameraChildren();
  ha = nullptr;
  if (Hands) ha = dynamic_cast<platform::Component*>(Hands->object().GetComponent<DriverHands>());
  physics = w.Find(kWorldPhysics);
}

void AxisCarController::SetupCarCamera() {
  cam = world().Find<CarCamera>("Cam");
  mainCamTransfrom = cam ? &cam->transform() : nullptr;
}

void AxisCarController::BindCameraChildren() {
  const platform::Transform& car = transform();
  carcam = car.Find("Cameras/CarCam");
  camRotator = car.Find("CamPivot/CamRotator");
  camPivot = car.Find("CamPivot");
}

// --- Per frame (the base's physics step runs as it is) ---

void AxisCarController::Update() {
  if (isPlayable) CarController::Update();
  if (netshadow) {
    UpdateRemoteDetail();
    return;
  }
  if (cam && cam->NeedSwitchView) SwitchView();
  RampButtons(world().time().deltaTime);
  if (cam && cam->camMode == CameraMode::Rotator) cam->UpdateRotator();
}

void AxisCarController::RampButtons(float frameTime) {
  si_left = RampSteerButton(si_left, left_pressed, frameTime);
  si_right = RampSteerButton(si_right, right_pressed, frameTime);
}

DrivetrainDriverInputs AxisCarController::DrivetrainInputs() const {
  DrivetrainDriverInputs inputs = CarController::DrivetrainInputs();
  inputs.accelerating = inputs.accelerating || throttle_pedal;
  return inputs;
}

void AxisCarController::LateUpdate() {
  // A car in a scene without a level controller (the garage) stands braked.
  if (isPlayable) return;
  accelKey = false;
  brake_pedal = true;
}

}  // namespace talvyn
