#include "platform/render/gl/gl_drawer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>

#include "platform/log/log.h"
#include "platform/render/gl/gl_assets.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_scene.h"
#include "platform/scene/transform.h"

namespace platform::gl {
namespace {

// Added to a material's keywords for the variant that reads poses from instance attributes.
constexpr const char* kInstancingKeyword = "INSTANCING";
// Added for the variant that reads the sun's shadow map, while there is one.
constexpr const char* kShadowsKeyword = "SHADOWS";
// Added for the variant that adds spot and point lights, while any lights the picture. Without it no pixel pays
// for the loop over them: a software rasteriser runs it even when there are none.
constexpr const char* kSpotsKeyword = "SPOTS";
constexpr const char* kPlainKeyword = "PLAIN";
// Added with PLAIN for the variant that does not read the shader's bare picture, while the material, the
// renderer's own properties and the scene's globals all leave that picture out: it would read as plain white.
constexpr const char* kBareKeyword = "BARE";

// Fewer repeats than this are drawn one by one: an instanced call has its own setup cost.
constexpr std::size_t kMinInstances = 2;

glm::vec3 Rgb(Color color, float scale = 1) { return glm::vec3(color.r, color.g, color.b) * scale; }

// Variants of one shader, by their keywords; a failed variant is kept as null so it is reported once.
struct ShaderSlot : GpuSlot {
  GarbageQueue garbage;
  std::map<std::vector<std::string>, std::shared_ptr<const Program>> variants;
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

}  // namespace

bool Drawer::GivesPicture(const Material& material, int picture, const PropertyBlock* overrides) const {
  for (const PropertyBlock* block : {overrides, &material.values(), &view_.scene->globals()}) {
    const PropertyValue* value = block ? block->Find(picture) : nullptr;
    if (!value) continue;
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
    return texture && *texture;
  }
  return false;
}

const PropertyValue* Drawer::Find(const Material& material, int property, const PropertyBlock* overrides) const {
  for (const PropertyBlock* block :
       {overrides, &material.values(), &view_.scene->globals(), &material.shader()->defaults()}) {
    if (const PropertyValue* value = block ? block->Find(property) : nullptr) return value;
  }
  return nullptr;
}

bool Drawer::LeftOutAsFaint(const Material& material, const PropertyBlock* overrides) const {
  float faintest = material.shader()->state().faintestPlain;
  if (!view_.plain || faintest <= 0) return false;
  static const int main_color = PropertyToId("_Color");
  const PropertyValue* value = Find(material, main_color, overrides);
  if (!value) return false;
  PropertyBlock probe;
  probe.Set(0, *value);
  return probe.GetVector(0, glm::vec4(1)).w < faintest;
}

const Program* Drawer::ProgramFor(const Material& material, bool instanced, const PropertyBlock* overrides) {
  const Shader& shader = *material.shader();
  if (shader.missing()) return nullptr;  // its loader has said why
  auto* slot = dynamic_cast<ShaderSlot*>(shader.gpu().slot.get());
  if (!slot || slot->garbage != garbage_) {
    auto made = std::make_unique<ShaderSlot>();
    made->garbage = garbage_;
    slot = made.get();
    shader.gpu().slot = std::move(made);
  }
  std::vector<std::string> keywords = material.activeKeywords();
  if (instanced) keywords.emplace_back(kInstancingKeyword);
  if (view_.shadowMap && shader.state().shadows) keywords.emplace_back(kShadowsKeyword);
  if (!view_.lights.spots.empty() && shader.state().spots) keywords.emplace_back(kSpotsKeyword);
  if (view_.plain && shader.state().plain) {
    std::erase_if(keywords, [&](const std::string& keyword) {
      return std::ranges::find(shader.state().plainIgnores, keyword) != shader.state().plainIgnores.end();
    });
    keywords.emplace_back(kPlainKeyword);
    int bare = shader.state().barePicture;
    if (bare >= 0 && !GivesPicture(material, bare, overrides)) keywords.emplace_back(kBareKeyword);
  }
  auto found = slot->variants.find(keywords);
  if (found != slot->variants.end()) return found->second.get();
  // Materials often load their own copy of a base shader: copies of one source share its programs, so the
  // driver compiles each variant once.
  ProgramKey key{shader.source(), keywords};
  auto& program = programs_[std::move(key)];
  if (!program) {
    std::string error;
    program = Program::Build(shader, keywords, garbage_, error);
    if (!program) log::Error("shader {} does not build: {}", shader.name(), error);
  }
  return slot->variants.emplace(std::move(keywords), program).first->second.get();
}

void Drawer::ApplyDrawState(const ShaderState& state) {
  if (state.cull == CullMode::kOff) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    bool back = (state.cull == CullMode::kBack) != view_.invertCulling;
    glCullFace(back ? GL_BACK : GL_FRONT);
  }
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  if (state.depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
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

void Drawer::SetCameraUniforms(const Program& program) {
  const Builtins& b = program.builtins();
  const RenderSettings& settings = view_.scene->settings();
  glUniformMatrix4fv(b.viewProjection, 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
  glUniformMatrix4fv(b.view, 1, GL_FALSE, glm::value_ptr(view_.view));
  glUniformMatrix4fv(b.projection, 1, GL_FALSE, glm::value_ptr(view_.projection));
  glUniformMatrix4fv(b.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse_view_projection_));
  glUniform3fv(b.cameraPosition, 1, glm::value_ptr(view_.eye));
  glm::vec3 sun_direction(0, -1, 0), sun_color(0);
  if (view_.lights.sun) {
    sun_direction = view_.lights.sun->transform().forward();
    sun_color = Rgb(view_.lights.sun->color, view_.lights.sun->intensity);
  }
  glUniform3fv(b.sunDirection, 1, glm::value_ptr(sun_direction));
  glUniform3fv(b.sunColor, 1, glm::value_ptr(sun_color));
  glm::vec3 ambient = Rgb(settings.ambientLight);
  glUniform3fv(b.ambient, 1, glm::value_ptr(ambient));
  glm::vec3 fog = Rgb(settings.fogColor);
  glUniform3fv(b.fogColor, 1, glm::value_ptr(fog));
  glUniform4f(b.fogParams, FogModeCode(settings), settings.fogDensity, settings.fogStartDistance,
              settings.fogEndDistance);
  glUniform1f(b.time, view_.time);
  if (view_.shadowMap) {
    glUniformMatrix4fv(b.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view_.shadowMatrix));
    glUniform4f(b.shadowParams, view_.shadowTexel, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, view_.shadowMap);
  }
  std::array<glm::vec3, LightSet::kMaxSpots> positions{}, directions{}, colors{};
  std::array<glm::vec4, LightSet::kMaxSpots> params{};
  for (std::size_t i = 0; i < view_.lights.spots.size(); ++i) {
    const Light& spot = *view_.lights.spots[i];
    positions[i] = spot.transform().position();
    directions[i] = spot.transform().forward();
    colors[i] = Rgb(spot.color, spot.intensity);
    float half_angle = glm::radians(spot.spotAngle * 0.5f);
    // The cone's edge softens over its outer fifth; a point light's "cone" takes in every direction. The last
    // number is the power of the facing term: a beam keeps more of its light on a surface it grazes, as a low
    // beam does on the road ahead.
    constexpr float kPointFacingPower = 1, kBeamFacingPower = 0.5f;
    params[i] = spot.type == LightType::kPoint
                    ? glm::vec4(spot.range, -3, -2, kPointFacingPower)
                    : glm::vec4(spot.range, std::cos(half_angle), std::cos(half_angle * 0.8f), kBeamFacingPower);
  }
  auto count = static_cast<GLsizei>(LightSet::kMaxSpots);
  glUniform1i(b.spotCount, static_cast<GLint>(view_.lights.spots.size()));
  glUniform3fv(b.spotPosition, count, glm::value_ptr(positions[0]));
  glUniform3fv(b.spotDirection, count, glm::value_ptr(directions[0]));
  glUniform3fv(b.spotColor, count, glm::value_ptr(colors[0]));
  glUniform4fv(b.spotParams, count, glm::value_ptr(params[0]));
}

void Drawer::SetMaterialUniforms(const Program& program, const Material& material, const PropertyBlock* overrides) {
  const std::vector<ShaderState::Switch>& switches = material.shader()->state().switches;
  for (const Program::Uniform& uniform : program.properties()) {
    auto by_uniform = [&](const ShaderState::Switch& s) { return s.uniform == uniform.property; };
    if (auto found = std::ranges::find_if(switches, by_uniform); found != switches.end()) {
      glUniform1f(uniform.location, material.IsKeywordEnabled(found->keyword) ? 1.f : 0.f);
      continue;
    }
    const PropertyValue* value = Find(material, uniform.property, overrides);
    if (uniform.unit >= 0) {
      std::shared_ptr<Texture> texture;
      if (value) {
        if (const auto* held = std::get_if<std::shared_ptr<Texture>>(value)) texture = *held;
      }
      bool wants_cube = uniform.type == GL_SAMPLER_CUBE;
      if (texture && texture->isCube() != wants_cube) texture.reset();  // the wrong kind reads as missing
      if (!texture && wants_cube) texture = grey_cube_;
      if (!texture) {
        DefaultTexture fallback = material.shader()->defaultTexture(uniform.property);
        texture = fallback == DefaultTexture::kBlack    ? black_
                  : fallback == DefaultTexture::kNormal ? normal_
                  : fallback == DefaultTexture::kClear  ? clear_
                                                        : white_;
      }
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
      glBindTexture(BindingOf(*texture), Upload(*texture, garbage_, view_.filtering));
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

void Drawer::StreamInstances(const Material& material, std::span<const DrawItem> items) {
  static const int main_color = PropertyToId("_Color");
  // The colour an instance draws in: its renderer's own, else what the material would give.
  const PropertyValue* shared = material.values().Find(main_color);
  if (!shared) shared = view_.scene->globals().Find(main_color);
  if (!shared) shared = material.shader()->defaults().Find(main_color);
  PropertyBlock probe;
  std::vector<Instance>& instances = instances_;
  instances.clear();
  for (const DrawItem& item : items) {
    const PropertyValue* own = item.renderer->properties().Find(main_color);
    probe.Set(0, own ? *own : shared ? *shared : PropertyValue(kWhite));
    instances.push_back({item.renderer->transform().localToWorld(), probe.GetVector(0, glm::vec4(1))});
  }
  if (!instance_buffer_) glGenBuffers(1, &instance_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  // A fresh store each time lets the driver keep drawing from the last one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
  for (std::uint32_t column = 0; column < kInstanceModelSlots; ++column) {
    GLuint slot = kInstanceModel + column;
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, model) + column * sizeof(glm::vec4)));
    glVertexAttribDivisor(slot, 1);
  }
  glEnableVertexAttribArray(kInstanceColor);
  glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offsetof(Instance, color)));
  glVertexAttribDivisor(kInstanceColor, 1);
}

bool Drawer::Use(const Material& material, bool instanced, const PropertyBlock* overrides) {
  const Program* program = ProgramFor(material, instanced, overrides);
  if (!program) return false;
  if (program != program_) {
    glUseProgram(program->id());
    program_ = program;
    SetCameraUniforms(*program);
  }
  return true;
}

void Drawer::Draw(std::span<const DrawItem> items, FrameStats& stats) {
  DrawWith(*items.front().material, items, stats);
}

void Drawer::DrawWith(const Material& material, std::span<const DrawItem> items, FrameStats& stats) {
  const DrawItem& item = items.front();
  bool instanced = items.size() >= kMinInstances;
  const MeshBuffers* buffers = Upload(*item.mesh, garbage_);
  if (!buffers || static_cast<std::size_t>(item.submesh) >= buffers->submeshes.size()) return;
  const auto& range = buffers->submeshes[static_cast<std::size_t>(item.submesh)];
  // Instances carry their own colours, and nothing else of their own.
  const PropertyBlock& own = item.renderer->properties();
  const PropertyBlock* overrides = own.empty() || instanced ? nullptr : &own;
  if (range.count == 0 || LeftOutAsFaint(material, overrides) || !Use(material, instanced, overrides)) return;
  ApplyDrawState(material.shader()->state());
  SetMaterialUniforms(*program_, material, overrides);
  glBindVertexArray(buffers->vertexArray);
  const void* first_index = reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * buffers->indexSize);
  if (instanced) {
    StreamInstances(material, items);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), buffers->indexType, first_index,
                            static_cast<GLsizei>(items.size()));
    for (std::uint32_t column = 0; column <= kInstanceModelSlots; ++column) {
      glDisableVertexAttribArray(kInstanceModel + column);  // the last is the colour
    }
  } else {
    const glm::mat4& model = item.renderer->transform().localToWorld();
    glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(program_->builtins().model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program_->builtins().normalMatrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), buffers->indexType, first_index);
  }
  ++stats.drawCalls;
  const int triangles = static_cast<int>(range.count / 3 * items.size());
  stats.triangles += triangles;
  FlushEvery(triangles);
}

// A software rasteriser sorts every triangle sent into the screen's tiles and holds them until the frame is
// handed over: a flush every so often lets it start on the tiles while the rest is sent, and holds fewer at a
// time (some 25 MB less on a highway at the top quality, with as many frames a second or more).
void Drawer::FlushEvery(int triangles) {
  constexpr int kTrianglesPerFlush = 12'000;  // fewer took more time in the rasteriser's tile loads than it saved
  triangles_unflushed_ += triangles;
  if (triangles_unflushed_ < kTrianglesPerFlush) return;
  glFlush();
  triangles_unflushed_ = 0;
}

Drawer::Drawer(GarbageQueue garbage) : garbage_(std::move(garbage)) {
  auto solid = [](Color32 c) {
    auto texture = std::make_shared<Texture>(1, 1, TextureOptions{.mipmaps = false});
    texture->SetPixel32(0, 0, c);
    return texture;
  };
  white_ = solid({255, 255, 255, 255});
  black_ = solid({0, 0, 0, 255});
  normal_ = solid({128, 128, 255, 255});
  clear_ = solid({0, 0, 0, 0});
  // A missing cube reads as grey with no coverage: shiny surfaces, which take a cube's alpha as how much of
  // it to show, then mirror the sky alone.
  grey_cube_ = std::make_shared<Texture>(1, 1, TextureOptions{.mipmaps = false, .cube = true});
  for (int face = 0; face < kCubeFaces; ++face)
    grey_cube_->SetPixel(static_cast<CubeFace>(face), 0, 0, {0.5f, 0.5f, 0.5f, 0});
  // Corners at -1..1: full-screen shaders pass them straight to clip space.
  screen_quad_ = Quad(2, 2);
}

Drawer::~Drawer() {
  if (instance_buffer_) garbage_->buffers.push_back(instance_buffer_);
}

void Drawer::Begin(const View& view) {
  view_ = view;
  inverse_view_projection_ = glm::inverse(view.viewProjection);
  program_ = nullptr;
}

void Drawer::DrawFullScreen(const Material& material, const PropertyBlock* overrides, bool depth_test) {
  const MeshBuffers* buffers = Upload(*screen_quad_, garbage_);
  if (!buffers || !Use(material, false, overrides)) return;
  ShaderState state = material.shader()->state();
  state.cull = CullMode::kOff;
  state.depthWrite = false;
  state.depthTest = depth_test;
  ApplyDrawState(state);
  SetMaterialUniforms(*program_, material, overrides);
  glBindVertexArray(buffers->vertexArray);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(buffers->submeshes[0].count), buffers->indexType, nullptr);
}

}  // namespace platform::gl
