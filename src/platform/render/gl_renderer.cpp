#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <span>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_assets.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// Variants of one shader, by their keywords; a failed variant is kept as null so it is reported once.
struct ShaderSlot : GpuSlot {
  gl::GarbageQueue garbage;
  std::map<std::vector<std::string>, std::unique_ptr<gl::Program>> variants;
};

// The picture we draw into before it goes to the window.
struct ScreenTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  glm::ivec2 size{0};

  void Fit(glm::ivec2 wanted) {
    if (framebuffer && wanted == size) return;
    Release();
    size = wanted;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  void Release() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
  }
};

float FogModeCode(const RenderSettings& settings) {
  if (!settings.fog) return 0;
  switch (settings.fogMode) {
    case FogMode::kLinear:
      return 1;
    case FogMode::kExponential:
      return 2;
    case FogMode::kExponentialSquared:
      return 3;
  }
  return 0;
}

// Added to a material's keywords for the variant that reads poses from instance attributes.
constexpr const char* kInstancingKeyword = "INSTANCING";

// Fewer repeats than this are drawn one by one: an instanced call has its own setup cost.
constexpr std::size_t kMinInstances = 2;

glm::vec3 Rgb(Color color, float scale = 1) { return glm::vec3(color.r, color.g, color.b) * scale; }

}  // namespace

struct GlRenderer::State {
  Window& window;
  gl::GarbageQueue garbage = std::make_shared<gl::Garbage>();
  ScreenTarget screen;
  FrameStats stats;
  std::shared_ptr<Texture> white, black, normal;
  float time = 0;

  // Per camera:
  const RenderScene* scene = nullptr;
  glm::mat4 viewProjection{1};
  glm::vec3 eye{0};
  LightSet lights;
  bool invertCulling = false;
  // Last state set, to skip repeats.
  const gl::Program* program = nullptr;

  explicit State(Window& w) : window(w) {
    auto solid = [](Color32 c) {
      auto texture = std::make_shared<Texture>(1, 1, TextureOptions{.mipmaps = false});
      texture->SetPixel32(0, 0, c);
      return texture;
    };
    white = solid({255, 255, 255, 255});
    black = solid({0, 0, 0, 255});
    normal = solid({128, 128, 255, 255});
  }

  const gl::Program* ProgramFor(const Material& material, bool instanced);
  void ApplyDrawState(const ShaderState& state);
  void SetCameraUniforms(const gl::Program& program);
  void SetMaterialUniforms(const gl::Program& program, const Material& material);
  // Draws items [first, last), which share mesh, submesh and material; several at once when the shader can.
  void Draw(std::span<const DrawItem> items);
  void StreamInstances(std::span<const DrawItem> items);
  GLuint instance_buffer = 0;
  void DrawCamera(Camera& camera);
  GLuint BindTarget(Camera& camera);
};

const gl::Program* GlRenderer::State::ProgramFor(const Material& material, bool instanced) {
  const Shader& shader = *material.shader();
  auto* slot = dynamic_cast<ShaderSlot*>(shader.gpu().slot.get());
  if (!slot || slot->garbage != garbage) {
    auto made = std::make_unique<ShaderSlot>();
    made->garbage = garbage;
    slot = made.get();
    shader.gpu().slot = std::move(made);
  }
  std::vector<std::string> keywords = material.activeKeywords();
  if (instanced) keywords.emplace_back(kInstancingKeyword);
  auto found = slot->variants.find(keywords);
  if (found != slot->variants.end()) return found->second.get();
  std::string error;
  auto program = gl::Program::Build(shader, keywords, garbage, error);
  if (!program) log::Error("shader {} does not build: {}", shader.name(), error);
  return slot->variants.emplace(std::move(keywords), std::move(program)).first->second.get();
}

void GlRenderer::State::ApplyDrawState(const ShaderState& state) {
  if (state.cull == CullMode::kOff) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    bool back = (state.cull == CullMode::kBack) != invertCulling;
    glCullFace(back ? GL_BACK : GL_FRONT);
  }
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  switch (state.blend) {
    case BlendMode::kOff:
      glDisable(GL_BLEND);
      break;
    case BlendMode::kAlpha:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::kAdditive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

void GlRenderer::State::SetCameraUniforms(const gl::Program& program) {
  const gl::Builtins& b = program.builtins();
  const RenderSettings& settings = const_cast<RenderScene*>(scene)->settings();
  glUniformMatrix4fv(b.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(b.cameraPosition, 1, glm::value_ptr(eye));
  glm::vec3 sun_direction(0, -1, 0), sun_color(0);
  if (lights.sun) {
    sun_direction = lights.sun->transform().forward();
    sun_color = Rgb(lights.sun->color, lights.sun->intensity);
  }
  glUniform3fv(b.sunDirection, 1, glm::value_ptr(sun_direction));
  glUniform3fv(b.sunColor, 1, glm::value_ptr(sun_color));
  glm::vec3 ambient = Rgb(settings.ambientLight);
  glUniform3fv(b.ambient, 1, glm::value_ptr(ambient));
  glm::vec3 fog = Rgb(settings.fogColor);
  glUniform3fv(b.fogColor, 1, glm::value_ptr(fog));
  glUniform4f(b.fogParams, FogModeCode(settings), settings.fogDensity, settings.fogStartDistance,
              settings.fogEndDistance);
  glUniform1f(b.time, time);
  std::array<glm::vec3, LightSet::kMaxSpots> positions{}, directions{}, colors{};
  std::array<glm::vec4, LightSet::kMaxSpots> params{};
  for (std::size_t i = 0; i < lights.spots.size(); ++i) {
    const Light& spot = *lights.spots[i];
    positions[i] = spot.transform().position();
    directions[i] = spot.transform().forward();
    colors[i] = Rgb(spot.color, spot.intensity);
    float half_angle = glm::radians(spot.spotAngle * 0.5f);
    // The cone's edge softens over its outer fifth.
    params[i] = {spot.range, std::cos(half_angle), std::cos(half_angle * 0.8f), 0};
  }
  auto count = static_cast<GLsizei>(LightSet::kMaxSpots);
  glUniform1i(b.spotCount, static_cast<GLint>(lights.spots.size()));
  glUniform3fv(b.spotPosition, count, glm::value_ptr(positions[0]));
  glUniform3fv(b.spotDirection, count, glm::value_ptr(directions[0]));
  glUniform3fv(b.spotColor, count, glm::value_ptr(colors[0]));
  glUniform4fv(b.spotParams, count, glm::value_ptr(params[0]));
}

void GlRenderer::State::SetMaterialUniforms(const gl::Program& program, const Material& material) {
  const PropertyBlock& own = material.values();
  const PropertyBlock& globals = const_cast<RenderScene*>(scene)->globals();
  const PropertyBlock& defaults = material.shader()->defaults();
  for (const gl::Program::Uniform& uniform : program.properties()) {
    const PropertyValue* value = own.Find(uniform.property);
    if (!value) value = globals.Find(uniform.property);
    if (!value) value = defaults.Find(uniform.property);
    if (uniform.unit >= 0) {
      std::shared_ptr<Texture> texture;
      if (value) {
        if (const auto* held = std::get_if<std::shared_ptr<Texture>>(value)) texture = *held;
      }
      if (!texture) {
        DefaultTexture fallback = material.shader()->defaultTexture(uniform.property);
        texture = fallback == DefaultTexture::kBlack ? black : fallback == DefaultTexture::kNormal ? normal : white;
      }
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
      glBindTexture(GL_TEXTURE_2D, gl::Upload(*texture, garbage));
      continue;
    }
    PropertyBlock probe;
    if (value) probe.Set(0, *value);
    switch (uniform.type) {
      case GL_FLOAT:
        glUniform1f(uniform.location, probe.GetFloat(0));
        break;
      case GL_FLOAT_VEC4: {
        // Tiling vectors default to no scaling rather than zero.
        glm::vec4 fallback = PropertyName(uniform.property).ends_with("_ST") ? glm::vec4(1, 1, 0, 0) : glm::vec4(0);
        glm::vec4 v = probe.GetVector(0, fallback);
        glUniform4fv(uniform.location, 1, glm::value_ptr(v));
        break;
      }
      case GL_FLOAT_VEC3: {
        glm::vec3 v(probe.GetVector(0));
        glUniform3fv(uniform.location, 1, glm::value_ptr(v));
        break;
      }
      case GL_FLOAT_MAT4: {
        const auto* matrix = value ? std::get_if<glm::mat4>(value) : nullptr;
        glm::mat4 m = matrix ? *matrix : glm::mat4(1);
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(m));
        break;
      }
      default:
        break;
    }
  }
}

void GlRenderer::State::StreamInstances(std::span<const DrawItem> items) {
  std::vector<glm::mat4> models;
  models.reserve(items.size());
  for (const DrawItem& item : items) models.push_back(item.renderer->transform().localToWorld());
  if (!instance_buffer) glGenBuffers(1, &instance_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer);
  // A fresh store each time lets the driver keep drawing from the last one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)), models.data(),
               GL_STREAM_DRAW);
  for (std::uint32_t column = 0; column < gl::kInstanceModelSlots; ++column) {
    GLuint slot = gl::kInstanceModel + column;
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
    glVertexAttribDivisor(slot, 1);
  }
}

void GlRenderer::State::Draw(std::span<const DrawItem> items) {
  const DrawItem& item = items.front();
  bool instanced = items.size() >= kMinInstances;
  const gl::Program* drawn_with = ProgramFor(*item.material, instanced);
  if (!drawn_with) return;
  const gl::MeshBuffers* buffers = gl::Upload(*item.mesh, garbage);
  if (!buffers || static_cast<std::size_t>(item.submesh) >= buffers->submeshes.size()) return;
  const auto& range = buffers->submeshes[static_cast<std::size_t>(item.submesh)];
  if (range.count == 0) return;
  if (drawn_with != program) {
    glUseProgram(drawn_with->id());
    program = drawn_with;
    SetCameraUniforms(*drawn_with);
  }
  ApplyDrawState(item.material->shader()->state());
  SetMaterialUniforms(*drawn_with, *item.material);
  glBindVertexArray(buffers->vertexArray);
  const void* first_index =
      reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t));
  if (instanced) {
    StreamInstances(items);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT, first_index,
                            static_cast<GLsizei>(items.size()));
    for (std::uint32_t column = 0; column < gl::kInstanceModelSlots; ++column) {
      glDisableVertexAttribArray(gl::kInstanceModel + column);
    }
  } else {
    const glm::mat4& model = item.renderer->transform().localToWorld();
    glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(drawn_with->builtins().model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(drawn_with->builtins().normalMatrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT, first_index);
  }
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(range.count / 3 * items.size());
}

GLuint GlRenderer::State::BindTarget(Camera& camera) {
  if (camera.targetTexture) {
    camera.SetPixelSize({camera.targetTexture->width(), camera.targetTexture->height()});
    return gl::TargetFramebuffer(*camera.targetTexture, garbage);
  }
  camera.SetPixelSize(screen.size);
  return screen.framebuffer;
}

void GlRenderer::State::DrawCamera(Camera& camera) {
  GLuint framebuffer = BindTarget(camera);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glm::vec2 size(camera.pixelSize());
  glm::ivec4 viewport(glm::round(
      glm::vec4(camera.rect.x * size.x, camera.rect.y * size.y, camera.rect.z * size.x, camera.rect.w * size.y)));
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  GLbitfield clear = 0;
  if (camera.clearFlags == CameraClear::kSkybox || camera.clearFlags == CameraClear::kSolidColor) {
    Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (camera.clearFlags == CameraClear::kDepth) {
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  glDisable(GL_SCISSOR_TEST);

  viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  eye = camera.transform().position();
  lights = ChooseLights(*scene, camera);
  invertCulling = camera.invertCulling;
  program = nullptr;
  std::vector<DrawItem> items = BuildDrawList(*scene, camera);
  for (std::size_t first = 0; first < items.size();) {
    std::size_t last = BatchEnd(items, first);
    Draw(std::span<const DrawItem>(items).subspan(first, last - first));
    first = last;
  }
  ++stats.cameras;
}

GlRenderer::GlRenderer(Window& window) : state_(std::make_unique<State>(window)) {}

GlRenderer::~GlRenderer() {
  state_->window.MakeCurrent();
  state_->screen.Release();
  if (state_->instance_buffer) glDeleteBuffers(1, &state_->instance_buffer);
  state_->garbage->Free();
}

void GlRenderer::Render(World& world) {
  State& s = *state_;
  s.window.MakeCurrent();
  s.garbage->Free();
  s.stats = {};
  s.time = static_cast<float>(world.time().time);
  s.screen.Fit(s.window.drawableSize());
  s.scene = &RenderScene::Of(world);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Front faces wind clockwise.
  glFrontFace(GL_CW);
  for (MeshRenderer* renderer : s.scene->renderers()) renderer->SetVisible(false);
  for (Camera* camera : CamerasInOrder(*s.scene)) s.DrawCamera(*camera);
  glBindVertexArray(0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.screen.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, s.screen.size.x, s.screen.size.y, 0, 0, s.screen.size.x, s.screen.size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  s.window.Present();
  if (GLenum error = glGetError(); error != GL_NO_ERROR) log::Error("drawing failed with GL error 0x{:x}", error);
}

glm::ivec2 GlRenderer::screenSize() const {
  return state_->screen.framebuffer ? state_->screen.size : state_->window.drawableSize();
}

namespace {

void ReadFramebuffer(GLuint framebuffer, Texture& into) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's rows start at the bottom, as ours do.
  glReadPixels(0, 0, into.width(), into.height(), GL_RGBA, GL_UNSIGNED_BYTE, into.pixels().data());
}

}  // namespace

Texture GlRenderer::ReadScreen() {
  State& s = *state_;
  s.window.MakeCurrent();
  s.screen.Fit(s.window.drawableSize());
  Texture picture(s.screen.size.x, s.screen.size.y, TextureOptions{.mipmaps = false});
  ReadFramebuffer(s.screen.framebuffer, picture);
  return picture;
}

void GlRenderer::ReadBack(Texture& target) {
  if (!target.isRenderTarget()) return;
  state_->window.MakeCurrent();
  ReadFramebuffer(gl::TargetFramebuffer(target, state_->garbage), target);
}

const FrameStats& GlRenderer::stats() const { return state_->stats; }

}  // namespace platform
