#pragma once
// Small components that scenes carry for their materials or for trying things out.

#include <memory>

#include "platform/scene/component.h"

namespace platform {
class Material;
}

namespace talvyn {

// Puts a material in a draw queue of its own (a glass drawn after the water behind it).
class RenderQ : public platform::Component {
 public:
  std::shared_ptr<platform::Material> mat;
  int Queue = 4000;

  void Awake() override;
};

// Marks materials that the scene's tools treat apart; nothing in play reads them.
class KorSpecialMaterial : public platform::Component {};
class AdavancedLayersSettings : public platform::Component {};

// Tells the log that a scene has started.
class TestScript : public platform::Component {
 public:
  void Start() override;
};

// Shows in the log what the chat filter makes of a test phrase.
class char_test : public platform::Component {
 public:
  void Start() override;
};

}  // namespace talvyn
