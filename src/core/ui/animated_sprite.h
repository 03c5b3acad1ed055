#pragma once
// A picture that plays the sprites of a resource folder, one every `frameSeconds`. The folder's sprites are
// the assets "<location>/0", "<location>/1", ... in order.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace talvyn {

class AnimatedSprite : public platform::Component {
 public:
  std::string location;
  float frameSeconds = 1;  // s
  bool loop = false;

  void Start() override;
  void Update() override;

  int frame() const { return frame_; }
  float clock() const { return clock_; }

 private:
  std::vector<std::shared_ptr<const platform::Sprite>> sprites_;
  platform::Image* image_ = nullptr;
  int frame_ = 0;
  float clock_ = 0;  // s into the current sprite
};

// Gives the aspect-ratio fitter on its object a ratio, or that of its picture.
class AutoAspectRatio : public platform::Component {
 public:
  // 0: the ratio of the picture's texture, when it has one.
  void UpdateAspectRatio(float ratio);
};

}  // namespace talvyn
