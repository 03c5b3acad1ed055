#pragma once
// Follows the fingers from the device's events and gives each frame's list of touches.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/input/touch.h"

namespace platform {

class TouchTracker {
 public:
  // Starts a frame: touches that ended last frame go, the others become stationary.
  void BeginFrame();
  void Down(std::int64_t device_finger, glm::vec2 position);
  void Move(std::int64_t device_finger, glm::vec2 position);
  void Up(std::int64_t device_finger, glm::vec2 position, TouchPhase ending = TouchPhase::kEnded);
  void CancelAll();

  std::span<const Touch> touches() const { return touches_; }

 private:
  struct Follow {
    std::int64_t device_finger = 0;
    glm::vec2 frame_start{0};
    TouchPhase deferred_end = TouchPhase::kBegan;  // kEnded or kCanceled: lifted in its first frame
    bool ending_deferred = false;
  };

  int FreeFingerId() const;
  int Find(std::int64_t device_finger) const;

  std::vector<Touch> touches_;
  std::vector<Follow> follows_;  // beside touches_, index for index
};

}  // namespace platform
