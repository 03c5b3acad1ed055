#pragma once
// The touch-control HUD of a driving scene (the UI object "Control" under the HUD canvas). Its children are
// the on-screen elements, each with a ControlEventHandler. When a car is bound it loads the elements of the
// active scheme, shows those of the current mode (driving, or the driver on foot), turns their actions into
// writes to the car's controller, and runs its own commands: evacuation with an optional rewarded video,
// leaving the level, the driver getting out and in, and the room chat.
//
// The work is split by concern: activation, binding and modes (control.cpp), element actions and steering
// modes (control_actions.cpp), the commands (control_commands.cpp) and the room chat (room_chat.cpp).

#include <string>
#include <vector>

#include "core/helpers/t4c.h"
#include "core/ui/hud_timing.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/hud/control_scheme.h"
#include "world/hud/scheme_choice.h"

namespace platform {
class InputField;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class CarCamera;
class ControlEventHandler;
class Drivetrain;
class HudLevel;
class KorAds;
class SteeringWheel;

// What the HUD hands the driver on foot every frame: turn, forward and look.
struct OnFootInput {
  float dx = 0, dy = 0, ly = 0;
};

class Control : public platform::Component, public HudTiming {
 public:
  enum class ControlActionType { caDown = 0, caUp = 1, caPressed = 2 };
  using ceTypeToControl = T4C::ceTypeToControl;

  static constexpr const char* kObjectName = "Control";
  static constexpr const char* kChatText = "txtChat";  // a child that is no element
  static constexpr const char* kGateHandle = "imGearbox/imGearboxHandle";
  static constexpr int kDefaultScheme = kDefaultControlScheme;

  void Update() override;

  // --- Activation and binding ---
  void Activate(bool isActive);
  void Deactivate();
  // Binds the HUD to the level's player car and loads the active scheme's elements.
  void LoadElementsForGame();
  void ShowElementsFor(ceTypeToControl mode);
  void ShowElementFor(platform::Transform& element, ceTypeToControl mode);
  bool FilterElementWithActiveScheme(ceType kind) const;
  // The active scheme, or null when `shemes` has none of that number.
  const ControlScheme* ActiveScheme() const;
  void UpdateElementsLoadTime() override;
  void SetAllCEActiveToFalse();
  void SetActiveSchemeIndex(int index);
  void LoadSteering();

  // --- Element actions ---
  void CallAction(ceType kind, ControlActionType action);
  void SetScreenSteering();
  void SetHyroSteering();
  void SetButtonsSteering();
  void SetAutoGearbox();
  void Steer(float angle);  // degrees
  void StopSteer();
  float GetRuleAngle() const;  // degrees
  void SetIgnitionKey(bool key);
  void SwitchGear(int gearDelta);
  void SwitchCamera();
  void SwitchLight();

  // --- Commands ---
  void RacerSwitch();
  void Evacuate();
  void StartEvacuateAdwareTask();
  void ExitGame();

  // --- Room chat ---
  void ChatEnter();
  void AddMessage(const std::string& message);
  void ClearRoomMessages();
  void ShowPlayersForBanSelection() {}

  // Every HUD child that is an element (all but "txtChat"), then the gate's handle.
  std::vector<ControlEventHandler*> Elements() const;

  // --- Scene data and state ---
  std::vector<ControlScheme> shemes;
  int ActiveSchemeIndex = kDefaultScheme;
  platform::Handle<platform::Component> gc;  // the level controller, a HudLevel
  platform::Handle<AxisCarController> ax;
  platform::Handle<Drivetrain> dt;
  platform::Handle<CarCamera> cam;
  std::string scene;
  float steering = 0.33f;    // steering-wheel sensitivity
  float max_rule_angle = 0;  // degrees, the car's steering wheel at full lock
  platform::Handle<SteeringWheel> sw;
  platform::Handle<platform::Component> ha;  // the driver's hands, while they are used
  bool useHands = false;
  bool awake = false;
  float opacity = 0.3f;
  int active = 0;  // 1: the elements react and fade in
  bool online = false;
  platform::Handle<platform::InputField> input;
  platform::Handle<platform::Transform> userMessagesContent;
  float lastChatEnterTime = 0;  // s, game clock
  int hide_evacuator_message = 0;
  platform::Handle<KorAds> ea;
  platform::Handle<platform::Component> _g;  // the garage hub, a HudAccount, in the garage scene only
  float moveX = 0, moveY = 0;                // the moving finger, as fractions of the screen
  bool ManMoveTouched = false;
  float rotateY = 0;
  bool ManRotateTouched = false;
  platform::Handle<platform::Transform> carIn, carOut;
  // The mode last shown.
  ceTypeToControl mode = ceTypeToControl::cttCar;
  OnFootInput foot;

 private:
  HudLevel* Level() const;
  void BindCar();
  void ReadStoredSettings();
  void FeedDriverOnFoot();
  float LevelSeconds() const;
  float GameSeconds() const;
};

}  // namespace talvyn
