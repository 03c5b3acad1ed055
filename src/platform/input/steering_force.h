#pragma once
// A steering wheel that pushes back: a constant force the game sets every frame, with the wheel's own
// centring spring switchable. The window lends one where a wheel with force feedback is plugged in.

namespace platform {

class SteeringForceDevice {
 public:
  // The strongest force either way.
  static constexpr int kMaxForce = 10000;

  virtual ~SteeringForceDevice() = default;
  // Opens the wheel and starts its force; false when there is none that can push.
  virtual bool Start() = 0;
  virtual void SetAutoCenter(bool on) = 0;
  // The force along the wheel's turn (x) and, on wheels that have one, its second axis (y); -kMaxForce to
  // kMaxForce.
  virtual void SetForces(int x, int y) = 0;
  virtual void StopEffect() = 0;
  // Lets the wheel go; Start() may open it again.
  virtual void Free() = 0;
};

}  // namespace platform
