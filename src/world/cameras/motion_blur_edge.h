#pragma once
// A blur of speed at the edges of the picture: the main camera's frames are laid over the ones before, more
// strongly the faster the camera travels along its view and the farther from the screen's centre, so that
// the road ahead stays sharp while the verges streak. Its material's shader reads "_MainTex", "_AccumOrig",
// "_CenterPos", "_TransitionCurve" and the global "_WindowsCorrection", and has a debug view.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

#include "platform/render/camera_hooks.h"
#include "platform/scene/component.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

namespace talvyn {

// How much of the blur a camera speed calls for: 0 at `min_speed` and below, 1 at `max_speed` and above,
// and 0 when the two limits are equal.
float BlurSpeedFactor(float speed, float min_speed, float max_speed);

// "_CenterPos" for a w × h picture: the centre in pixels, then the slope and start of the blurred ring.
// Equal radii give a flat slope (no ring) rather than a division by zero.
glm::vec4 BlurCentre(glm::vec2 centre_offset, float start_radius, float end_radius, glm::vec2 size);

class MotionBlurEdge : public platform::Component, public platform::ImageEffect {
 public:
  std::shared_ptr<platform::Material> material;  // the blur's own
  float blurAmount = 0.8f;                       // 0..1: the share of the frames before at full speed
  float startRadius = 0.2f;                      // of half the picture's height: sharp within
  float endRadius = 0.5f;                        // fully blurred beyond
  float minSpeed = 10;                           // m/s
  float maxSpeed = 60;                           // m/s
  float centerOffsetX = 0, centerOffsetY = 0;    // of the picture's size, from its centre
  float transitionCurve = 1;                     // exponent of the change from sharp to blurred
  bool debugView = false;                        // shows the blurred region instead of the picture

  float speed = 0;        // m/s along the view, as of the last physics step
  float speedFactor = 0;  // 0..1
  glm::vec3 lastPos{};    // the camera's position at the last physics step
  std::shared_ptr<platform::Texture> accumTexture;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnRenderImage(platform::Texture& source, platform::Texture& destination, platform::Blitter& blitter) override;
  // Below the lower speed the picture is left as it is, and costs no pass at all; the debug view is drawn
  // at any speed.
  bool changesPicture() const override { return material && (speedFactor > 0 || debugView); }
  // The frame is laid into the sum in one pass and the sum shown in the next.
  bool writesOverItsSource() const override { return true; }

 private:
  void PrepareAccumulation(platform::Texture& source, platform::Blitter& blitter);
  void SetMaterialValues(glm::vec2 size);

  std::uint64_t last_frame_ = 0;  // the frame last laid into the accumulation
  bool stale_ = false;            // the last frame was shown without it
  bool placed_ = false;           // lastPos was taken since the blur was enabled
};

}  // namespace talvyn
