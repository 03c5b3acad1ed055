#pragma once
// The materials of one car: made afresh for every car, so that painting one car or lighting its lamps leaves
// the others alone; their shaders and pictures are shared through the world's resources.

#include <memory>

#include "content/cars/car_looks.h"

namespace platform {
class Material;
class Shader;
class Texture;
class World;
}  // namespace platform

namespace talvyn::content {

struct CarMaterials {
  std::shared_ptr<platform::Material> paint, glass, far_glass, inner_glass, trim, chrome, mirror_glass;
  std::shared_ptr<platform::Material> lamp_cover;  // clear until the player tints the lamps
  std::shared_ptr<platform::Material> head_lamp, tail_lamp, brake_lamp, indicator;
  std::shared_ptr<platform::Material> interior, interior_dark, lining, dial_face_speed, dial_face_revs, dial_face_boost,
      needle;
  std::shared_ptr<platform::Material> tyre, rim;
  std::shared_ptr<platform::Material> shadow, ambient_occlusion, neon, flare_head, flare_tail;
};

// The dial pictures come from the car's shared meshes and pictures; the rest from the row.
struct DialPictures {
  std::shared_ptr<platform::Texture> speed, revs, boost;
};
CarMaterials MakeCarMaterials(platform::World& world, const CarLooksRow& row, const DialPictures& dials);

// A shader by its file name, read once per world.
std::shared_ptr<platform::Shader> SharedShader(platform::World& world, const char* name);
// A soft round blob, white with alpha falling to 0 at its edge: shadows and glows.
std::shared_ptr<platform::Texture> BlobTexture(platform::World& world);

}  // namespace talvyn::content
