#pragma once
// A planar water surface that mirrors the scene above it and shows the scene below it through its ripples.
// As a camera is about to draw the surface, the surface draws two small pictures from that camera's point of
// view: the world mirrored in its plane, and the world under it, each clipped at the plane. Weak devices and
// materials that ask for less take the simple look, which draws neither. The surface is drawn only while the
// scene's "Player" is within `ViewDistance` of it.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Texture;
class Transform;
}  // namespace platform

namespace talvyn {

class Water : public platform::Component, public platform::RenderObjectListener {
 public:
  enum class WaterMode { Simple = 0, Reflective = 1, Refractive = 2 };

  static constexpr const char* kPlayerName = "Player";
  static constexpr const char* kUnderwaterObjectName = "water_in";
  static constexpr const char* kModeTag = "WATERMODE";
  static constexpr int kWaterLayer = 4;  // the surfaces themselves, never in their own pictures

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnWillRenderObject(platform::Camera& camera) override;

  // The best look the device and the material allow.
  WaterMode FindHardwareWaterSupport() const;
  // The look used: the lower of the wanted one and what the device and material allow.
  WaterMode GetWaterMode() const;

  // The plane (n, d) with n · x + d = 0 mirrored: I - 2 n nᵀ with the last column -2 d n.
  static glm::mat4 CalculateReflectionMatrix(glm::vec4 plane);
  // The plane through `pos` with `normal` (world), in the camera's view space, its normal turned to `sideSign`.
  glm::vec4 CameraSpacePlane(const platform::Camera& cam, glm::vec3 pos, glm::vec3 normal, float sideSign) const;
  // The projection with its near plane replaced by `clipPlane` (view space): what lies behind it is not drawn.
  static glm::mat4 CalculateObliqueMatrix(glm::mat4 projection, glm::vec4 clipPlane);
  static float sgn(float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; }

  bool bShow = false;
  float ViewDistance = 0;  // m; 0 keeps the surface hidden
  platform::Color UnderwaterFogColor{0.1f, 0.3f, 0.35f, 1};
  float UnderwaterFogDensity = 0.06f;
  platform::Color UpColor{1, 1, 1, 1}, DownColor{0, 0, 0, 1};
  std::shared_ptr<platform::Texture> UnderwaterShadeTaxture;
  platform::Handle<platform::Transform> player;
  WaterMode m_WaterMode = WaterMode::Refractive;
  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;          // px, each side of both pictures
  float m_ClipPlaneOffset = 0.07f;  // m
  std::uint32_t m_ReflectLayers = ~0u;
  std::uint32_t m_RefractLayers = ~0u;
  // Each viewing camera with its extra camera.
  using CameraTable = std::vector<std::pair<platform::Handle<platform::Camera>, platform::Handle<platform::Camera>>>;
  CameraTable m_ReflectionCameras;
  CameraTable m_RefractionCameras;
  std::shared_ptr<platform::Texture> m_ReflectionTexture;
  std::shared_ptr<platform::Texture> m_RefractionTexture;
  WaterMode m_HardwareWaterSupport = WaterMode::Refractive;
  int m_OldReflectionTextureSize = 0;
  int m_OldRefractionTextureSize = 0;
  // A surface is drawing its pictures now: the surfaces in them do not draw pictures of their own.
  static inline bool s_InsideWater = false;

 private:
  struct ExtraCameras {
    platform::Camera* reflection;
    platform::Camera* refraction;
  };
  ExtraCameras CreateWaterObjects(platform::Camera& currentCamera);
  static void UpdateCameraModes(const platform::Camera& src, platform::Camera& dest);
  void RenderReflection(platform::Camera& cam, platform::Camera& reflectionCamera);
  void RenderRefraction(platform::Camera& cam, platform::Camera& refractionCamera);
  void SetModeKeywords(WaterMode mode) const;
  platform::Camera& ExtraCamera(CameraTable& table, platform::Camera& viewer, const char* kind);
  void DestroyWaterObjects();

  bool set_up_ = false;  // the scene has its "Player"
};

// Whether the device is too weak for the extra pictures: below 300 MB of graphics memory or 720 MB of system
// memory, or at the lowest quality level (none known: not weak).
bool IsWeakWaterDevice(int graphicsMemoryMb, int systemMemoryMb, std::optional<int> qualityLevel);
// The look a material's "WATERMODE" tag asks for; anything but "Reflective" and "Refractive" is simple.
Water::WaterMode WaterModeFromTag(const std::optional<std::string>& tag);

}  // namespace talvyn
