/*
 * Converts points between world, viewport and screen, and supplies the view and projection
 * matrices for drawing. The conversions all go through worldToCameraMatrix and projectionMatrix,
 * so an override of either changes them too. Screen functions add the camera's rectangle on top of
 * the viewport ones. Enabling and disabling the camera adds it to and removes it from its world's
 * RenderScene.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

float Camera::aspect() const {
  // The rectangle's size is a fraction of the target: 1920 × 1080 with a width of 0.5 and full
  // height gives 960 / 1080 = 0.89. A zero height gives 1 instead of a division by zero.
  float width = static_cast<float>(pixel_size_.x) * rect.z;
  float height = static_cast<float>(pixel_size_.y) * rect.w;
  return height > 0 ? width / height : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  if (view_override_) return *view_override_;
  // Our world is left-handed with the camera looking along +z; OpenGL's view space is right-handed and
  // looks down -z. Flipping z after the inverse pose does both.
  glm::mat4 pose = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (projection_override_) return *projection_override_;
  if (orthographic) {
    // orthographicSize is half the height of the view.
    float half_width = orthographicSize * aspect();
    return glm::ortho(-half_width, half_width, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
  glm::vec4 clip = projectionMatrix() * view;
  // In perspective w is zero for a point in the camera's own plane, which is left undivided. The
  // returned z is the distance along the view, negative behind the camera.
  glm::vec3 ndc = clip.w != 0 ? glm::vec3(clip) / clip.w : glm::vec3(clip);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  glm::vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
  glm::vec4 near_point = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 far_point = inverse * glm::vec4(ndc, 1, 1);
  glm::vec3 from = glm::vec3(near_point) / near_point.w;
  glm::vec3 to = glm::vec3(far_point) / far_point.w;
  // Walk along the ray until the distance along the view reaches the asked one.
  glm::vec3 forward = transform().forward();
  float along = glm::dot(to - from, forward);
  float start = glm::dot(from - transform().position(), forward);
  // With planes at 0.3 and 1000, a distance of 10 gives t = 9.7 / 999.7, about 0.0097.
  float t = along != 0 ? (viewport.z - start) / along : 0.f;
  return from + (to - from) * t;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 viewport = WorldToViewportPoint(world);
  glm::vec2 size(pixel_size_);
  return {(rect.x + viewport.x * rect.z) * size.x, (rect.y + viewport.y * rect.w) * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec2 size(pixel_size_);
  glm::vec2 viewport = (glm::vec2(screen) / size - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w);
  return ViewportToWorldPoint({viewport, screen.z});
}

Camera::Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  // The ray starts on the near plane, not at the camera; a second point one unit deeper gives its
  // direction.
  glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
  glm::vec3 further = ScreenToWorldPoint({screen, nearClipPlane + 1});
  return {origin, glm::normalize(further - origin)};
}

void Camera::Render() { RenderScene::Of(world()).RenderNow(*this); }

void Camera::RenderToCubemap(std::shared_ptr<Texture> cube) {
  // Anything but a cube render target is ignored.
  if (cube && cube->isCube() && cube->isRenderTarget()) RenderScene::Of(world()).RequestCube(*this, std::move(cube));
}

glm::mat4 Camera::CubeFaceView(int face) const {
  // Each face's view direction and the way its picture's top points.
  static constexpr glm::vec3 kForward[kCubeFaces] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                     {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  static constexpr glm::vec3 kUp[kCubeFaces] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
  // `face` must be from 0 to 5. Only the camera's position counts here, not its rotation.
  glm::vec3 forward = kForward[face], up = kUp[face];
  glm::vec3 right = glm::cross(up, forward);  // left-handed
  glm::mat4 pose(glm::vec4(right, 0), glm::vec4(up, 0), glm::vec4(forward, 0), glm::vec4(transform().position(), 1));
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::CubeFaceProjection() const {
  // Six square views of 90 degrees cover every direction. The mirrored x also reverses the winding
  // of triangles, which matters for face culling.
  return glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)) *
         glm::perspective(glm::radians(90.f), 1.f, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() { RenderScene::Of(world()).Add(*this); }
void Camera::OnDisable() { RenderScene::Of(world()).Remove(*this); }

}  // namespace platform
