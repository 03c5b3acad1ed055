/*
 * Works out one glow colour per component and frame and writes it to the materials in its list.
 * Start looks up the light and the sky by handle; Update reads them with the scene's lighting,
 * passes them to one of the three night functions, keeps the result in c and hands it to SetGlow.
 * The materials are written directly, not copied, so whatever draws with them changes too.
 */
#include "world/night/ambient_emission.h"

#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "world/night/night_switches.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace night {

using platform::Color;

Color AmbientGlow(Color L, Color A, Color G, float F) {
  // Fog weakens the light's share and raises the overall factor from 0.2 towards 0.3. With L 1, A
  // and G 0.5 and F 0.5, a channel is (0.5 + 0.0025 + 0.6) * 0.25, about 0.28.
  if (F > kClearAir) return (L * (1 - F) + G * (0.01f * F) + A * 1.2f) * (0.1f * F + 0.2f);
  return {(L.r + 0.8f * A.r) * 0.1f, (L.g + 0.8f * A.g) * 0.1f, (L.b + 0.8f * A.b) * 0.1f, 1};
}

Color AmbientGlowCustom(Color A, float F, bool use_sky) {
  // An ambient channel of 0.4 in fog of 0.25 gives 0.45 instead of 0.6; fog of 1 leaves black.
  if (use_sky && F > kClearAir) return A * (1 - F) * 1.5f;
  return A * 1.5f;
}

Color AmbientGlowSimple(Color L, Color A) {
  return {(L.r + 1.2f * A.r) * 0.2f, (L.g + 1.2f * A.g) * 0.2f, (L.b + 1.2f * A.b) * 0.2f, 1};
}

}  // namespace night

namespace {

constexpr const char* kEmission = "_Emission";

void SetGlow(const MaterialRefs& materials, platform::Color glow) {
  for (const auto& material : materials) {
    // Empty slots in the list are skipped.
    if (material) material->SetColor(kEmission, glow);
  }
}

platform::Handle<platform::Light> LightOf(const platform::Component& component, const char* name) {
  return component.world().Find<platform::Light>(name);
}

// The light's colour, black while it is gone.
platform::Color ColourOf(const platform::Handle<platform::Light>& light) {
  return light ? light->color : platform::kBlack;
}

const platform::RenderSettings& SceneLighting(const platform::Component& component) {
  return platform::RenderScene::Of(component.world()).settings();
}

}  // namespace

void AmbientEmission::Start() {
  light_ = LightOf(*this, "Sunlight");
  sky_ = FindSky(*this);
}

void AmbientEmission::Update() {
  if (!sky_) return;
  const platform::RenderSettings& scene = SceneLighting(*this);
  c = night::AmbientGlow(ColourOf(light_), scene.ambientLight, scene.fogColor, sky_->Fogginess);
  SetGlow(mats, c);
}

void AmbientEmissionCustom::Start() {
  sky_ = FindSky(*this);
  // Overwrites whatever use_sky was set to before Start.
  use_sky = static_cast<bool>(sky_);
}

void AmbientEmissionCustom::Update() {
  // The handle is tested again each frame, so a sky that goes away is not read and the glow falls
  // back to the plain ambient one.
  const bool with_sky = use_sky && sky_;
  c = night::AmbientGlowCustom(SceneLighting(*this).ambientLight, with_sky ? sky_->Fogginess : 0, with_sky);
  SetGlow(mats, c);
}

void AmbientEmissionSimple::Start() { light_ = LightOf(*this, "Light"); }

void AmbientEmissionSimple::Update() {
  c = night::AmbientGlowSimple(ColourOf(light_), SceneLighting(*this).ambientLight);
  SetGlow(mats, c);
}

}  // namespace talvyn
