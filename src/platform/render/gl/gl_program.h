#pragma once
// One compiled variant of a shader: the GL program, where its uniforms are, and which are samplers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/gl_garbage.h"

namespace platform {
class Shader;
}

namespace platform::gl {

// Vertex attribute slots shared by every program and mesh.
// An instance's model matrix takes four slots from kInstanceModel.
enum Attribute : std::uint32_t { kPosition, kNormal, kTangent, kColor, kUv, kUv2, kInstanceModel, kAttributeCount };
inline constexpr std::uint32_t kInstanceModelSlots = 4;
// An instance's main colour ("_Color") follows its model matrix.
inline constexpr std::uint32_t kInstanceColor = kInstanceModel + kInstanceModelSlots;

// Uniforms the renderer sets itself, by name in the shaders.
struct Builtins {
  int model = -1, viewProjection = -1, inverseViewProjection = -1, normalMatrix = -1, cameraPosition = -1;
  int sunDirection = -1, sunColor = -1, ambient = -1, fogColor = -1, fogParams = -1;
  int spotCount = -1, spotPosition = -1, spotDirection = -1, spotColor = -1, spotParams = -1;
  int time = -1;
  int shadowMatrix = -1, shadowParams = -1;
  int view = -1, projection = -1;
};

// The texture unit of the sun's shadow map, above those that materials use.
inline constexpr int kShadowUnit = 15;

class Program {
 public:
  struct Uniform {
    int property;  // the material property of the same name
    int location;
    std::uint32_t type;
    int unit;  // samplers: the texture unit
  };

  // Null, with the compiler's words in `error`, when a stage does not compile or link.
  static std::unique_ptr<Program> Build(const Shader& shader, const std::vector<std::string>& keywords,
                                        GarbageQueue garbage, std::string& error);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  std::uint32_t id() const { return id_; }
  const Builtins& builtins() const { return builtins_; }
  // The uniforms that come from materials and globals (names not starting with "u_").
  const std::vector<Uniform>& properties() const { return properties_; }

 private:
  Program() = default;
  void FindUniforms();

  std::uint32_t id_ = 0;
  Builtins builtins_;
  std::vector<Uniform> properties_;
  GarbageQueue garbage_;
};

}  // namespace platform::gl
