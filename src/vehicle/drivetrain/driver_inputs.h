#pragma once
// What the drivetrain reads from the car's controller each step. The car controller implements it; a car
// without one drives with the pedals up.

namespace talvyn {

struct DrivetrainDriverInputs {
  float clutchInput = 0;      // the driver's clutch pedal, 0 up to 1 down
  float handbrakeInput = 0;   // 0 … 1
  bool accelerating = false;  // the accelerator is down (pedal or key)
  bool netshadow = false;     // the car is another player's copy
};

class DrivetrainDriver {
 public:
  virtual ~DrivetrainDriver() = default;
  virtual DrivetrainDriverInputs DrivetrainInputs() const = 0;
};

}  // namespace talvyn
