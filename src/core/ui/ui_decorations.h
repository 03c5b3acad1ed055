#pragma once
// Decorations of the menus: a blinking label, a caption that rises and fades, and a gloss sweeping over
// buttons.

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Image;
class RawImage;
class Material;
}  // namespace platform

namespace talvyn {

class SinusAlphaLabel : public platform::Component {
 public:
  void Update() override;
};

class TitleLabel : public platform::Component {
 public:
  float border = 150;  // units below the parent's origin where the fading starts

  void Update() override;
};

// The sweep moves over the gloss materials' "_XPos" and flashes the images as it passes the middle.
class UIGlossMaterials : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::Material>> GlossMaterials;
  std::vector<platform::Image*> images;
  std::vector<platform::RawImage*> raw_images;
  float x = 2;  // sweep position
  float a = 0;  // flash alpha

  void Update() override;

 private:
  static float Flash(float position);
};

}  // namespace talvyn
