#pragma once
// The meshes and pictures of one car model, built once and shared by every car of that model, with the
// places (lamps, cabin) its objects are put at.

#include <memory>

#include "content/cars/cabin.h"
#include "content/cars/car_looks.h"
#include "content/cars/car_shape.h"

namespace platform {
class Mesh;
class Texture;
class World;
}  // namespace platform

namespace talvyn::content {

// Submeshes of the body's lamp mesh.
inline constexpr int kLampHead = 0;
inline constexpr int kLampTail = 1;
inline constexpr int kLampBrake = 2;
inline constexpr int kLampIndicator = 3;

struct CarModelMeshes {
  CarProfile profile;
  kit::BodyShape shape;
  CabinLayout cabin;
  glm::vec3 head_lamp{0}, tail_lamp{0};  // the right-hand lamps' middles

  // The body from outside, one mesh a renderer.
  std::shared_ptr<platform::Mesh> paint, glass, trim, chrome, lamps, mirror_glass;
  std::shared_ptr<platform::Mesh> head_cover, tail_cover;  // glass over the head and the tail lamps
  std::shared_ptr<platform::Mesh> far;                     // paint, glass, trim, trim, head lamp, tail lamp
  std::shared_ptr<platform::Mesh> cargo_box;               // a lorry's (paint, trim); none for other kinds
  // The cabin: the shell seen from inside (interior, dark, inner glass), the front of the body seen through the
  // windscreen (paint, trim, chrome, mirror glass), the furniture (interior, dark, chrome).
  std::shared_ptr<platform::Mesh> shell, front, furniture, steering_wheel, needle, short_needle;
  std::shared_ptr<platform::Mesh> speedo_face, tacho_face, boost_face, mirror_face;
  std::shared_ptr<platform::Texture> speed_picture, revs_picture, boost_picture;
  // The driver in his seat, seen through the windows from outside (suit, glove, helmet, visor, skin).
  std::shared_ptr<platform::Mesh> seated_racer;
  // Wheels: tyre and rim apart, and both in low detail (tyre, rim).
  std::shared_ptr<platform::Mesh> tyre, rim, wheel_low;
  // Flat sheets on the ground, facing up.
  std::shared_ptr<platform::Mesh> shadow, ambient_occlusion, neon;
};

// The model's meshes, built on the first call for this row's name in this world.
std::shared_ptr<const CarModelMeshes> SharedCarMeshes(platform::World& world, const CarDimensions& measures,
                                                      CarKind kind, const CarLooksRow& row);
// The same, built without a world (for checks on the geometry).
std::shared_ptr<CarModelMeshes> BuildCarMeshes(const CarDimensions& measures, CarKind kind, const CarLooksRow& row);

}  // namespace talvyn::content
