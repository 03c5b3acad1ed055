#pragma once
// What one world draws: its enabled cameras, mesh renderers and lights, its render settings and its global
// shader values. Components join while they are active and enabled. Each world has its own, kept with its
// resources, so two games in one process draw apart.
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/cull_grid.h"
#include "platform/render/property_block.h"
#include "platform/render/render_settings.h"
#include "platform/scene/handle.h"

namespace platform {

class Camera;
class Light;
class Material;
class Texture;
class MeshRenderer;
class World;

class RenderScene {
 public:
  static RenderScene& Of(World& world);

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }
  // Values every material sees unless it sets its own ("_WindowsCorrection").
  PropertyBlock& globals() { return globals_; }
  const PropertyBlock& globals() const { return globals_; }
  // What cameras that clear to the sky draw behind everything (a full-screen pass); none: their colour.
  const std::shared_ptr<Material>& skybox() const { return skybox_; }
  void SetSkybox(std::shared_ptr<Material> skybox) { skybox_ = std::move(skybox); }

  std::span<Camera* const> cameras() const { return cameras_; }
  std::span<MeshRenderer* const> renderers() const { return renderers_; }
  // The same renderers binned by place, with their boxes as of the last Refresh().
  CullGrid& cullGrid() const { return cull_grid_; }
  std::span<Light* const> lights() const { return lights_; }
  // The first enabled camera tagged "MainCamera", or null.
  Camera* mainCamera() const;

  struct CubeRequest {
    Handle<Camera> camera;
    std::shared_ptr<Texture> cube;
  };
  void RequestCube(Camera& camera, std::shared_ptr<Texture> cube);
  std::vector<CubeRequest> TakeCubeRequests() { return std::exchange(cube_requests_, {}); }

  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Light& light) { lights_.push_back(&light); }
  void Remove(Light& light) { std::erase(lights_, &light); }

  // Draws a camera at once into its target, even a disabled one, while a renderer is drawing this scene (a
  // reflection that a surface asks for as a camera is about to draw it). Outside that it does nothing.
  void RenderNow(Camera& camera) {
    if (immediate_drawer_) immediate_drawer_(camera);
  }
  // Whether cameras can draw into textures now: a renderer is drawing this scene.
  bool rendersToTextures() const { return static_cast<bool>(immediate_drawer_); }
  void SetImmediateDrawer(std::function<void(Camera&)> drawer) { immediate_drawer_ = std::move(drawer); }

  // The picture last drawn on the screen, read back by the renderer that drew it; null where nothing draws.
  std::shared_ptr<Texture> ReadScreen() const { return screen_reader_ ? screen_reader_() : nullptr; }
  void SetScreenReader(std::function<std::shared_ptr<Texture>()> reader) { screen_reader_ = std::move(reader); }

 private:
  std::function<std::shared_ptr<Texture>()> screen_reader_;
  std::function<void(Camera&)> immediate_drawer_;
  RenderSettings settings_;
  PropertyBlock globals_;
  std::shared_ptr<Material> skybox_;
  std::vector<CubeRequest> cube_requests_;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> renderers_;
  // A cache of the renderers' boxes that drawing, which sees the scene as const, keeps up to date.
  mutable CullGrid cull_grid_;
  std::vector<Light*> lights_;
};

}  // namespace platform
