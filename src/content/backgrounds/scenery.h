#pragma once
// The pieces the garage backgrounds are made of: a mesh of many simple solids gathered by material, shared
// by every copy of the background through the world's resources; lit materials by colour; lights; and a flat
// collider under the car's spot.

#include <glm/glm.hpp>

#include <array>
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
  // A box whose sides carry a tiling picture in tiles of `tile` m (across, up): a facade's bays and storeys.
  void Facade(int slot, glm::vec3 size, glm::vec3 centre, glm::vec2 tile, float yaw = 0);
  // A level rectangle facing up, x by z before the turn (road markings, pavements): two triangles, where a box
  // would take twelve.
  void Flat(int slot, glm::vec2 size, glm::vec3 centre, float yaw = 0);
  // An upright cylinder standing on `base`.
  void Post(int slot, float radius, float height, glm::vec3 base, int segments = 12);
  // Any part (its submesh 0) moved by `placement`.
  void Add(int slot, const kit::MeshData& part, const glm::mat4& placement);
  void Add(int slot, const kit::MeshData& part) { Add(slot, part, glm::mat4(1)); }

  kit::MeshData& mesh() { return mesh_; }

 private:
  kit::MeshData mesh_;
};

// One wall of a rectangular room round the origin: its middle at floor height, the way it runs and its
// length, the level direction through it, and the one into the room.
struct WallSide {
  glm::vec3 centre, along;
  float length;
  glm::vec3 across, inward;
};
// The back (-z), front (+z), left (-x) and right (+x) walls.
std::array<WallSide, 4> WallSides(float half_width, float half_depth);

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

// A spot light child of `root` at `at`, aimed at `aim`, in a warm white; `range` m, `angle` degrees across.
platform::Object& AddSpot(platform::Object& root, const char* name, glm::vec3 at, glm::vec3 aim, float intensity,
                          float range, float angle);

// Level ground for the car: a square of `half_size` m round the origin at height 0 on the Terrain layer.
void AddCarGround(platform::Object& root, float half_size, const char* surface);

}  // namespace talvyn::content::backgrounds
