#pragma once
// One finger on the screen as the game sees it during a frame.

#include <glm/glm.hpp>

namespace platform {

// Began: first frame down. Moved or stationary: the frames between. Ended or canceled: the last frame it is
// listed; a finger that went down and up between two frames is listed as began, then ended the frame after.
enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int fingerId = 0;            // the lowest number not held by another finger when it went down; kept until it ends
  glm::vec2 position{0};       // pixels from the bottom left
  glm::vec2 deltaPosition{0};  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::kBegan;
};

}  // namespace platform
