#pragma once
// A desktop controller driven by the mouse: the left button is the accelerator, the right one the brake, the
// middle one the handbrake, and the pointer's distance from the middle of the screen steers. No game screen
// uses it; the body adds it when a car's template asks for the "mouse" controller.

#include <string>

#include "vehicle/controller/car_controller.h"

namespace talvyn {

class MouseCarController : public CarController {
 public:
  std::string clutchAxis = "Clutch";
  std::string shiftUpButton = "ShiftUp";
  std::string shiftDownButton = "ShiftDown";
  std::string startEngineButton = "StartEngine";

 protected:
  void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput, float& clutchInput,
                bool& startEngineInput, int& targetGear) override;
};

}  // namespace talvyn
