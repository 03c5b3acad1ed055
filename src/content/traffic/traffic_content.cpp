#include "content/traffic/traffic_content.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <iterator>
#include <string>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/mesh/wheel.h"
#include "content/traffic/plate_glyphs.h"
#include "content/traffic/plate_pictures.h"
#include "content/traffic/traffic_models.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/lens_flare.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/camera_facing.h"
#include "world/traffic/car_numbers.h"
#include "world/traffic/kor_car_number.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn::content {
namespace {

using platform::Color;
using platform::Material;
using platform::Object;

constexpr float kGlowDepth = 0.03f;                    // m
constexpr glm::vec3 kHazardSize{0.12f, 0.08f, 0.08f};  // m
constexpr glm::vec2 kNumberField{0.4f, 0.11f};         // m
constexpr glm::vec2 kRegionField{0.15f, 0.11f};        // m
constexpr float kPlateHeight = 0.6f;                   // m above the road, just over the rear bumper
constexpr Color kHeadGlow{1, 0.97f, 0.85f, 1};
constexpr Color kTailGlow{1, 0.08f, 0.05f, 1};
constexpr Color kHazardAmber{1, 0.55f, 0.05f, 1};
constexpr float kHeadHalo = 0.9f, kTailHalo = 0.45f;  // m across, the glow around a lit lamp
constexpr int kPlainNumbers = 16, kCoolNumbers = 6, kPlainRegions = 10;
constexpr const char* kCoolRegions[] = {"77", "97", "199"};
constexpr std::size_t kPlatePainters = 4;  // worker threads that paint the plates
// Beyond a few dozen metres a car is a handful of pixels tall: it is drawn from coarser bodies and wheels, which
// spares the driver most of the traffic's triangles. Each level draws while the car looks taller than its share
// of the view: the fine one to about 40 m away for a saloon, the coarse one to about 150 m, the far one down to
// a speck. A body has sections along its length (the fine one has its row's), a wheel segments round it; the far
// body is the bare shell, with straight sills and without bumpers, mirrors or lamp lenses, which no one could
// make out at that distance.
struct DetailLevel {
  const char* name;
  float share;
  int stations, wheelSegments;  // 0: the model's own
  bool bare;
};
constexpr DetailLevel kDetailLevels[] = {
    {"", 0.035f, 0, 0, false}, {"coarse_", 0.009f, 18, 12, false}, {"far_", 0.001f, 8, 6, true}};

std::shared_ptr<Material> MaterialOf(const char* shader, Color colour) {
  auto material = std::make_shared<Material>(platform::Shader::FromFile(shader));
  material->SetColor(colour);
  return material;
}

// One material for every car that shows it, made on first use.
std::shared_ptr<Material> SharedMaterial(platform::Resources& resources, const std::string& name, const char* shader,
                                         Color colour) {
  std::string path = "Traffic/Materials/" + name;
  if (!resources.HasAsset<Material>(path)) {
    resources.AddAsset<Material>(path, [shader, colour] { return MaterialOf(shader, colour); });
  }
  return resources.Load<Material>(path);
}

std::string TemplatePath(const TrafficModel& model, std::size_t paint) {
  return "Traffic/" + model.name + std::to_string(paint);
}

// Linear along a profile sorted by z, held at its ends.
float ProfileAt(const std::vector<glm::vec2>& line, float z) {
  if (z <= line.front().x) return line.front().y;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (z <= line[i].x) {
      float t = (z - line[i - 1].x) / std::max(line[i].x - line[i - 1].x, 1e-4f);
      return glm::mix(line[i - 1].y, line[i].y, t);
    }
  }
  return line.back().y;
}

struct Extent {
  float back = 0, front = 0;  // m along z
  float half_width = 0;       // m
  float height = 0;           // m
};

Extent ExtentOf(const TrafficModel& model) {
  Extent e{.back = model.shape.top.front().x, .front = model.shape.top.back().x};
  for (glm::vec2 p : model.shape.half_width) e.half_width = std::max(e.half_width, p.y);
  for (glm::vec2 p : model.shape.top) e.height = std::max(e.height, p.y);
  if (model.cargo) {
    e.back = std::min(e.back, model.cargo->centre.z - model.cargo->size.z / 2);
    e.height = std::max(e.height, model.cargo->centre.y + model.cargo->size.y / 2);
    e.half_width = std::max(e.half_width, model.cargo->size.x / 2);
  }
  return e;
}

Object& Part(Object& parent, const char* name, glm::vec3 at) {
  Object& part = parent.world().CreateObject(name, &parent.transform());
  part.transform().SetLocalPosition(at);
  return part;
}

platform::MeshRenderer& Show(Object& object, std::shared_ptr<platform::Mesh> mesh,
                             std::vector<std::shared_ptr<Material>> materials) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

// A small glowing block, for lamps that show at night and for hazard lights.
Object& Glow(Object& parent, const char* name, glm::vec3 at, glm::vec3 size, Color colour) {
  Object& glow = Part(parent, name, at);
  glow.transform().SetLocalScale(size);
  Show(glow, platform::Cube(), {SharedMaterial(parent.world().resources(), name, "unlit", colour)});
  return glow;
}

kit::MeshData BodyMesh(const TrafficModel& model, int stations, bool bare) {
  kit::BodyShape shape = model.shape;
  shape.stations = stations;
  if (bare) {
    shape.arches.clear();
    shape.fittings.fitted = false;
  }
  kit::MeshData body = kit::BuildBody(shape);
  if (model.cargo) {
    kit::MeshData box = kit::RoundedBox(model.cargo->size, 0.08f, 3, kit::kBodyPaint);
    kit::Append(body, kit::Transformed(box, glm::translate(glm::mat4(1), model.cargo->centre)));
    // The chassis under the box, from the cab back.
    glm::vec3 frame_size{1.0f, 0.35f, model.cargo->size.z + 0.4f};
    glm::vec3 frame_at{0, 0.72f, model.cargo->centre.z + 0.2f};
    kit::Append(body, kit::Transformed(kit::Box(frame_size), glm::translate(glm::mat4(1), frame_at)), kit::kBodyTrim);
  }
  return body;
}

kit::MeshData WheelMesh(const TrafficModel& model, int segments) {
  kit::WheelShape shape = model.wheel;
  shape.segments = segments;
  return kit::BuildWheel(shape);
}

std::string MeshPath(const TrafficModel& model, const DetailLevel& level, const char* part) {
  return "Traffic/" + model.name + "/" + level.name + part;
}

// A traffic car's meshes are only ever drawn: their arrays go once the graphics card holds them.
std::shared_ptr<platform::Mesh> DrawnOnly(std::shared_ptr<platform::Mesh> mesh) {
  mesh->SetKeepReadable(false);
  return mesh;
}

void AddModelAssets(platform::Resources& resources, const TrafficModel& model) {
  for (const DetailLevel& level : kDetailLevels) {
    const int stations = level.stations ? std::min(level.stations, model.shape.stations) : model.shape.stations;
    const int segments =
        level.wheelSegments ? std::min(level.wheelSegments, model.wheel.segments) : model.wheel.segments;
    resources.AddAsset<platform::Mesh>(MeshPath(model, level, "body"), [&model, &level, stations] {
      return DrawnOnly(kit::ToMesh(BodyMesh(model, stations, level.bare), model.name + "_" + level.name + "body"));
    });
    resources.AddAsset<platform::Mesh>(MeshPath(model, level, "wheel"), [&model, &level, segments] {
      return DrawnOnly(kit::ToMesh(WheelMesh(model, segments), model.name + "_" + level.name + "wheel"));
    });
  }
}

// The renderers of each detail level, finest first.
using Detail = std::array<std::vector<platform::Handle<platform::MeshRenderer>>, std::size(kDetailLevels)>;

void AddWheels(Object& root, const TrafficModel& model, talvyn::KorTrafficCar& car, Detail& detail) {
  auto& resources = root.world().resources();
  auto tyre = SharedMaterial(resources, "tyre", "lit", {0.06f, 0.06f, 0.065f, 1});
  auto rim = SharedMaterial(resources, "rim", "paint", {0.72f, 0.73f, 0.75f, 1});
  for (float z : model.axles) {
    for (float side : {-1.f, 1.f}) {
      // The pivot turns about its own x axis as the car rolls; the models inside face outwards. The fine one
      // comes first: the car measures its wheels by it.
      Object& pivot = Part(root, "wheel", {side * model.track, model.wheel.radius, z});
      for (std::size_t k = 0; k < std::size(kDetailLevels); ++k) {
        const DetailLevel& level = kDetailLevels[k];
        Object& tyre_model = Part(pivot, (std::string(level.name) + "wheel_model").c_str(), {0, 0, 0});
        if (side < 0) tyre_model.transform().SetLocalEulerAngles({0, 180, 0});
        auto& renderer = Show(tyre_model, resources.Load<platform::Mesh>(MeshPath(model, level, "wheel")), {tyre, rim});
        detail[k].emplace_back(&renderer);
      }
      car.wheels.emplace_back(&pivot.transform());
    }
  }
}

// A lamp's glow for the night: a card that faces the camera, which the car lights through its reach.
Object& AddHalo(Object& root, const char* name, glm::vec3 at, Color colour, float size) {
  Object& halo = Part(root, name, at);
  auto& flare = halo.AddComponent<platform::LensFlare>();
  flare.material = SharedMaterial(root.world().resources(), "lamp_halo", "flare", platform::kWhite);
  flare.color = colour;
  flare.size = size;
  halo.AddComponent<talvyn::KorSpriteOpt>();
  return halo;
}

void AddLamps(Object& root, const TrafficModel& model, talvyn::KorTrafficCar& car) {
  Extent e = ExtentOf(model);
  const auto& fit = model.shape.fittings;
  // The lamps' middles sit this far below the top line at each end.
  float front_height = ProfileAt(model.shape.top, e.front) - fit.lamp_drop;
  float back_height = model.cargo ? 1.0f : ProfileAt(model.shape.top, e.back) - fit.lamp_drop;
  glm::vec3 glow_size(fit.lamp_size * 1.05f, kGlowDepth);
  float front_x = ProfileAt(model.shape.half_width, e.front) - fit.lamp_size.x / 2 - 0.06f;
  float back_x = (model.cargo ? e.half_width : ProfileAt(model.shape.half_width, e.back)) - fit.lamp_size.x / 2 - 0.06f;
  for (float side : {-1.f, 1.f}) {
    car.lights.emplace_back(
        &Glow(root, "HeadLampGlow", {side * front_x, front_height, e.front + 0.02f}, glow_size, kHeadGlow).transform());
    car.lights.emplace_back(
        &Glow(root, "TailLampGlow", {side * back_x, back_height, e.back - 0.02f}, glow_size, kTailGlow).transform());
    car.lights.emplace_back(
        &AddHalo(root, "HeadLampHalo", {side * front_x, front_height, e.front + 0.04f}, kHeadGlow, kHeadHalo)
             .transform());
    car.lights.emplace_back(
        &AddHalo(root, "TailLampHalo", {side * back_x, back_height, e.back - 0.04f}, kTailGlow, kTailHalo).transform());
    auto& hazards = side < 0 ? car.left_lights : car.right_lights;
    for (auto [z, height] : {std::pair{e.front + 0.03f, front_height}, std::pair{e.back - 0.03f, back_height}}) {
      float x = side * (std::max(front_x, back_x) + 0.12f);
      Object& hazard = Glow(root, "Hazard", {x, height, z}, kHazardSize, kHazardAmber);
      hazard.SetActive(false);
      hazards.emplace_back(&hazard.transform());
    }
  }
}

// The rear plate: a number field and a region field side by side, facing back. The quads' fronts look along
// -z, so seen from behind the car the number is on the left (-x) and the region on the right.
void AddPlate(Object& root, const TrafficModel& model) {
  Extent e = ExtentOf(model);
  float height = model.cargo ? 0.75f : kPlateHeight;
  Object& plate = Part(root, "plate", {0, height, e.back - 0.035f});
  auto blank = SharedMaterial(root.world().resources(), "blank_plate", "lit", {0.96f, 0.96f, 0.94f, 1});
  float total = kNumberField.x + kRegionField.x;
  Object& number = Part(plate, "number", {-total / 2 + kNumberField.x / 2, 0, 0});
  auto& number_renderer = Show(number, platform::Quad(kNumberField.x, kNumberField.y), {blank});
  Object& region = Part(plate, "region", {total / 2 - kRegionField.x / 2, 0, 0});
  auto& region_renderer = Show(region, platform::Quad(kRegionField.x, kRegionField.y), {blank});
  auto& numbers = root.AddComponent<KorCarNumber>();
  numbers.style = model.plate;
  numbers.number_mesh = &number_renderer;
  numbers.region_mesh = &region_renderer;
}

void BuildTrafficCar(Object& root, const TrafficModel& model, std::size_t paint) {
  Extent e = ExtentOf(model);
  root.SetLayer(KorRoad::kTrafficLayer);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.SetSize({2 * e.half_width, e.height - 0.2f, e.front - e.back});
  box.SetCenter({0, 0.2f + (e.height - 0.2f) / 2, (e.front + e.back) / 2});

  auto& car = root.AddComponent<KorTrafficCar>();
  car.min_speed_kmh = model.min_kmh;
  car.max_speed_kmh = model.max_kmh;
  car.power = model.power;
  car.mass = model.mass;
  car.colors = model.paints;

  auto& resources = root.world().resources();
  auto paint_material =
      SharedMaterial(resources, model.name + "_paint" + std::to_string(paint), "paint", model.paints[paint]);
  auto glass = SharedMaterial(resources, "glass", "glass", {0.1f, 0.13f, 0.16f, 0.6f});
  auto trim = SharedMaterial(resources, "trim", "lit", {0.08f, 0.08f, 0.09f, 1});
  auto bumper = SharedMaterial(resources, "bumper", "lit", {0.16f, 0.16f, 0.17f, 1});
  auto headlamp = SharedMaterial(resources, "headlamp", "lit", {0.95f, 0.95f, 0.9f, 1});
  auto taillamp = SharedMaterial(resources, "taillamp", "lit", {0.75f, 0.06f, 0.05f, 1});
  Detail detail;
  for (std::size_t k = 0; k < std::size(kDetailLevels); ++k) {
    const DetailLevel& level = kDetailLevels[k];
    Object& body = Part(root, (std::string(level.name) + "body").c_str(), {0, 0, 0});
    auto mesh = resources.Load<platform::Mesh>(MeshPath(model, level, "body"));
    auto& body_renderer = Show(body, mesh, {paint_material, glass, trim, bumper, headlamp, taillamp});
    car.parts.emplace_back(&body_renderer);
    detail[k].emplace_back(&body_renderer);
  }
  car.body = paint_material;

  AddWheels(root, model, car, detail);
  AddLamps(root, model, car);
  AddPlate(root, model);
  auto& group = root.AddComponent<platform::LodGroup>();
  group.size = e.height;
  std::vector<platform::LodGroup::Level> levels;
  for (std::size_t k = 0; k < std::size(kDetailLevels); ++k)
    levels.push_back({kDetailLevels[k].share, std::move(detail[k])});
  group.SetLevels(std::move(levels));
}

// A plain number: a letter, three digits that are not all zero, two letters.
std::string PlainNumber(platform::Random& random) {
  auto letter = [&] { return kPlateLetters[random.Range(0, 12)]; };
  std::string digits = std::to_string(random.Range(1, 1000));
  digits.insert(0, 3 - digits.size(), '0');
  return std::string(1, letter()) + digits + letter() + letter();
}

// A special number: the same letter thrice and a run of one digit or a low number.
std::string CoolNumber(int index) {
  const char letters[] = {'A', 'E', 'K', 'M', 'O', 'X'};
  const char* digits[] = {"777", "001", "111", "007", "555", "999"};
  char l = letters[index % 6];
  return std::string(1, l) + digits[index % 6] + l + l;
}

std::shared_ptr<Material> PlateMaterial(const kit::Picture& picture) {
  auto material = MaterialOf("lit", {1, 1, 1, 1});
  material->SetMainTexture(kit::ToTexture(picture));
  return material;
}

}  // namespace

void RegisterTraffic(platform::World& world) {
  auto& resources = world.resources();
  for (const TrafficModel& model : TrafficModels()) {
    AddModelAssets(resources, model);
    for (std::size_t paint = 0; paint < model.paints.size(); ++paint) {
      resources.AddTemplate(TemplatePath(model, paint),
                            [&model, paint](Object& root) { BuildTrafficCar(root, model, paint); });
    }
  }
  resources.AddTemplate(kCarNumbersTemplate, [](Object& root) {
    root.SetName(CarNumbers::kObjectName);
    auto& catalogue = root.AddComponent<CarNumbers>();
    // The pictures are painted side by side on a few worker threads, then made into materials in order.
    struct Plate {
      std::vector<std::shared_ptr<Material>>* into;
      std::function<kit::Picture()> paint;
      kit::Picture picture;
    };
    std::vector<Plate> plates;
    auto paint = [&](std::vector<std::shared_ptr<Material>>& into, std::function<kit::Picture()> picture) {
      plates.push_back({&into, std::move(picture), {}});
    };
    platform::Random random(11);  // the same plates in every game
    for (int i = 0; i < kPlainNumbers; ++i)
      paint(catalogue.numbers, [number = PlainNumber(random)] { return NumberPlatePicture(number); });
    for (int i = 0; i < kCoolNumbers; ++i)
      paint(catalogue.cool_numbers, [number = CoolNumber(i)] { return NumberPlatePicture(number); });
    for (int i = 0; i < kPlainRegions; ++i) {
      paint(catalogue.regions,
            [region = std::to_string(random.Range(10, 90))] { return RegionPlatePicture(region, RegionLook::kPlain); });
    }
    for (const char* region : kCoolRegions)
      paint(catalogue.cool_regions, [region] { return RegionPlatePicture(region, RegionLook::kSpecial); });
    std::vector<std::future<void>> painters;
    for (std::size_t first = 0; first < kPlatePainters; ++first) {
      painters.push_back(std::async(std::launch::async, [&plates, first] {
        for (std::size_t i = first; i < plates.size(); i += kPlatePainters) plates[i].picture = plates[i].paint();
      }));
    }
    for (std::future<void>& painter : painters) painter.get();
    for (Plate& plate : plates) plate.into->push_back(PlateMaterial(plate.picture));
  });
}

std::vector<std::string> TrafficTemplatePaths() {
  std::vector<std::string> paths;
  for (const TrafficModel& model : TrafficModels()) {
    for (std::size_t paint = 0; paint < model.paints.size(); ++paint) paths.push_back(TemplatePath(model, paint));
  }
  return paths;
}

void AddCarNumbers(platform::World& world) { world.Instantiate(kCarNumbersTemplate); }

}  // namespace talvyn::content
