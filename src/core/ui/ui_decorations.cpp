#include "core/ui/ui_decorations.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {
constexpr float kBlinkRate = 8;      // rad/s of the sine whose size is the alpha
constexpr float kRiseSpeed = 15;     // units/s
constexpr float kFadeDistance = 30;  // units

constexpr float kSweepSpeed = 3;    // units/s
constexpr float kSweepEnd = -6;     // the sweep wraps below this...
constexpr float kSweepRestart = 5;  // ...to here: one sweep takes 11/3 s
constexpr const char* kSweepProperty = "_XPos";

// Paints the text and the image on the object (either may be missing) white with this alpha.
void PaintWhite(const platform::Component& on, float alpha) {
  const platform::Color color{1, 1, 1, alpha};
  if (auto* text = on.GetComponent<platform::Text>()) text->color = color;
  if (auto* image = on.GetComponent<platform::Image>()) image->color = color;
}
}  // namespace

void SinusAlphaLabel::Update() {
  PaintWhite(*this, std::abs(std::sin(kBlinkRate * static_cast<float>(world().time().timeSinceLevelLoad))));
}

void TitleLabel::Update() {
  glm::vec3 position = transform().localPosition();
  position.y += kRiseSpeed * world().time().deltaTime;
  transform().SetLocalPosition(position);
  if (position.y > -border) PaintWhite(*this, 1 - (position.y + border) / kFadeDistance);
}

// A peak of 1 at -3, falling to 0 at -2 and at -4.
float UIGlossMaterials::Flash(float position) {
  if (position > -3 && position < -2) return -2 - position;
  if (position > -4 && position <= -3) return position + 4;
  return 0;
}

void UIGlossMaterials::Update() {
  x -= kSweepSpeed * world().time().deltaTime;
  if (x < kSweepEnd) x = kSweepRestart;
  for (const auto& material : GlossMaterials) {
    if (material) material->SetFloat(kSweepProperty, x);
  }
  if (!GlossMaterials.empty()) a = Flash(x);
  for (platform::Image* image : images) {
    if (image) image->color.a = a;
  }
  for (platform::RawImage* image : raw_images) {
    if (image) image->color.a = a;
  }
}

}  // namespace talvyn
