#pragma once
// A camera looks along its object's +z. Its matrices follow OpenGL: view space looks down -z and clip space
// depth runs -1..1. Cameras draw in order of depth, each into its target texture or the screen.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/physics/layers.h"  // kLayerCount
#include "platform/scene/component.h"

namespace platform {

class Texture;

enum class CameraClear { kSkybox, kSolidColor, kDepth, kNothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.3f;  // m
  float farClipPlane = 1000;   // m
  bool orthographic = false;
  float orthographicSize = 5;       // m, half the view's height
  std::uint32_t cullingMask = ~0u;  // bit n: layer n is drawn
  CameraClear clearFlags = CameraClear::kSkybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;  // lower draws first
  std::shared_ptr<Texture> targetTexture;
  glm::vec4 rect{0, 0, 1, 1};  // the viewport in 0..1 of the target: x, y (bottom left), width, height
  // Objects of layer n farther than this are skipped; 0 leaves the far plane to decide.
  std::array<float, kLayerCount> layerCullDistances{};  // m
  // Culls front faces instead of back ones, for mirrored pictures.
  bool invertCulling = false;

  // The pixel size of what it draws into; the drawing backend sets it before each picture.
  glm::ivec2 pixelSize() const { return pixel_size_; }
  void SetPixelSize(glm::ivec2 size) { pixel_size_ = glm::max(size, glm::ivec2(1)); }
  float aspect() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Until reset, these replace the matrices derived from the pose and the fields.
  void SetWorldToCameraMatrix(const glm::mat4& matrix) { view_override_ = matrix; }
  void ResetWorldToCameraMatrix() { view_override_.reset(); }
  void SetProjectionMatrix(const glm::mat4& matrix) { projection_override_ = matrix; }
  void ResetProjectionMatrix() { projection_override_.reset(); }

  // Viewport points: x and y 0..1 from the bottom left of the camera's rect, z the distance in m along the view.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  // Screen points are in pixels of the target, from its bottom left.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // The ray from the near plane through a screen point (pixels), its direction of unit length.
  struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
  };
  Ray ScreenPointToRay(glm::vec2 screen) const;

  // Draws this camera into its target at once, even while it is disabled; only while the world's renderer is
  // drawing (from a camera listener or a renderer's OnWillRenderObject), and otherwise it does nothing.
  void Render();

  // Draws the six faces of a cube render target from this camera's position on the next frame, with this
  // camera's clip planes, mask and clearing. The camera itself may be disabled.
  void RenderToCubemap(std::shared_ptr<Texture> cube);
  // The view-projection of one face of such a picture. It mirrors left and right, as the graphics library's
  // cube faces are laid out, so front faces wind the other way while it draws.
  glm::mat4 CubeFaceViewProjection(int face) const { return CubeFaceProjection() * CubeFaceView(face); }
  glm::mat4 CubeFaceView(int face) const;
  glm::mat4 CubeFaceProjection() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::ivec2 pixel_size_{1280, 720};
  std::optional<glm::mat4> view_override_;
  std::optional<glm::mat4> projection_override_;
};

}  // namespace platform
