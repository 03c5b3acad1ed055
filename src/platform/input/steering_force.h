#pragma once
// A steering wheel that pushes back: a constant force the game sets every frame, with the wheel's own
// centring spring switchable. The window lends one where a wheel with force feedback is plugged in. A wheel
// is taken in four stages (the game's window, the input device, hold of it, its force) and let go in two.

namespace platform {

class SteeringForceDevice {
 public:
  // The strongest force either way.
  static constexpr int kMaxForce = 10000;

  virtual ~SteeringForceDevice() = default;
  // Each stage is false when the wheel cannot go on to the next.
  virtual bool GetForegroundWindow() = 0;
  virtual bool InitDirectInput() = 0;
  virtual bool Aquire() = 0;
  virtual bool StartEffect() = 0;
  virtual void SetAutoCenter(bool on) = 0;
  // The force along the wheel's turn (x) and, on wheels that have one, its second axis (y); -kMaxForce to
  // kMaxForce.
  virtual void SetDeviceForcesXY(int x, int y) = 0;
  virtual void StopEffect() = 0;
  // Lets the wheel go; it may be taken again.
  virtual void FreeDirectInput() = 0;
};

}  // namespace platform
