#pragma once
// Decorations of the menus: a blinking label and a caption that rises and fades.

#include "platform/scene/component.h"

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

}  // namespace talvyn
