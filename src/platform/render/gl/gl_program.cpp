/*
 * Compiles shader variants into GL programs and records where their uniforms are. Program::Build
 * compiles one source twice, telling the stages apart by a define in the prelude, then links and
 * lets FindUniforms sort the active uniforms into built-in slots and material properties. A dying
 * Program only queues its name; Garbage::Free later deletes the queued names of all kinds, and
 * needs the context current.
 */
#include "platform/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include "platform/log/log.h"
#include "platform/render/property_id.h"
#include "platform/render/shader.h"

namespace platform::gl {
namespace {

// Indexed by Attribute, so the order must match that enum. The last name is a matrix and takes
// four slots from its own.
constexpr const char* kAttributeNames[kAttributeCount] = {"a_position", "a_normal", "a_tangent",      "a_color",
                                                          "a_uv",       "a_uv2",    "a_instanceModel"};

// The #version line has to come first and the defines before the source that tests them. The
// closing #line makes line numbers in the compiler's messages match the shader's own source.
std::string Prelude(const char* stage, const std::vector<std::string>& keywords) {
  std::string text = "#version 300 es\n";
  text += fmt::format("#define {}\n", stage);
  for (const std::string& keyword : keywords) text += fmt::format("#define {}\n", keyword);
  text += "precision highp float;\nprecision highp int;\n#line 1\n";
  return text;
}

// Returns the stage, which the caller must delete, or 0 with the reason in `error` and nothing
// left to free.
GLuint CompileStage(GLenum kind, const std::string& text, std::string& error) {
  GLuint stage = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(stage, 1, &source, nullptr);
  glCompileShader(stage);
  GLint ok = 0;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed so that it is a valid string even if GL writes nothing; longer messages are cut to
    // fit.
    char log[2048] = {};
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    error = fmt::format("{} stage: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(stage);
    return 0;
  }
  return stage;
}

}  // namespace

void Garbage::Free() {
  if (!buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  if (!vertexArrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays.size()), vertexArrays.data());
  if (!textures.empty()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  if (!framebuffers.empty()) glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
  if (!renderbuffers.empty()) glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
  // GL deletes programs one at a time, unlike the other kinds. Resetting the struct afterwards
  // keeps a name from being deleted twice.
  for (std::uint32_t program : programs) glDeleteProgram(program);
  *this = {};
}

std::unique_ptr<Program> Program::Build(const Shader& shader, const std::vector<std::string>& keywords,
                                        GarbageQueue garbage, std::string& error) {
  GLuint vertex = CompileStage(GL_VERTEX_SHADER, Prelude("VERTEX", keywords) + shader.source(), error);
  if (!vertex) return nullptr;
  GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, Prelude("FRAGMENT", keywords) + shader.source(), error);
  if (!fragment) {
    glDeleteShader(vertex);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. The queue is set before the name
  // because the destructor pushes to it whenever the name is not 0.
  std::unique_ptr<Program> program(new Program());
  program->garbage_ = std::move(garbage);
  program->id_ = glCreateProgram();
  glAttachShader(program->id_, vertex);
  glAttachShader(program->id_, fragment);
  // Bindings take effect only at linking, so they come first. Fixed slots let one mesh's vertex
  // array serve every program; names that the shader lacks do no harm.
  for (std::uint32_t slot = 0; slot < kAttributeCount; ++slot) {
    glBindAttribLocation(program->id_, slot, kAttributeNames[slot]);
  }
  glLinkProgram(program->id_);
  // Detached, the stages are deleted at once: the driver lets their source and compiled form go.
  glDetachShader(program->id_, vertex);
  glDetachShader(program->id_, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program->id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program->id_, sizeof log, nullptr, log);
    error = fmt::format("link: {}", log);
    return nullptr;  // the destructor queues the program's name
  }
  // Uniform locations exist only once the program has linked.
  program->FindUniforms();
  return program;
}

// Queues the name instead of deleting it, as the last owner may let go while the context is not
// current.
Program::~Program() {
  if (id_) garbage_->programs.push_back(id_);
}

// Walks the active uniforms once. Names starting with "u_" fill the built-in slots and the rest
// become properties, with samplers given their units here. Leaves this program in use.
void Program::FindUniforms() {
  struct Named {
    const char* name;
    // A pointer to member, so that one loop can fill whichever field the table names.
    int Builtins::*slot;
  };
  static constexpr Named kBuiltins[] = {
      {"u_model", &Builtins::model},
      {"u_inverseViewProjection", &Builtins::inverseViewProjection},
      {"u_viewProjection", &Builtins::viewProjection},
      {"u_normalMatrix", &Builtins::normalMatrix},
      {"u_cameraPosition", &Builtins::cameraPosition},
      {"u_sunDirection", &Builtins::sunDirection},
      {"u_sunColor", &Builtins::sunColor},
      {"u_ambient", &Builtins::ambient},
      {"u_fogColor", &Builtins::fogColor},
      {"u_fogParams", &Builtins::fogParams},
      {"u_spotCount", &Builtins::spotCount},
      {"u_spotPosition[0]", &Builtins::spotPosition},
      {"u_spotDirection[0]", &Builtins::spotDirection},
      {"u_spotColor[0]", &Builtins::spotColor},
      {"u_spotParams[0]", &Builtins::spotParams},
      {"u_time", &Builtins::time},
      {"u_shadowMatrix", &Builtins::shadowMatrix},
      {"u_shadowParams", &Builtins::shadowParams},
      {"u_view", &Builtins::view},
      {"u_projection", &Builtins::projection},
  };
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  glUseProgram(id_);
  int next_unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    std::string_view text(name);
    GLint location = glGetUniformLocation(id_, name);
    // Has a fixed unit and uses none of the counted ones. Sharing a unit with a sampler of another
    // type would make draws fail.
    if (text == "u_shadowMap") {
      glUniform1i(location, kShadowUnit);
      continue;
    }
    if (text.starts_with("u_")) {
      for (const Named& builtin : kBuiltins) {
        std::string_view wanted(builtin.name);
        // Drivers name an array either "u_x" or "u_x[0]".
        if (text == wanted || (wanted.ends_with("[0]") && text == wanted.substr(0, wanted.size() - 3))) {
          // Built-ins that the shader does not use keep -1, which the glUniform calls silently
          // ignore.
          builtins_.*builtin.slot = location;
        }
      }
      // An unknown "u_" name ends here too and never becomes a material property.
      continue;
    }
    int unit = -1;
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
      // Units go out in the order GL lists the samplers: the first gets 0, the second 1. A
      // shader's material samplers must number at most 15 to stay below kShadowUnit.
      unit = next_unit++;
      glUniform1i(location, unit);
    }
    properties_.push_back({PropertyToId(text), location, type, unit});
  }
}

}  // namespace platform::gl
