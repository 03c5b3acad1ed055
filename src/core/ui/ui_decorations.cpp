#include "core/ui/ui_decorations.h"

#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {
constexpr float kBlinkRate = 8;      // rad/s of the sine whose size is the alpha
constexpr float kRiseSpeed = 15;     // units/s
constexpr float kFadeDistance = 30;  // units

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

}  // namespace talvyn
