#pragma once
// Where a point of the 3D world appears on a canvas.

#include <glm/glm.hpp>

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

namespace talvyn {

class CanvasExt {
 public:
  CanvasExt() = delete;

  // The point's position in the canvas, 0,0 at its centre, seen by `camera` (null: the main camera; none at
  // all gives the centre).
  static glm::vec2 WorldToCanvas(platform::Canvas& canvas, glm::vec3 world_point,
                                 const platform::Camera* camera = nullptr);
};

}  // namespace talvyn
