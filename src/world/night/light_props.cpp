/*
 * Animates tints, a light's strength and a rotation frame by frame. The two flickers remember
 * their starting value and work from it each time, so changes never pile up.
 */
#include "world/night/light_props.h"

#include <algorithm>

#include "platform/math/noise.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr const char* kTint = "_TintColor";
constexpr float kNoiseRow = 1000;  // the noise row is drawn anew each frame from 0 to this

}  // namespace

void KorFlickering::Start() {
  defColors.clear();
  for (const auto& material : flickeringMaterials) {
    // Black holds the place of an empty slot, keeping both lists in step by index.
    defColors.push_back(material ? material->GetColor(kTint) : platform::kBlack);
  }
}

void KorFlickering::Update() {
  platform::Random& random = world().random();
  for (std::size_t k = 0; k < flickeringMaterials.size() && k < defColors.size(); ++k) {
    const platform::Color& tint = defColors[k];
    const float r = random.Range(0.0f, kMostAdded), g = random.Range(0.0f, kMostAdded);
    const float b = random.Range(0.0f, kMostAdded);
    // A tint channel of 0.5 moves between 0.5 and 0.7; alpha is set to 1.
    if (flickeringMaterials[k]) flickeringMaterials[k]->SetColor(kTint, {tint.r + r, tint.g + g, tint.b + b, 1});
  }
}

void LightFlicker::Awake() {
  light_ = GetComponent<platform::Light>();
  if (light_) baseIntensity = light_->intensity;
}

void LightFlicker::Update() {
  if (!flicker || !light_) return;
  const float row = world().random().Range(0.0f, kNoiseRow);
  // Perlin noise can stray slightly outside 0 to 1, which would break the range below.
  const float n = std::clamp(platform::PerlinNoise(row, static_cast<float>(world().time().time)), 0.0f, 1.0f);
  // With a base of 2 and a flicker of 0.5, noise of 0, 0.5 and 1 gives 1.5, 1.75 and 2.
  light_->intensity = baseIntensity - flickerIntensity + n * flickerIntensity;
}

void Migalka::Update() { transform().Rotate(glm::vec3(0, kTurnRate * world().time().deltaTime, 0)); }

}  // namespace talvyn
