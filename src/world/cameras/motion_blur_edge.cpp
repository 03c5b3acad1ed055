#include "world/cameras/motion_blur_edge.h"

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "platform/render/property_id.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr float kMinRadius = 0.01f;  // of half the picture's height
constexpr float kMaxRadius = 10;
// Faster than this along the view is no travel but a cut: the camera was placed anew (a scene's start, a
// change of view). No car goes at 540 km/h, and a one-step blur would cost its pictures for nothing.
constexpr float kCutSpeed = 150;  // m/s

}  // namespace

float BlurSpeedFactor(float speed, float min_speed, float max_speed) {
  if (max_speed == min_speed) return 0;
  return std::clamp((speed - min_speed) / (max_speed - min_speed), 0.f, 1.f);
}

glm::vec4 BlurCentre(glm::vec2 centre_offset, float start_radius, float end_radius, glm::vec2 size) {
  const float start = start_radius * size.y * 0.5f, end = end_radius * size.y * 0.5f;  // px
  const float slope = end == start ? 0.f : 1 / (end - start);
  return {(centre_offset.x + 0.5f) * size.x, (centre_offset.y + 0.5f) * size.y, slope, start * slope};
}

void MotionBlurEdge::FixedUpdate() {
  maxSpeed = std::max(maxSpeed, 0.f);
  minSpeed = std::clamp(minSpeed, 0.f, maxSpeed);
  const glm::vec3 position = transform().position();
  speed = placed_ ? std::abs(glm::dot(transform().forward(), position - lastPos)) / world().time().fixedDeltaTime : 0;
  if (speed > kCutSpeed) speed = 0;
  lastPos = position;
  placed_ = true;
  speedFactor = BlurSpeedFactor(speed, minSpeed, maxSpeed);
}

void MotionBlurEdge::OnEnable() { placed_ = false; }

void MotionBlurEdge::OnDisable() { accumTexture.reset(); }

void MotionBlurEdge::OnRenderImage(platform::Texture& source, platform::Texture& destination,
                                   platform::Blitter& blitter) {
  PrepareAccumulation(source, blitter);
  if (material) SetMaterialValues({source.width(), source.height()});
  if (!changesPicture()) {
    // Without blur the sum would be this frame alone: shown as it is, one pass cheaper, and the sum starts
    // again from the next blurred one.
    if (&source != &destination) blitter.Blit(source, destination);
    stale_ = true;
    return;
  }
  // The fresh frame is blended over the frames before it, then shown.
  blitter.Blit(source, *accumTexture, material.get());
  blitter.Blit(*accumTexture, destination);
}

// A new picture size starts the accumulation afresh from the current frame. So does a gap in the frames
// drawn (a pause, or a program that draws only now and then): what was laid down before it is stale.
void MotionBlurEdge::PrepareAccumulation(platform::Texture& source, platform::Blitter& blitter) {
  const std::uint64_t frame = world().time().frameCount;
  const bool consecutive = frame == last_frame_ + 1 && !stale_;
  last_frame_ = frame;
  stale_ = false;
  if (accumTexture && accumTexture->width() == source.width() && accumTexture->height() == source.height()) {
    if (!consecutive) blitter.Blit(source, *accumTexture);
    return;
  }
  accumTexture = std::make_shared<platform::Texture>(
      source.width(), source.height(),
      platform::TextureOptions{
          .mipmaps = false, .wrap = platform::WrapMode::kClamp, .renderTarget = true, .depth = false});
  accumTexture->SetName("motion blur");
  blitter.Blit(source, *accumTexture);
}

void MotionBlurEdge::SetMaterialValues(glm::vec2 size) {
  if (debugView) {
    material->EnableKeyword("MOTIONBLUREDGE_DEBUG");
    material->DisableKeyword("MOTIONBLUREDGE_NORMAL");
  } else {
    material->DisableKeyword("MOTIONBLUREDGE_DEBUG");
    material->EnableKeyword("MOTIONBLUREDGE_NORMAL");
  }
  startRadius = std::clamp(startRadius, kMinRadius, kMaxRadius);
  endRadius = std::clamp(endRadius, kMinRadius, kMaxRadius);
  platform::RenderScene::Of(world()).globals().Set(platform::PropertyToId("_WindowsCorrection"), glm::vec4(size, 0, 0));
  material->SetTexture("_MainTex", accumTexture);
  material->SetFloat("_AccumOrig", 1 - speedFactor * blurAmount);
  material->SetVector("_CenterPos", BlurCentre({centerOffsetX, centerOffsetY}, startRadius, endRadius, size));
  material->SetFloat("_TransitionCurve", transitionCurve);
}

}  // namespace talvyn
