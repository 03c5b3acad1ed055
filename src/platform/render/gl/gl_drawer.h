#pragma once
// Draws items and full-screen passes with GL: picks the shader variant, sets draw state and uniforms (the
// camera's, the material's, the world's globals), streams instance poses. One per renderer.
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_garbage.h"
#include "platform/render/property_block.h"
#include "platform/render/renderer.h"

namespace platform {
class Material;
class Mesh;
class RenderScene;
class Texture;
struct ShaderState;
}  // namespace platform

namespace platform::gl {

class Program;

class Drawer {
 public:
  explicit Drawer(GarbageQueue garbage);
  ~Drawer();

  // What every draw of one camera shares. Call before its draws.
  struct View {
    const RenderScene* scene = nullptr;
    glm::mat4 view{1}, projection{1};
    glm::mat4 viewProjection{1};  // projection × view
    glm::vec3 eye{0};
    LightSet lights;
    bool invertCulling = false;
    float time = 0;  // s
    // The sun's shadow map (0: none), the matrix from world to its texture, and the size of one texel.
    std::uint32_t shadowMap = 0;
    glm::mat4 shadowMatrix{1};
    float shadowTexel = 0;
    Filtering filtering;
    bool plain = false;  // shaders that have one take their cheaper look
  };
  void Begin(const View& view);

  // Items sharing mesh, submesh and material; several at once when the shader takes instances.
  void Draw(std::span<const DrawItem> items, FrameStats& stats);
  // The same through another material for all (the shadow casters' depth-only one).
  void DrawWith(const Material& material, std::span<const DrawItem> items, FrameStats& stats);
  // A full-screen pass through the material, `overrides` first. With depth testing, it fills only what
  // nothing nearer covers (the sky); without, all of it (effects).
  void DrawFullScreen(const Material& material, const PropertyBlock* overrides, bool depth_test);

  const GarbageQueue& garbage() const { return garbage_; }

 private:
  // Whether the first of `overrides`, the material and the scene's globals to hold `picture` holds a texture.
  bool GivesPicture(const Material& material, int picture, const PropertyBlock* overrides) const;
  // The value of `property` that a draw of the material reads: from `overrides`, the material, the scene's
  // globals or the shader's defaults, the first that holds it; null if none does.
  const PropertyValue* Find(const Material& material, int property, const PropertyBlock* overrides) const;
  // Whether the plain look leaves this draw out as too faint a tint (the shader's `faint` line).
  bool LeftOutAsFaint(const Material& material, const PropertyBlock* overrides) const;
  const Program* ProgramFor(const Material& material, bool instanced, const PropertyBlock* overrides);
  bool Use(const Material& material, bool instanced, const PropertyBlock* overrides);
  void ApplyDrawState(const ShaderState& state);
  void SetCameraUniforms(const Program& program);
  void SetMaterialUniforms(const Program& program, const Material& material, const PropertyBlock* overrides);
  void StreamInstances(const Material& material, std::span<const DrawItem> items);
  // Hands what was drawn so far to the driver once enough triangles have gone since the last time.
  void FlushEvery(int triangles);

  GarbageQueue garbage_;
  View view_;
  glm::mat4 inverse_view_projection_{1};
  const Program* program_ = nullptr;  // in use, to skip repeats
  // Every program built, by source and keywords.
  using ProgramKey = std::pair<std::string, std::vector<std::string>>;
  std::map<ProgramKey, std::shared_ptr<const Program>> programs_;
  std::uint32_t instance_buffer_ = 0;
  int triangles_unflushed_ = 0;
  // What one instance streams: its pose and main colour. Kept between batches so that streaming allocates
  // only when a batch is larger than any before.
  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
  };
  std::vector<Instance> instances_;
  std::shared_ptr<Texture> white_, black_, normal_, clear_, grey_cube_;
  std::shared_ptr<Mesh> screen_quad_;
};

}  // namespace platform::gl
