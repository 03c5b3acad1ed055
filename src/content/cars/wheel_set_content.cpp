/*
 * Turns the rows of a wheel table, and the measures of the cars themselves, into named templates
 * that each fill a root object with a wheel set. RegisterWheelSets adds the templates; their
 * builders create the meshes, put the set's figures into an UpgradeWheels component and hang the
 * tyre, rim and low-detail models under the root. Meshes are kept in the world's resources under
 * the set's name, so a name has to stand for one shape. The builders hold references to table
 * rows, which therefore must stay in place as long as the templates may be used.
 */
#include "content/cars/wheel_set_content.h"

#include <algorithm>
#include <set>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "content/cars/car_rows.h"
#include "content/cars/wheels_look.h"
#include "content/kit/mesh/picking.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/mesh/wheel.h"
#include "content/tables/table.h"
#include "garage/wheels/upgrade_wheels.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Object;

// Every set's model is built at this radius and scaled to the car's.
constexpr float kModelRadius = 0.33f;                         // m
constexpr float kSmallestWheel = 0.2f, kLargestWheel = 0.7f;  // m
// Marks the rear half of a set whose rear wheels have their own width: a set "A" with rear_width
// is registered as "A" and "A_2".
constexpr const char* kTwoPartSuffix = "_2";
constexpr const char* kStockSuffix = "_stock";

// A key guarded by Has leaves the struct's default standing when the row omits it.
WheelSetRow ReadSet(TableRow& row) {
  WheelSetRow set;
  set.name = row.String("name");
  // The choice's position in this list is cast straight to RimLook, so the list must keep the
  // enum's order.
  set.look = static_cast<RimLook>(row.Choice("look", {"spokes", "mesh", "steel", "deep_dish"}));
  if (row.Has("spokes")) set.spokes = row.Integer("spokes", 0, 24);
  if (row.Has("rim_share")) set.rim_share = row.Number("rim_share", 0.4f, 0.85f);
  if (row.Has("rim_colour")) set.rim_colour = row.Colour("rim_colour");
  set.width = row.Number("width", 0.1f, 0.45f);
  set.min_radius = row.Number("min_radius", kSmallestWheel, kLargestWheel);
  // The lower bound is the min_radius just read, so the range cannot be upside down; min_radius
  // has to be read first.
  set.max_radius = row.Number("max_radius", set.min_radius, kLargestWheel);
  set.mass = row.Number("mass", 5, 300);
  const std::string tyres = row.String("tyres");
  const auto family = TyreFamilyNamed(tyres);
  if (!family) row.Fail("tyres", "is not a tyre family: " + tyres);
  set.tyres_front = family->first;
  set.tyres_rear = family->second;
  if (row.Has("grip")) set.grip = row.Number("grip", 0.5f, 1.5f);
  if (row.Has("side_grip")) set.side_grip = row.Number("side_grip", 0.5f, 1.5f);
  if (row.Has("hide_calipers")) set.hide_calipers = row.Bool("hide_calipers");
  if (row.Has("rear_width")) set.rear_width = row.Number("rear_width", 0.1f, 0.45f);
  // Falls back to the front's side grip, so side_grip must be settled before this line.
  set.rear_side_grip = row.Has("rear_side_grip") ? row.Number("rear_side_grip", 0.5f, 1.5f) : set.side_grip;
  return set;
}

kit::WheelShape ShapeOf(const WheelSetRow& set, float width) {
  kit::WheelShape shape{.radius = kModelRadius, .width = width};
  shape.rim_radius = set.rim_share * kModelRadius;
  const float scale = shape.rim_radius / 0.2f;  // the kit's spoke sizes suit a 0.2 m rim
  shape.hub_radius = 0.055f * scale;
  shape.spokes = set.spokes;
  shape.spoke_width = 0.045f * scale;
  shape.dish = std::min(0.04f, 0.3f * width);
  switch (set.look) {
    case RimLook::kSpokes:
      break;
    case RimLook::kMesh:
      shape.spoke_width = 0.016f * scale;
      break;
    // A steel wheel has no spokes whatever the row says; its wide hub, 0.4 of the rim's radius,
    // fills the middle instead.
    case RimLook::kSteel:
      shape.spokes = 0;
      shape.hub_radius = 0.4f * shape.rim_radius;
      shape.dish = 0.02f;
      break;
    case RimLook::kDeepDish:
      shape.dish = std::min(0.09f, 0.45f * width);
      shape.spoke_width = 0.03f * scale;
      break;
  }
  return shape;
}

// Each call makes a new material, so recolouring one set's rim leaves the others alone.
std::shared_ptr<platform::Material> RimMaterial(platform::World& world, const platform::Color& colour) {
  auto rim = std::make_shared<platform::Material>(SharedShader(world, "paint"));
  rim->SetColor(colour);
  rim->SetFloat("_Reflection", 0.6f);
  return rim;
}

std::shared_ptr<platform::Material> TyreMaterial(platform::World& world) {
  auto tyre = std::make_shared<platform::Material>(SharedShader(world, "lit"));
  tyre->SetColor({0.06f, 0.06f, 0.065f, 1});
  tyre->SetColor("_SpecColor", {0.08f, 0.08f, 0.08f, 1});
  return tyre;
}

struct WheelMeshes {
  std::shared_ptr<platform::Mesh> tyre, rim, low;
};

// The first call for a name stores the meshes; later calls get those back and ignore the full and
// low passed in. Two shapes under one name would therefore both show the first.
WheelMeshes SharedMeshes(platform::World& world, const std::string& name, const kit::MeshData& full,
                         const kit::MeshData& low) {
  platform::Resources& resources = world.resources();
  const std::string path = "Meshes/Wheels/" + name;
  const auto add = [&](const std::string& part, const kit::MeshData& mesh) {
    if (!resources.HasAsset<platform::Mesh>(path + part)) {
      // The mesh is captured by value because the caller's data may be gone by the time the loader
      // runs.
      resources.AddAsset<platform::Mesh>(path + part, [mesh, part, path] { return kit::ToMesh(mesh, path + part); });
    }
    return resources.Load<platform::Mesh>(path + part);
  };
  // The tyre stands for all three meshes, since they are added together below.
  if (resources.HasAsset<platform::Mesh>(path + "/tyre")) {
    return {resources.Load<platform::Mesh>(path + "/tyre"), resources.Load<platform::Mesh>(path + "/rim"),
            resources.Load<platform::Mesh>(path + "/low")};
  }
  return {add("/tyre", kit::PickSubmeshes(full, {kit::kWheelTyre})),
          add("/rim", kit::PickSubmeshes(full, {kit::kWheelRim})), add("/low", low)};
}

void Draw(Object& parent, const char* name, std::shared_ptr<platform::Mesh> mesh,
          std::vector<std::shared_ptr<platform::Material>> materials, bool enabled = true) {
  Object& child = parent.world().CreateObject(name, &parent.transform());
  auto& renderer = child.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterials(std::move(materials));
  renderer.SetEnabled(enabled);
}

// The model under the set's root: tyre and rim, and both in low detail switched off.
void AddModel(Object& root, const WheelMeshes& meshes, const platform::Color& rim_colour) {
  platform::World& world = root.world();
  auto tyre = TyreMaterial(world);
  auto rim = RimMaterial(world, rim_colour);
  Draw(root, "Tyre", meshes.tyre, {tyre});
  Draw(root, "Rim", meshes.rim, {rim});
  // The low mesh is not split into parts, so one renderer takes both materials, in the order of
  // its submeshes.
  Draw(root, "wheel_lp", meshes.low, {tyre, rim}, false);
}

// The rear half differs in width, side grip and mesh name; without a rear_width it would take the
// set's ordinary width.
void BuildOffered(Object& root, const WheelSetRow& set, bool rear_half) {
  const float width = rear_half && set.rear_width ? *set.rear_width : set.width;
  const std::string name = set.name + (rear_half ? kTwoPartSuffix : "");
  kit::WheelShape shape = ShapeOf(set, width);
  const kit::MeshData full = kit::BuildWheel(shape);
  // The same shape is reused for the low-detail wheel, so these changes must come after the full
  // mesh is built.
  shape.segments = 12;
  shape.spokes = 0;
  const WheelMeshes meshes = SharedMeshes(root.world(), name, full, kit::BuildWheel(shape));
  auto& wheels = root.AddComponent<UpgradeWheels>();
  wheels.forwardGripFactor = set.grip;
  wheels.sidewaysGripFactor = rear_half ? set.rear_side_grip : set.side_grip;
  wheels.radius = kModelRadius;
  wheels.rim_radius = set.rim_share * kModelRadius;
  wheels.wheel_width = width;
  wheels.min_radius = set.min_radius;
  wheels.max_radius = set.max_radius;
  wheels.wheel_mass = set.mass;
  wheels.tiresFront = set.tyres_front;
  wheels.tiresRear = set.tyres_rear;
  wheels.hide_calipers = set.hide_calipers;
  // Only the front half announces a second part; the rear half is that part.
  wheels.has_2_part = !rear_half && set.rear_width.has_value();
  AddModel(root, meshes, set.rim_colour);
}

// A car's own set: its template's wheels, values and look, at the car's own size.
void BuildStock(Object& root, const CarRow& car, const CarLooksRow& looks) {
  const WheelMeshes meshes =
      SharedMeshes(root.world(), StockWheelSetName(car.name), BuildWheelLook(car.measures, looks),
                   BuildWheelLook(car.measures, looks, true));
  auto& wheels = root.AddComponent<UpgradeWheels>();
  const float r = car.measures.wheel_radius;
  // The model is built at the car's real size, and equal least and greatest radii tie the set to
  // that size. Grip factors and caliper hiding keep the component's defaults.
  wheels.radius = r;
  wheels.min_radius = r;
  wheels.max_radius = r;
  wheels.rim_radius = car.rim_radius;
  wheels.wheel_width = car.measures.wheel_width;
  wheels.wheel_mass = car.wheel_mass;
  wheels.tiresFront = car.axles.front().tyres;
  // The second axle speaks for the rear, also on a car with more than two, so a car needs at least
  // two axle entries.
  wheels.tiresRear = car.axles[1].tyres;
  AddModel(root, meshes, looks.rim_colour);
}

// A broken table gives an empty list, and then every car's stock set is built from the fallback
// looks.
const std::vector<CarLooksRow>& Looks() {
  static const std::vector<CarLooksRow> rows = ReadCarLooksTable().value_or(std::vector<CarLooksRow>{});
  return rows;
}

}  // namespace

std::optional<std::vector<WheelSetRow>> ReadWheelSetRows(const std::string& file) {
  std::set<std::string> names;
  return ReadTable<WheelSetRow>(file, [&names](TableRow& row) {
    WheelSetRow set = ReadSet(row);
    // The name set is new for each read, so reading the table again does not count as a repeat.
    if (!names.insert(set.name).second) row.Fail("name", "is given twice");
    return set;
  });
}

// Read on the first call and never changed after, which keeps the references held by the templates
// valid.
const std::vector<WheelSetRow>& WheelSetRows() {
  static const std::vector<WheelSetRow> rows = ReadWheelSetRows().value_or(std::vector<WheelSetRow>{});
  return rows;
}

// Names come in table order, without the rear halves and the cars' stock sets.
std::vector<std::string> OfferedWheelSets() {
  std::vector<std::string> names;
  for (const WheelSetRow& set : WheelSetRows()) names.push_back(set.name);
  return names;
}

std::string StockWheelSetName(std::string_view car) { return std::string(car) + kStockSuffix; }

void RegisterWheelSets(platform::World& world) {
  platform::Resources& resources = world.resources();
  for (const WheelSetRow& set : WheelSetRows()) {
    resources.AddTemplate(kWheelSetFolder + set.name, [&set](Object& root) { BuildOffered(root, set, false); });
    if (set.rear_width) {
      resources.AddTemplate(kWheelSetFolder + set.name + kTwoPartSuffix,
                            [&set](Object& root) { BuildOffered(root, set, true); });
    }
  }
  for (const CarRow& car : CarRows()) {
    resources.AddTemplate(kWheelSetFolder + StockWheelSetName(car.name), [&car](Object& root) {
      // Default looks under the car's name, for a car without a row of its own; they live until
      // BuildStock returns, which is as long as they are needed.
      CarLooksRow fallback;
      fallback.name = car.name;
      const CarLooksRow* looks = FindCarLooks(Looks(), car.name);
      BuildStock(root, car, looks ? *looks : fallback);
    });
  }
}

}  // namespace talvyn::content
