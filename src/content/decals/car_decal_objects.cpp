#include "content/decals/car_decal_objects.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "content/cars/car_looks_meshes.h"
#include "content/cars/car_rows.h"
#include "content/decals/decal_meshes.h"
#include "content/decals/decal_pictures.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/picking.h"
#include "content/kit/mesh/upload.h"
#include "garage/decals/car_decal.h"
#include "garage/decals/car_decals.h"
#include "garage/decals/upgrade_decal.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr std::size_t kPlaces = kDecalPlaces.size();
constexpr std::size_t Index(DecalPlace place) { return static_cast<std::size_t>(place); }
constexpr float kCentred = 1;  // the decal shader's position of a picture in the middle of its patch

// The patches of one car model: for the player's pictures and, a little further out, for the sets (whose
// sides read tail to nose).
struct CarDecalMeshes {
  std::array<std::shared_ptr<platform::Mesh>, kPlaces> own, set;
  std::array<glm::vec2, kPlaces> size{};
};

std::shared_ptr<CarDecalMeshes> BuildCarDecalMeshes(const CarModelMeshes& model, const std::string& name) {
  auto meshes = std::make_shared<CarDecalMeshes>();
  const kit::MeshData shell = kit::PickSubmeshes(kit::BuildBody(model.shape), {kit::kBodyPaint});
  for (DecalPlace place : kDecalPlaces) {
    const std::size_t i = Index(place);
    const std::string label = name + "/decal" + std::to_string(i);
    if (auto patch = BuildDecalPatch(model.profile, model.shape, shell, place, SideReading::kFromOutside))
      meshes->own[i] = kit::ToMesh(patch->mesh, label);
    if (auto patch =
            BuildDecalPatch(model.profile, model.shape, shell, place, SideReading::kTailToNose, kDecalSetLift)) {
      meshes->set[i] = kit::ToMesh(patch->mesh, label + "set");
      meshes->size[i] = patch->size;
    }
  }
  return meshes;
}

std::shared_ptr<const CarDecalMeshes> SharedDecalMeshes(platform::World& world, const std::string& car,
                                                        const std::shared_ptr<const CarModelMeshes>& model) {
  const std::string path = "CarLooks/Decals/" + car;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<CarDecalMeshes>(path)) {
    resources.AddAsset<CarDecalMeshes>(path, [model, car] { return BuildCarDecalMeshes(*model, car); });
  }
  return resources.Load<CarDecalMeshes>(path);
}

platform::MeshRenderer* AddDecalMesh(Object& body, const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                                     bool tinted) {
  if (!mesh) return nullptr;
  Object& object = body.world().CreateObject(name, &body.transform());
  object.SetLayer(body.layer());
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  auto material = std::make_shared<platform::Material>(SharedShader(body.world(), "car_decal"));
  if (tinted) {
    // The sets lie over the player's own pictures, and are drawn after them.
    material->EnableKeyword("TINTED");
    material->SetRenderQueue(material->renderQueue() + 1);
  }
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
  return &renderer;
}

// The player's pictures: one mesh per place that has a file name ("hood", "sides", "back").
void AddOwnPictures(Object& body, const CarRow& row, const CarDecalMeshes& meshes,
                    std::vector<platform::MeshRenderer*>& added) {
  const std::pair<DecalPlace, const char*> places[] = {
      {DecalPlace::kHood, "decal_hood"}, {DecalPlace::kSides, "decal_sides"}, {DecalPlace::kBack, "decal_back"}};
  for (const auto& [place, name] : places) {
    platform::MeshRenderer* renderer = AddDecalMesh(body, name, meshes.own[Index(place)], false);
    if (!renderer) continue;
    renderer->object().AddComponent<CarDecal>().Carname = row.name;
    added.push_back(renderer);
  }
}

// The picture's share of its patch, keeping the picture's proportions: it fills the patch's shorter way.
glm::vec2 Fit(glm::vec2 picture_px, glm::vec2 patch_m) {
  const float picture = picture_px.x / picture_px.y, patch = patch_m.x / patch_m.y;
  return patch > picture ? glm::vec2(picture / patch, 1) : glm::vec2(1, patch / picture);
}

// Every decal of the sets at each of the car's places, seeded as the template's defaults.
std::vector<DecalDescription> Defaults(const CarRow& row, const CarDecalMeshes& meshes) {
  const std::pair<DecalPlace, const char*> places[] = {{DecalPlace::kHood, "top"},
                                                       {DecalPlace::kSides, "sides"},
                                                       {DecalPlace::kFront, "front"},
                                                       {DecalPlace::kBack, "back"}};
  std::vector<DecalDescription> all;
  for (const DecalSet& set : DecalSets()) {
    for (const auto& [place, name] : places) {
      const std::size_t i = Index(place);
      if (!meshes.set[i]) continue;
      const std::string texture = set.one_picture ? std::string(set.name) + "_all" : set.name;
      const glm::vec2 scale = Fit(DecalSetPictureSize(set.name, name), meshes.size[i]);
      DecalDescription d;
      d.full_caption = row.name + "_" + name + "_" + set.name;
      d.Xscale = scale.x;
      d.Yscale = scale.y;
      // Centred on its patch; bands that flow from the nose sit against the nose's end of the sides.
      d.Xpos = place == DecalPlace::kSides && !set.one_picture ? 1 + 0.5f * (1 - scale.x) : kCentred;
      d.Ypos = kCentred;
      d.clrHighlight1 = set.colour1;
      d.clrHighlight2 = set.colour2;
      d.texture = texture;
      all.push_back(std::move(d));
    }
  }
  return all;
}

void AddDecalSet(Object& root, Object& body, const CarRow& row, const CarDecalMeshes& meshes,
                 std::vector<platform::MeshRenderer*>& added) {
  // The seeds go in before the set reads them (DecalsDB wakes first).
  root.AddComponent<DecalsDB>().decals = Defaults(row, meshes);
  auto& set = root.AddComponent<CarDecals>();
  set.CarName = row.name;
  const std::pair<platform::Handle<platform::MeshRenderer>*, DecalPlace> places[] = {
      {&set.decal_top, DecalPlace::kHood},
      {&set.decal_sides, DecalPlace::kSides},
      {&set.decal_front, DecalPlace::kFront},
      {&set.decal_back, DecalPlace::kBack}};
  int n = 0;
  for (const auto& [handle, place] : places) {
    platform::MeshRenderer* renderer =
        AddDecalMesh(body, "DecalSet" + std::to_string(++n), meshes.set[Index(place)], true);
    if (!renderer) continue;
    *handle = *renderer;
    added.push_back(renderer);
  }
}

// The decal part lays the car's livery into the body paint.
void AddLivery(Object& upgradable, const CarRow& row, const CarLooks& looks) {
  platform::Transform* part = upgradable.transform().Find("decal");
  if (!part || !looks.model) return;
  const auto& rows = CarRows();
  const auto at = std::find_if(rows.begin(), rows.end(), [&row](const CarRow& r) { return r.name == row.name; });
  const int number = static_cast<int>(at - rows.begin()) % 98 + 2;
  auto shape = std::shared_ptr<const kit::BodyShape>(looks.model, &looks.model->shape);
  part->object().AddComponent<UpgradeDecal>().TextureName =
      RegisterCarLivery(upgradable.world(), row.name, number, row.kind == CarKind::kOffRoader,
                        row.kind == CarKind::kVan || row.kind == CarKind::kLorry, std::move(shape));
}

}  // namespace

void AddCarDecals(Object& root, Object& upgradable, const CarRow& row, const CarLooks& looks) {
  AddLivery(upgradable, row, looks);
  if (!looks.body || !looks.model) return;
  const std::shared_ptr<const CarDecalMeshes> meshes = SharedDecalMeshes(root.world(), row.name, looks.model);
  std::vector<platform::MeshRenderer*> added;
  AddOwnPictures(*looks.body, row, *meshes, added);
  AddDecalSet(root, *looks.body, row, *meshes, added);
  // The decals go with the body: hidden in the seat's view and on a far car.
  if (auto* controller = root.GetComponent<AxisCarController>()) {
    for (platform::MeshRenderer* renderer : added) {
      controller->Outside_meshes.emplace_back(*renderer);
      controller->LowPolyFar_HideMesh.emplace_back(*renderer);
    }
  }
}

}  // namespace talvyn::content
