#pragma once
// Small components that scenes put on cameras and scene objects: a mirrored camera, a zone that changes how
// far the level is drawn, the reflection anchor that follows the player's car, a frame counter, the camera's
// matrices of this frame and the last, and per-layer view distances.

#include <glm/glm.hpp>

#include <array>
#include <string>

#include "core/graphics/frame_rate_meter.h"
#include "platform/math/color.h"
#include "platform/physics/layers.h"
#include "platform/render/camera_hooks.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/level/level_hooks.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace talvyn {

// Shows its camera's picture mirrored left to right, as a rear-view mirror does.
class LRMirror : public platform::Component, public platform::CameraListener {
 public:
  void OnPreCull(platform::Camera& camera) override;
  void OnPreRender(platform::Camera& camera) override;
  void OnPostRender(platform::Camera& camera) override;
};

// Anything that enters sets the graphics settings' nearest cut distance (a long view over a valley).
class CameraFarPlane : public platform::Component {
 public:
  int FarPlane = 1000;  // m

  void OnTriggerEnter(platform::Collider& other) override;
};

// A renderer whose reflections are taken about the player's car rather than about itself.
class PlayerAsProbeAnchor : public platform::Component, public PlayerProbeAnchor {
 public:
  void SetPlayerAsAnchor(platform::Transform& car) override;

  platform::Handle<platform::Transform> anchor;  // where the renderer's reflections are taken from
};

class KorFPS : public platform::Component {
 public:
  float updateInterval = 0.5f;  // s
  glm::vec2 LabelPosition{};    // px from the screen's top left

  void Start() override;
  void Update() override;

  float fps() const { return meter_.fps; }
  const std::string& text() const { return meter_.format; }
  // Red below 10 frames a second, yellow below 16, white from 16.
  static platform::Color CounterColor(float fps);

 private:
  FrameRateMeter meter_;
};

// The view and projection of the camera it sits on, this frame and the frame before, for effects that
// compare them. All cameras that carry it share the one set.
class CameraInfo : public platform::Component {
 public:
  static inline glm::mat4 ViewMatrix{1}, ProjectionMatrix{1}, ViewProjectionMatrix{1};
  static inline glm::mat4 PrevViewMatrix{1}, PrevProjectionMatrix{1}, PrevViewProjMatrix{1};

  void Awake() override;
  void Update() override;

 private:
  bool direct3d_ = false;  // that device's projection has its depth in 0..1 and y upside down
};

// Sets the main camera's per-layer view distances every frame.
class LODcam : public platform::Component {
 public:
  std::array<float, platform::kLayerCount> lodDistances{};  // m; 0 leaves the far plane to decide

  void Update() override;
};

// Holds a set of view distances for a zone; the zone itself does nothing with them.
class ClipPlanesCustom : public platform::Component {
 public:
  std::array<float, platform::kLayerCount> lodDistances{};  // m
};

// Turns its mesh half round about the vertical once, for a model that was made facing backwards.
class RotatePivot180 : public platform::Component {
 public:
  static constexpr float Rotation = 180;  // degrees

  void Awake() override;
};

class GravityCamera : public platform::Component {};

// Flips between 0 and 1 every frame.
class KorWheel : public platform::Component {
 public:
  int counter = 0;

  void Update() override;
};

}  // namespace talvyn
