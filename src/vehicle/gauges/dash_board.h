#pragma once
// The cabin's needle dashboard: tachometer (and a second tachometer needle), speedometer with an optional
// two-step scale, boost gauge, and the digital speed and gear texts. It only reads the car's drivetrain; the
// garage's dashboard parts retune its factors and may swap its needles.
//
// Needles turn about their own z axis. A needle whose +z points at the driver turns clockwise, as he sees
// it, as its angle rises.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Drivetrain;

class DashBoard : public platform::Component {
 public:
  // Screen-overlay docking of a desktop dashboard; kept for the templates, nothing draws the overlay.
  enum class Docking : int { Left = 0, Right = 1 };
  enum class Unit : int { Kmh = 0, Mph = 1 };
  enum class SpeedoMeterType : int { RigidBody = 0, Wheel = 1 };

  static constexpr float kKmhPerMs = 3.6f;                // km/h in one m/s
  static constexpr float kMphPerMs = 2.237f;              // mph in one m/s
  static constexpr float kLeastSpeedoMeterFactor = 0.5f;  // degrees per km/h

  void Start() override;
  void Update() override;

  SpeedoMeterType speedoMeterType = SpeedoMeterType::RigidBody;
  Unit digitalSpeedoUnit = Unit::Kmh;
  float factor = kKmhPerMs;  // digital speed per m/s, from the unit

  float tachoMeterNeedleAngle = 0;  // degrees at 0 rpm
  float RPMFactor = 3.5714f;        // degrees per 10 rpm
  float tachoMeterNeedleAngle2 = 0;
  float RPMFactor2 = 0;
  bool use_tacho_arrow_limit = false;
  float tachometer_arrow_speed_limit = 0;  // degrees, the tachometer needle's top stop

  float speedoMeterNeedleAngle = 0;  // degrees at standstill
  float speedoMeterFactor = 1;       // degrees per km/h
  bool use_double_section_speedometer = false;
  int second_section_speed_start = 0;         // km/h where the scale's second step begins
  float speedoMeterFactor_first_section = 1;  // degrees per km/h below it
  bool use_speed_arrow_limit = false;
  float speedometer_arrow_speed_limit = 0;  // km/h, the highest speed the needle shows

  platform::Handle<platform::Object> tachoMeterNeedleOnBoard, speedoMeterNeedleOnBoard;
  platform::Handle<platform::Transform> tachoMeterNeedleOnBoard2;
  platform::Handle<platform::Object> digitalSpeedoOnBoard, digitalGearOnBoard;  // 3D texts
  std::string GearBoxPrefix;

  platform::Handle<platform::Transform> boost_gauge_arrow;
  float boost_gauge_arrow_start = 0;  // degrees at no boost
  float boost_gauge_factor = 0;       // degrees per bar

  // This frame's readings.
  float absVelo = 0;                                                        // m/s
  float speedoMeterVelo = 0;                                                // km/h, as the needle shows it
  float digitalSpeedoVelo = 0;                                              // in the digital unit
  float actualtachoMeterNeedleAngle = 0, actualtachoMeterNeedleAngle2 = 0;  // degrees
  float actualspeedoMeterNeedleAngle = 0;                                   // degrees
  float boost_gauge_arrow_actual = 0;                                       // degrees

  Docking docking = Docking::Left;
  bool showGUIDashboard = false;
  int depth = 2;

  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<AxisCarController> carController;

 private:
  void ReadSpeed(const Drivetrain& car);
  void ComputeAngles(const Drivetrain& car);
  void TurnNeedles();
  void WriteTexts(const Drivetrain& car);
};

}  // namespace talvyn
