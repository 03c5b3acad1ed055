#include "content/roads/camera_effects.h"

#include "content/cars/car_looks_materials.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/cameras/effect_controller.h"
#include "world/cameras/motion_blur_edge.h"

namespace talvyn::content {

namespace {

// The blur starts at town speeds and is full on a fast motorway run; the middle of the view, where the
// driver looks, stays sharp, and the verges and the sky's edges streak.
constexpr float kBlurAmount = 0.7f;
constexpr float kSharpRadius = 0.45f;  // of half the screen's height
constexpr float kFullRadius = 1.3f;
constexpr float kBlurFrom = 16;        // m/s, about 60 km/h
constexpr float kBlurFull = 42;        // m/s, about 150 km/h
constexpr float kCentreRaise = 0.05f;  // of the screen's height: the road's vanishing point lies above the middle

}  // namespace

void AddCameraEffects(platform::Object& camera) {
  platform::World& world = camera.world();
  auto& blur = camera.AddComponent<MotionBlurEdge>();
  blur.material = std::make_shared<platform::Material>(SharedShader(world, "motion_blur_edge"));
  blur.blurAmount = kBlurAmount;
  blur.startRadius = kSharpRadius;
  blur.endRadius = kFullRadius;
  blur.minSpeed = kBlurFrom;
  blur.maxSpeed = kBlurFull;
  blur.centerOffsetY = kCentreRaise;
  camera.AddComponent<EffectController>().motionBlur = blur;
}

}  // namespace talvyn::content
