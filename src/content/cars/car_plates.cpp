/*
 * Hangs a front and a rear number plate on a car, each made of two flat quads side by side.
 * AddNumberPlates derives the number from the car's name, places both plates from the car's
 * profile and bumper height, and AddPlate builds the fields with their materials. Pictures are
 * shared through the world's resources by path, while each field gets a material of its own. The
 * render layer is handed down from the body to the holder, the plate and the field, so each has to
 * be set before its children are made.
 */
#include "content/cars/car_plates.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "content/cars/car_shape.h"
#include "content/kit/mesh/upload.h"
#include "content/traffic/plate_glyphs.h"
#include "content/traffic/plate_pictures.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/traffic/kor_car_number.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr glm::vec2 kNumberField{0.4f, 0.11f};  // m, as on the traffic's plates
constexpr glm::vec2 kRegionField{0.15f, 0.11f};
constexpr float kBumperFace = 0.05f;  // m beyond the body's tip: just proud of the bumper and its rubber strip
constexpr const char* kRegion = "77";
constexpr const char* kRegionPicture = "Textures/Plates/Region77";

// A car's own number: a letter, three digits and two letters, read off its name.
std::string NumberOf(const std::string& car_name) {
  // The number is a pure function of the name's hash, so nothing has to be stored with the car.
  // The divisors differ so that the three letters and the digits draw on different parts of the
  // hash.
  const std::size_t hash = std::hash<std::string>{}(car_name);
  const std::size_t letters = std::string(kPlateLetters).size();
  // Gives 1 to 999, so "000" never occurs. A remainder of 6 becomes 7 and is padded to "007"; with
  // at most three digits the padding length cannot go below zero.
  std::string digits = std::to_string(1 + hash % 999);
  digits.insert(0, 3 - digits.size(), '0');
  return std::string(1, kPlateLetters[(hash / 1000) % letters]) + digits + kPlateLetters[(hash / 13000) % letters] +
         kPlateLetters[(hash / 170000) % letters];
}

// One field's material, its picture painted once for the game.
std::shared_ptr<platform::Material> FieldMaterial(platform::World& world, const std::string& path,
                                                  const std::function<kit::Picture()>& paint) {
  // The path is the key: a second plate with the same number finds the texture registered and does
  // not add it again. The inner lambda holds `paint` by copy, so it does not depend on this call's
  // argument staying alive.
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(path))
    resources.AddAsset<platform::Texture>(path, [paint] { return kit::ToTexture(paint()); });
  auto material = std::make_shared<platform::Material>(SharedShader(world, "lit"));
  material->SetMainTexture(resources.Load<platform::Texture>(path));
  return material;
}

platform::MeshRenderer& Field(Object& plate, const char* name, float x, glm::vec2 size,
                              std::shared_ptr<platform::Material> material) {
  Object& field = plate.world().CreateObject(name, &plate.transform());
  field.SetLayer(plate.layer());
  field.transform().SetLocalPosition({x, 0, 0});
  auto& renderer = field.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = platform::Quad(size.x, size.y);
  renderer.SetSharedMaterials({std::move(material)});
  return renderer;
}

// A plate whose quads face along `outwards` z; seen from outside, the number stands on the left.
void AddPlate(Object& holder, const char* name, glm::vec3 at, float outwards, const std::string& number) {
  platform::World& world = holder.world();
  Object& plate = world.CreateObject(name, &holder.transform());
  plate.transform().SetLocalPosition(at);
  plate.SetLayer(holder.layer());
  // The quads face -z as they are made, which suits the rear; the front plate is turned half round
  // about the vertical to face +z.
  if (outwards > 0) plate.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  const float total = kNumberField.x + kRegionField.x;
  auto number_face = FieldMaterial(world, "Textures/Plates/" + number, [number] { return NumberPlatePicture(number); });
  auto region_face =
      FieldMaterial(world, kRegionPicture, [] { return RegionPlatePicture(kRegion, RegionLook::kPlain); });
  // The two fields meet without a gap. The total is 0.55 m, so the number is centred at -0.075 and
  // spans -0.275 to 0.125, and the region is centred at 0.2 and spans 0.125 to 0.275.
  Field(plate, "number", -total / 2 + kNumberField.x / 2, kNumberField, number_face);
  Field(plate, "region", total / 2 - kRegionField.x / 2, kRegionField, region_face);
}

}  // namespace

void AddNumberPlates(Object& root, const CarRow& row, const CarLooksRow& looks_row) {
  const CarProfile profile = ProfileOf(row.measures, row.kind, looks_row);
  Object& holder = root.world().CreateObject("NumberPlates", &root.transform());
  // The body has to be built by now for the plates to take its layer; without a "Body" child the
  // holder keeps its default one.
  if (const platform::Transform* body = root.transform().Find("Body")) holder.SetLayer(body->object().layer());
  holder.AddComponent<PlayerCarPlate>();
  const std::string number = NumberOf(row.name);
  const float height = looks_row.bumper_height;
  AddPlate(holder, "Front", {0, height, profile.front + kBumperFace}, 1, number);
  AddPlate(holder, "Rear", {0, height, profile.rear - kBumperFace}, -1, number);
}

}  // namespace talvyn::content
