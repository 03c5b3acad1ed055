#pragma once
// The pieces the garage backgrounds are made of: a mesh of many simple solids gathered by material, shared
// by every copy of the background through the world's resources; lit materials by colour; lights; and a flat
// collider under the car's spot.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace platform {
class Material;
class Object;
class Texture;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

// Solids gathered into one mesh, one submesh per material slot.
class Scenery {
 public:
  // A box of `size` whose centre is at `centre`, turned `yaw` degrees about the vertical.
  void Box(int slot, glm::vec3 size, glm::vec3 centre, float yaw = 0);
  // An upright cylinder standing on `base`.
  void Post(int slot, float radius, float height, glm::vec3 base, int segments = 12);
  // Any part (its submesh 0) moved by `placement`.
  void Add(int slot, const kit::MeshData& part, const glm::mat4& placement);
  void Add(int slot, const kit::MeshData& part) { Add(slot, part, glm::mat4(1)); }

  kit::MeshData& mesh() { return mesh_; }

 private:
  kit::MeshData mesh_;
};

// A placement at `position`, turned `yaw` degrees about the vertical, then scaled.
glm::mat4 Placed(glm::vec3 position, float yaw = 0, glm::vec3 scale = glm::vec3(1));

// How one material slot looks; `shader` is a file in assets/shaders.
struct Finish {
  platform::Color colour{1, 1, 1, 1};
  float gloss = 0;                   // 0..1: the strength of the sun's highlight
  float shininess = 32;              // its sharpness
  platform::Color glow{0, 0, 0, 1};  // light of its own (lamps, screens)
  const char* shader = "lit";
  std::shared_ptr<platform::Texture> picture;
  glm::vec2 tiling{1, 1};                         // repeats of the picture over the part's uvs
  std::function<void(platform::Material&)> more;  // any further properties the shader takes
};
std::shared_ptr<platform::Material> MakeMaterial(platform::World& world, const Finish& finish);

// A child of `root` drawing the mesh that `build` makes, made once per world under `mesh_path`.
platform::Object& AddScenery(platform::Object& root, const char* name, const std::string& mesh_path,
                             const std::function<kit::MeshData()>& build, const std::vector<Finish>& finishes,
                             bool casts_shadows = true);

// A light child of `root` aimed along `direction`.
platform::Object& AddSun(platform::Object& root, glm::vec3 direction, const platform::Color& colour, float intensity,
                         bool shadows);

// Level ground for the car: a square of `half_size` m round the origin at height 0 on the Terrain layer.
void AddCarGround(platform::Object& root, float half_size, const char* surface);

}  // namespace talvyn::content::backgrounds
