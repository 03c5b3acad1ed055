#pragma once
// The arcade aids of `Modifier`: the slide lowers the centre of mass by up to 0.35 m, a slide past 1 turns
// the car back with 10 kN·m per unit of slip beyond it, and the wheels gain grip with the slide and the speed.

#include "vehicle/parts/modifier.h"

namespace talvyn {

class Arcader : public Modifier {
 public:
  void COGHelper(float& shift, float absLateralSlip, float strength) override;
  void TorqueHelper(float& torque, float absLateralSlip, float lateralSlip, float strength) override;
  void GripHelper(float& slipGrip, float& speedGrip, float absLateralSlip, float strength) override;
  void ResetParameters() override;

  // The formulas, for the slide a, the strength s and the aid's own gain.
  static float CenterOfMassDrop(float absLateralSlip, float strength, float gain);
  // Signed like the slide: the car is turned against it once a > 1.
  static float YawTorque(float absLateralSlip, float lateralSlip, float strength, float gain);
  static float SlideGrip(float absLateralSlip, float strength);
  static float SpeedGrip(float veloKmh, float minVelocity, float strength, float gain);
};

}  // namespace talvyn
