#pragma once
// When the road-following car backs out: a car that makes no headway along its course while it is meant to go
// (nosed into a verge post, a wall or a ditch, or rocking on the spot with its wheels spinning) backs out for
// a moment with the wheel turned the other way, then looks for its lane again and tries once more.

namespace talvyn::pilot {

class BackingOut {
 public:
  // Whether the car should back out this frame, given the speed wanted of it and how far along its course it
  // is, m, `seconds` after the last update.
  bool Update(float wanted_kmh, float progress, float seconds);
  // Whether the car finished backing out with the last update.
  bool JustBackedOut() const { return just_backed_out_; }
  // Starts measuring the headway afresh, as the car is given another course.
  void ForgetProgress() {
    has_mark_ = false;
    stuck_ = 0;
  }

 private:
  // A car meant to go at least this fast must come this far along its course in so many seconds.
  static constexpr float kGoingKmh = 1.5f;
  static constexpr float kHeadway = 2;         // m
  static constexpr float kStuckSeconds = 3;    // s
  static constexpr float kBackOutSeconds = 2;  // s

  bool has_mark_ = false;
  float mark_ = 0;     // m along the course where the car last made its headway
  float stuck_ = 0;    // s since then
  float backing_ = 0;  // s of backing out still to go
  bool just_backed_out_ = false;
};

}  // namespace talvyn::pilot
