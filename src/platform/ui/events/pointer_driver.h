#pragma once
// Drives the interface with real pointer events, as a finger would: press at the centre of an object's
// rectangle, move, release. Samples take effect at the next frame's pointer stage, in order.

#include <glm/glm.hpp>

#include <map>
#include <optional>

namespace platform {

class Object;
class World;

class PointerDriver {
 public:
  explicit PointerDriver(World& world) : world_(world) {}

  // The centre of the object's rectangle on screen, when the object is active, that point is on the screen
  // and a pointer there would reach the object (nothing covers it).
  std::optional<glm::vec2> ReachablePoint(Object& object) const;

  // False, sending nothing, when the object cannot be reached.
  bool Press(Object& object, int pointer = 0);
  void PressAt(glm::vec2 screen_point, int pointer = 0);
  // Moves a pointer that is down, in a few even steps so drags see a path.
  void MoveBy(int pointer, glm::vec2 delta_pixels);
  void Release(int pointer = 0);
  bool Tap(Object& object, int pointer = 0);

  bool isDown(int pointer) const { return down_.contains(pointer); }

 private:
  World& world_;
  std::map<int, glm::vec2> down_;  // screen px of each pointer held down
};

}  // namespace platform
