#pragma once
// The data a tuning part carries beside its description: one component per kind of effect. The car templates
// fill them; fields marked "filled at install" hold what the part's install replaced, for its removal.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Material;
class MeshRenderer;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class DashBoard;
class Paint;

// Reshapes the engine curve: breakpoints (x rpm factor, y torque factor, z percent of the maximum rpm) in
// rising z.
class UpgradeEngine : public platform::Component {
 public:
  void InstallEngineUpgrade(platform::Object& part, bool bSetup);

  std::vector<glm::vec3> perfomance_k;
  float engine_v = 1;  // litres, the capacity the part gives
  bool new_volume = false;
};

// A whole new engine curve, (rpm, N·m) in rising rpm.
class NewPerfomance : public platform::Component {
 public:
  std::vector<glm::vec2> perfomance;
  std::vector<glm::vec2> old_perfomance;  // filled at install
};

class UpgradeTurbo : public platform::Component {
 public:
  float maxPressure = 0;  // bar
  float engine_capacity_for_3000rpm_start = 0;
  bool custom_graph = false;
  // (rpm, bar); the drivetrain reads this very curve while the part is fitted, so engine-control parts that
  // scale it act at once.
  std::shared_ptr<std::vector<glm::vec2>> RPM_Pressure = std::make_shared<std::vector<glm::vec2>>();
  float spool_speed = 2;  // 1/s
  float turbo_loss = 0;
  float turbo_sound_k = 1;
  float old_turbo_k = 1;  // filled at install
};

class UpgradeECU : public platform::Component {
 public:
  float boost_factor = 1;
  float new_velo_limit_kmh = 0;
  float default_limit_kmh = 0;
  bool turbo_graph_update = false;
  float boost_k = 1;
  // Filled at install: the turbo curves the install multiplied, which its removal divides again.
  std::vector<platform::Handle<UpgradeTurbo>> scaled_turbos;
};

class UpgradeGearbox : public platform::Component {
 public:
  std::vector<float> old_gears;  // filled at install
  float old_final_drive = 0;     // filled at install
  float old_shift_time = 0;      // s, filled at install
  std::vector<float> new_gears;
  float new_final_drive = 0;
  float new_shift_time = 0;  // s
  bool fitted = false;       // filled at install: false when the install found the gear list unusable
};

class UpgradeNozzles : public platform::Component {
 public:
  int nozzle_count = 0;
  int nozzle_perfomance = 0;  // flow of one injector
  int old_nozzle_count = 0;   // filled at install
  float old_nozzle_perfomance = 0;
};

class UpgradeAero : public platform::Component {
 public:
  void InstallAero(bool bSetup);

  float cx_k = 1;
  float area_k = 1;
};

class UpgradeWeight : public platform::Component {
 public:
  float weight_minus = 0;  // kg
};

class UpgradeLPack : public platform::Component {
 public:
  float k_engine_enercia = 1;  // engine inertia factor
};

class UpgradeSuspension : public platform::Component {
 public:
  float suspension_travel = 0.2f;  // m
  float suspension_rate = 20000;   // N/m
  float bump_rate = 4000;          // N·s/m
  float rebound_rate = 4000;       // N·s/m
  float fast_bump_factor = 0.3f;
  float fast_rebound_factor = 0.3f;
  float delta_wheel_position = 0;             // m, up in the wheel's axes
  float delta_forward_wheel_position_dx = 0;  // m inward
  float delta_rear_wheel_position_dx = 0;     // m inward
  float zerdan_front_delta = 0;               // m
  float zerdan_back_delta = 0;                // m
  float razval = 0;                           // degrees of camber
  float down = 0;                             // m
};

class UpgradeMuffler : public platform::Component {
 public:
  platform::Handle<platform::Object> sound;  // holds the exhaust's sound source
  float sound_volume = 1;
};

class UpgradeXenon : public platform::Component {
 public:
  platform::Color XenonColor{1, 1, 1, 1};
  float XenonBrightness = 1;
};

class UpgradeTacho : public platform::Component {
 public:
  float tacho_needle_start_angle = 0;  // degrees
  float RPMFactor = 0;
  platform::Handle<platform::Object> tacho_needle;
};

class UpgradeBoostGauge : public platform::Component {
 public:
  float start_angle_boost_arrow = 0;  // degrees
  float boost_arrow_factor = 0;       // degrees per bar
  platform::Handle<platform::Object> boost_arrow;
};

class SwitchDash : public platform::Component {
 public:
  void RememberOldDashboardValues();
  void SetNewValuesToDashBoard();
  void ReturnOldValuesToDashboard();

  platform::Handle<platform::Object> old_speedo_arrow, old_tacho_arrow;  // filled at install
  float old_RPMfactor = 0, old_speedoFactor = 0, old_speedoAngle = 0, old_tachoAngle = 0;
  platform::Handle<platform::Object> new_speedo_arrow, new_tacho_arrow;
  float new_RPMfactor = 0, new_speedoFactor = 0, new_speedoAngle = 0, new_tachoAngle = 0;
  platform::Handle<DashBoard> db;
};

class UpgradeMaterial : public platform::Component {
 public:
  std::vector<platform::Handle<platform::MeshRenderer>> parts;
  std::shared_ptr<platform::Material> mtlInstalled;
  std::shared_ptr<platform::Material> mtlDefault;
};

class UpgradeVisibleParts : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Object>> visibleParts;
  std::vector<platform::Handle<platform::Object>> hiddenParts;
};

// Carbon panels: their own material, and paint leaves them alone while fitted.
class UpgradeCarbon : public platform::Component {
 public:
  std::vector<platform::Handle<platform::MeshRenderer>> parts;
  std::shared_ptr<platform::Material> myCarbon;
};

// A panel that takes the car's body paint while the part is fitted.
class UpgradePartColor : public platform::Component {
 public:
  void Install();
  void Uninstall();

  platform::Handle<Paint> partPaint;
  platform::Handle<Paint> partPaint2;  // may be none
  std::shared_ptr<platform::Material> old_mat;
};

// Marks a snorkel; the effect moves the car's "Intake" to its "SnorkelIntake".
class UpgradeSnorkel : public platform::Component {
 public:
  platform::Handle<platform::Object> SnorkelIntake;
};

// Data only: chrome replacements that no effect applies.
class UpgradeAntichrome : public platform::Component {
 public:
  std::vector<platform::Handle<platform::MeshRenderer>> parts;
  std::shared_ptr<platform::Material> myChrome;
};

// Marks a part that changes the engine's sound; it has no effect of its own.
class UpgradeEngineSound : public platform::Component {};

}  // namespace talvyn
