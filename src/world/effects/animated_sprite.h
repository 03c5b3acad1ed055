#pragma once
// A flipbook that faces the camera: a sheet of Xframes × Yframes pictures shown one after another, left to
// right and top to bottom, once. A scene event starts it; at the end it can remove itself or its whole prop
// (a puff of smoke, a splash).

#include <glm/glm.hpp>

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Material;
}  // namespace platform

namespace talvyn {

class KorAnimatedSprite : public platform::Component {
 public:
  float FPS = 10;  // pictures per second
  bool destroy_ = false;
  bool destroy_root = false;
  float Xframes = 1, Yframes = 1;  // the sheet's columns and rows

  void Awake() override;
  void Update() override;
  // Plays the sheet from where it stands; it plays once, as nothing winds it back.
  void StartAnimation();

  bool playing() const { return started_; }

 private:
  void FaceCamera();
  void Step();
  void Finish();

  std::shared_ptr<platform::Material> material_;
  platform::Handle<platform::Camera> camera_;
  glm::vec2 cell_size_{1, 1};  // texture units
  int column_ = 0, row_ = 0;   // the cell shown; row 0 is the sheet's bottom
  int last_column_ = 0, last_row_ = 0, last_frame_ = 0;
  int frame_ = 0;
  float frame_length_ = 0.1f;  // s
  double last_frame_time_ = 0;
  bool started_ = false;
};

}  // namespace talvyn
