#pragma once
// The slide of a menu page switch that a scene controller (garage, route map, factory menu) drives and the
// sliding elements follow: 0 at rest, 1 at full slide.

namespace talvyn {

struct ModeSwitch {
  float modeout = 0;
  float modeoutdelta = 0;  // +1 while sliding out, -1 while coming back, 0 at rest
  bool switching_mode = false;
};

// A scene controller that drives a page switch; the garage and the factory menu implement it.
class PageSwitchSource {
 public:
  virtual ~PageSwitchSource() = default;
  virtual const ModeSwitch& modeSwitch() const = 0;
};

}  // namespace talvyn
