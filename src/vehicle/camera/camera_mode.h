#pragma once
// The car camera's views, as the HUD, the car controller, the sounds and the level read them.

namespace talvyn {

enum class CameraMode : int {
  InsideCar = 0,             // driver's seat (the car's child "Cameras/CarCam")
  FlyOutside = 1,            // one-second flight from the seat point "CamP1" to the chase point "CamP2"
  Outside = 2,               // chase view from "CamP2"
  OutSideMoveToRotator = 3,  // one-second move from "CamP2" to the orbit point "CamPivot/CamRotator"
  Rotator = 4,               // orbit turned by touch drags
  FlyInside = 5,             // one-second flight from the orbit point back to "CamP1"
  LookAtRacer = 6,           // behind the driver on foot
  RacerFPS = 7,              // the driver's eyes
  GarageRotator = 8,         // garage orbit, moved by the garage every frame
  Dynamometr = 9,            // dynamometer: the scene moves the camera
};

// The garage orbit's two framings and the timed moves between them.
enum class GarageCameraMode : int { gcmLook = 0, gcmUpgradeLook = 1, gotoUpgrade = 2, gotoLook = 3 };

}  // namespace talvyn
