#pragma once
// The controller of every car a player can drive. Each frame it turns what the touch HUD wrote into its
// fields, the device's tilt and, on the desktop, the keyboard's axes into the driver's inputs of its base;
// it ramps the steering buttons, reads an H-shifter, takes the light and view requests, binds the car to
// the scene that places it (level, garage, dynamometer, ferry) and keeps other players' copies from taking
// any input. Its second half shows the cabin or the body as the camera moves in and out, swaps the engine's
// volume with the view, drives the four light modes and gives far remote cars their low-detail meshes.
//
// The work is split by concern: input (axis_car_input.cpp), binding and the per-frame work
// (axis_car_controller.cpp), views and meshes (axis_car_views.cpp), lights (axis_car_lights.cpp) and the
// driver getting out and in (axis_car_driver.cpp).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "vehicle/controller/car_controller.h"

namespace platform {
class Material;
class MeshRenderer;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class CarCamera;
class Drivetrain;
class SoundController;

// Which input the controller reads besides the HUD's fields. The desktop adds the keyboard's (or a game
// controller's) named axes; the device reads the tilt.
enum class InputProfile { kDesktop, kDevice };
// The profile of this build: the desktop everywhere but on a phone.
InputProfile BuildInputProfile();

class AxisCarController : public CarController {
 public:
  enum class SteerMode { smHyro = 0, smRule = 1, smButtons = 2 };

  // A remote car farther than this from the main camera shows its low-detail meshes: 30 m, squared.
  static constexpr float kLowPolySqrDistance = 900;  // m²

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // The turbo reads the accelerator itself: the HUD's pedal counts while it is held, also where the speed
  // limit leaves the engine no throttle.
  DrivetrainDriverInputs DrivetrainInputs() const override;

  // --- Binding ---
  // Binds the car to the scene: called by the level's HUD, the garage and the dynamometer when they place
  // the car, and by the ferry. May run before or after the car starts.
  void Init();

  // --- Input ---
  void GetPlayerInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput,
                      float& clutchInput, bool& startEngineInput, int& targetGear);

  // --- Views and meshes ---
  // Shows (enabled) or hides one mesh set: the cabin (inside) or the body (outside).
  void SetMeshes(bool inside, bool enabled);
  // The mesh-set switch itself, without the dedicated server's shortcut.
  void SimpleSetMeshes(bool inside, bool enabled);
  // Moves the camera on to its next view; clears the camera's view request.
  void SwitchView();
  // Engine-sound volume by the camera's view.
  void CheckMufflerVolume();
  // The hands object is active only inside, with the hands option on, on a car that is not remote.
  void RefreshHands(bool inside);
  void AddMeshRendererToAll(platform::MeshRenderer& renderer);
  void AddMeshLowPolyRendererToAll(platform::MeshRenderer& renderer);
  // `cam` = the car camera of the scene object "Cam".
  void SetupCarCamera();

  // --- Lights ---
  void UpdateLightFromMode();
  void SetCarLight(bool dash, bool near, bool far);
  // The next light mode, as the HUD's light request does.
  void SwitchLight();

  // --- The driver ---
  // The driver gets out (true) or back in (false).
  void ShowRacer(bool show);
  // The driver's exit position and rotation, in the world.
  glm::vec3 getPos0();
  glm::quat getRot0();

  // --- Input fields written from outside (the HUD, the garage's parts) ---
  bool throttle_pedal = false;
  bool brake_pedal = false;
  SteerMode steerMode = SteerMode::smHyro;
  float si = 0;  // steering before scaling, -1..1 from the wheel; g of tilt
  bool left_pressed = false, right_pressed = false;
  int gearDelta = 0;  // one gear step, consumed by the next input read
  // The HUD's gear gate: 0 reverse, 1 neutral, 2 and up the forward gears; -2 until the gate is first used.
  int NewGear = -2;
  bool NeedSwitchLight = false;
  float muffler_vol_out_car = 1;  // engine-sound volume with the camera outside
  float muffler_vol_in_car = 0.5f;

  // --- Tuning from the car template ---
  float steerK = 1;
  float veloLimit = 0;  // km/h; 0 or less: no limit
  std::string throttleAxis = "Throttle";
  std::string brakeAxis = "Brake";
  std::string steerAxis = "Horizontal";
  std::string handbrakeAxis = "Handbrake";
  std::string clutchAxis = "Clutch";
  std::string shiftUpButton = "ShiftUp";
  std::string shiftDownButton = "ShiftDown";
  std::string startEngineButton = "StartEngine";
  platform::Handle<platform::Transform> Hands;   // the child carrying the driver's hands
  platform::Handle<platform::Transform> mirror;  // the rear-view mirror mount; its first child holds its camera

  // Mesh sets (all may be empty). A body renderer whose object name contains "racer" is the seated driver.
  std::vector<platform::Handle<platform::MeshRenderer>> Inside_meshes;
  std::vector<platform::Handle<platform::Object>> Inside_Object;
  std::vector<platform::Handle<platform::MeshRenderer>> Outside_meshes;
  std::vector<platform::Handle<platform::Object>> OutSide_Object;
  std::vector<platform::Handle<platform::MeshRenderer>> LowPolyFar_ShowMesh;
  std::vector<platform::Handle<platform::MeshRenderer>> LowPolyFar_HideMesh;
  // Filled by the garage's wheel loader; emptied by Init.
  std::vector<platform::Handle<platform::MeshRenderer>> AllWheelsRenderers;
  std::vector<platform::Handle<platform::MeshRenderer>> AllWheelsLowPolyRenderers;

  // Lamps: glow materials of the dashboard and the lamps, the glow objects, the beams and the lamp objects.
  std::vector<std::shared_ptr<platform::Material>> lightMaterials, lightMaterials2;
  float LightMaterialsEmissionK = 1, LightMaterialsEmissionK2 = 1;  // "_EmissionLM" strength when lit
  std::vector<platform::Handle<platform::Object>> lightRenderers;
  platform::Handle<platform::Transform> Spotlight, SpotlightFar;  // near and far beam
  std::vector<platform::Handle<platform::Object>> front_lights, back_lights;

  // --- State ---
  // The input profile; the build's unless a test or a tool chooses.
  InputProfile inputProfile = BuildInputProfile();
  float AccelForce = 1;             // stored steering strength
  float si_left = 0, si_right = 0;  // button ramps, 0..1
  bool useHands = true;
  bool isPlayable = false;  // an active "GameControl" stood in the scene when the car started
  int lightMode = 0;        // 0 off, 1 dash, 2 low beam, 3 high beam
  bool racerOut = false;    // the driver is out of the car
  bool isFarEnoughToLowPoly = false;
  float sqrDistanceToMainCamera = 0;  // m²
  platform::Handle<platform::Transform> tr;
  platform::Handle<CarCamera> cam;
  platform::Handle<platform::Transform> mainCamTransfrom;
  platform::Handle<SoundController> sc;
  platform::Handle<Drivetrain> dt;
  // The hands component on `Hands` and the driver on foot, once those exist (see driver_hooks.h).
  platform::Handle<platform::Component> ha;
  platform::Handle<platform::Component> racer;
  platform::Handle<platform::Transform> tr_racer;
  platform::Handle<platform::Object> physics;      // the scene object "TalvynPhysics"
  platform::Handle<platform::Object> gameControl;  // the level's "GameControl"
  platform::Handle<platform::Transform> carcam, camRotator, camPivot;

 protected:
  void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput, float& clutchInput,
                bool& startEngineInput, int& targetGear) override;

 private:
  // Input stages (axis_car_input.cpp).
  float PedalThrottle() const;
  float DeviceSteer();
  float DesktopSteer();
  float ButtonsSteer() const;
  int DeviceGearSteps(int targetGear) const;
  int DesktopGearSteps(int targetGear) const;
  void ReadDesktopPedals(float& throttleInput, float& brakeInput) const;
  float CombinedHandbrake(float hudValue);
  void TakeLightRequest();
  int ReadShifter(int targetGear) const;
  void RampButtons(float dt);
  // Per-frame stages.
  void UpdateRemoteDetail();
  void BindCameraChildren();
  void SetCabinMeshes();
  void SetOutsideViewMeshes();
  void SetMufflerVolume(float volume);
  void DisableMirrorCamera();
  void ApplyLampObjects(bool near, bool far);
  void ApplyRacerWindows();
  void PointNamePlates();

  float handbrakeWritten_ = 0;  // the axis' handbrake this component wrote last frame
};

}  // namespace talvyn
