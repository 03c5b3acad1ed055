#pragma once
// The component on the scene's main camera (the object "Cam"). In a driving level it follows the player's car
// through the cabin view, the flight out, the chase view, the move into the orbit, the finger-turned orbit and
// the flight back in; with the driver out of the car it follows him from behind or through his eyes. In the
// garage it is an orbit camera that the garage drives every frame; on the dynamometer it stays where the scene
// puts it.

#include <glm/glm.hpp>

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/camera/camera_mode.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class RacerCameraTarget;
class GarageCameraHost;

class CarCamera : public platform::Component {
 public:
  // Binds a car (`ax` and its camera points). A car outside the garage and the factory menu, or any car
  // online, is shown from its start point "CamP3"; in those menus the camera becomes the garage orbit.
  void Init(AxisCarController& car);
  // Sets the mode and its first pose. It leaves `SwitchViewTime` alone: callers that want a flight set it.
  void SwitchMode(CameraMode mode);
  // Puts the camera on the seat point "CamP1" at once.
  void SetToP1();
  // One frame of the finger-turned orbit; the car controller calls it every frame in `Rotator`.
  void UpdateRotator();

  // --- Garage orbit ---
  // Sets the orbit up around the scene's "CarPos", starting from "CamStartPos", and takes the far view
  // distance of the scene's "Background"; the garage and the map background call it when they start.
  void AwakeWithBackground();
  // One frame of the orbit; the garage calls it every frame.
  void GarageUpdate();
  // Drag velocities from the garage's drag handlers, in screen pixels: x turns the orbit, and a drag up
  // (screen y is up) lowers it.
  void AddMove(float drag_x, float drag_y);
  void SwitchGCamMode(GarageCameraMode mode);
  // The orbit radius for this car.
  void SetCarname(std::string_view car_name);

  void Start() override;
  // After every per-frame update, so that the camera sees this frame's pose of the car.
  void LateUpdate() override;

  CameraMode camMode = CameraMode::InsideCar;
  bool NeedSwitchView = false;  // a view request, consumed by the car controller
  float SwitchViewTime = 0;     // s on the level clock when the current flight started

  platform::Handle<AxisCarController> ax;
  platform::Handle<platform::Transform> carTr;
  platform::Handle<platform::Transform> CamP1, CamP2, CamP3;   // seat, chase and start points
  platform::Handle<platform::Transform> carcam;                // "Cameras/CarCam", the cabin view
  platform::Handle<platform::Transform> camRotator, camPivot;  // "CamPivot/CamRotator" and "CamPivot"
  platform::Handle<platform::Rigidbody> playerRb;
  // The driver on foot while he is followed; a `RacerCameraTarget` on his object.
  platform::Handle<platform::Component> rc;

  glm::vec3 wantPos{0};                      // wanted camera position of this frame
  glm::vec3 target{0};                       // point the gaze eases towards
  float curDistance = 0;                     // m, the speed-driven lag, 0..the mode's maximum
  float lastVeloMagnitude = 0;               // m/s, the car's speed in the previous frame
  bool inited = false;                       // a car is bound; the driving modes move nothing before
  float dx = 0, dy = 0;                      // orbit velocities
  float y = 0;                               // m, the camera's height above the car in the orbit
  platform::Handle<platform::Transform> tr;  // the camera's own transform

  // Garage orbit.
  GarageCameraMode garageMode = GarageCameraMode::gcmLook;
  glm::vec3 CarPos{0};   // the orbit's centre
  glm::vec3 goPoint{0};  // the orbit point the camera eases to
  float car_size = 5;    // m, the orbit radius
  bool up_blocked = false, down_blocked = false;
  float right_delta = 0;                              // m, how far right of the car the camera looks
  float max_delta = 1.8f;                             // m, that offset in the upgrade look
  float garage_start_time = 0, switch_mode_time = 0;  // s on the game clock
  // The garage hub on "garage", a `GarageCameraHost`.
  platform::Handle<platform::Component> _g;

 private:
  float Now() const;       // s, game clock
  float LevelNow() const;  // s, level clock
  void FindRacer();
  RacerCameraTarget* Racer() const;
  void EndFlightsBefore(float s);
  void FollowCar(float s);
  void FollowRacer();
  void FollowRacerEyes();
  // Places the camera at `p`, hanging back by the chase lag (`spring` m/s of speed change per metre, at most
  // `max` m); with `gaze` it turns a tenth of the way towards `target`.
  void CamProcessTarget(glm::vec3 p, float spring, float max, bool gaze);
  void ShowOutside();
  void BackInside();
  void SetCamPos();
};

}  // namespace talvyn
