#include <gtest/gtest.h>

#include <set>

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "traffic_world.h"
#include "world/traffic/car_numbers.h"
#include "world/traffic/kor_car_number.h"
#include "world/traffic/older_lane_car.h"

namespace {

using talvyn::CarNumbers;
using talvyn::KorCarNumber;
using Style = talvyn::KorCarNumber::CarNumberStyle;
using traffic_test::TrafficWorld;

std::shared_ptr<platform::Material> Named(const std::string& name) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
  material->SetName(name);
  return material;
}

CarNumbers::Materials Set(const std::string& kind) { return {Named(kind + "0"), Named(kind + "1"), Named(kind + "2")}; }

struct PlateWorld {
  PlateWorld() {
    auto& catalogue = t.world.CreateObject(CarNumbers::kObjectName).AddComponent<CarNumbers>();
    catalogue.numbers = Set("number");
    catalogue.regions = Set("region");
    catalogue.cool_numbers = Set("cool_number");
    catalogue.cool_regions = Set("cool_region");
  }
  // A car with a plate of this style; returns the names of the materials drawn.
  KorCarNumber& Plate(Style style) {
    auto& car = t.world.CreateObject("car");
    auto& traffic = car.AddComponent<talvyn::KorTrafficCar>();
    traffic.pcar_distance = 0;
    auto& number = t.world.CreateObject("number", &car.transform()).AddComponent<platform::MeshRenderer>();
    auto& region = t.world.CreateObject("region", &car.transform()).AddComponent<platform::MeshRenderer>();
    number.SetSharedMaterial(Named("template"));
    region.SetSharedMaterial(Named("template"));
    // The plate wakes once its fields are set, as it would in its car's template.
    auto& holder = t.world.CreateObject("plate", &car.transform());
    holder.SetActive(false);
    auto& plate = holder.AddComponent<KorCarNumber>();
    plate.style = style;
    plate.number_mesh = &number;
    plate.region_mesh = &region;
    holder.SetActive(true);
    return plate;
  }
  TrafficWorld t{{.navs = 3, .player = false}};
};

TEST(KorCarNumber, DrawsEachFieldFromTheListOfItsStyleAndCanDrawEveryEntry) {
  struct Row {
    Style style;
    std::string number, region;
  };
  for (const Row& row : {Row{Style::cnsProstoi, "number", "region"}, Row{Style::cnsBlatnoy, "cool_number", "region"},
                         Row{Style::cnsPravitelstvo, "cool_number", "cool_region"}}) {
    PlateWorld w;
    std::set<std::string> numbers, regions;
    for (int car = 0; car < 60; ++car) {
      KorCarNumber& plate = w.Plate(row.style);
      numbers.insert(plate.number_mesh->sharedMaterial()->name());
      regions.insert(plate.region_mesh->sharedMaterial()->name());
    }
    EXPECT_EQ(numbers, (std::set<std::string>{row.number + "0", row.number + "1", row.number + "2"}));
    EXPECT_EQ(regions, (std::set<std::string>{row.region + "0", row.region + "1", row.region + "2"}));
  }
}

TEST(KorCarNumber, ShowsOnlyWithin200mOfThePlayer) {
  PlateWorld w;
  KorCarNumber& plate = w.Plate(Style::cnsProstoi);
  for (auto [distance, shown] : {std::pair{199.f, true}, std::pair{200.f, false}, std::pair{10.f, true}}) {
    plate.tc->pcar_distance = distance;
    w.t.Frames();
    EXPECT_EQ(plate.number_mesh->object().activeSelf(), shown) << distance;
    EXPECT_EQ(plate.region_mesh->object().activeSelf(), shown) << distance;
  }
}

// The older car drives along z on its rigid body, brakes for a car ahead and goes once left behind; its
// distances are measured along z only.
struct LaneCarWorld {
  talvyn::Vehicle& Car(glm::vec3 at) {
    auto& car = t.world.CreateObject("older");
    car.transform().SetPosition(at);
    auto& box = car.AddComponent<platform::BoxCollider>();
    box.SetSize({1.8f, 1.4f, 4.4f});
    box.SetCenter({0, 0.7f, 0});  // the car's origin is on the ground
    auto& body = car.AddComponent<platform::Rigidbody>();
    body.SetUseGravity(false);
    auto& vehicle = car.AddComponent<talvyn::Vehicle>();
    vehicle.min_speed = vehicle.max_speed = 72;
    vehicle.Init();
    return vehicle;
  }
  TrafficWorld t{{.navs = 3, .playerAt = {0, 0.7f, 0}}};
};

TEST(Vehicle, BrakesForACarAheadOnTheTrafficLayer) {
  LaneCarWorld w;
  talvyn::Vehicle& car = w.Car({400, 0.05f, 0});
  auto& ahead = w.t.world.CreateObject("ahead");
  ahead.SetLayer(talvyn::KorRoad::kTrafficLayer);
  ahead.transform().SetPosition({400, 0.8f, 80});
  ahead.AddComponent<platform::BoxCollider>().SetSize({1.8f, 1.4f, 4.4f});
  EXPECT_FLOAT_EQ(car.speed, 20);
  w.t.Seconds(0.5f);
  EXPECT_FLOAT_EQ(car.speed, 20);  // 77.8 m to the back of the car ahead: beyond the ray's 65 m
  bool saw = false;
  for (int frame = 0; frame < 750; ++frame) {
    w.t.Frames();
    saw = saw || car.obtacle;
  }
  EXPECT_TRUE(saw);
  EXPECT_LT(car.speed, 2);  // it creeps up as its ray shortens with the speed
  EXPECT_LT(car.transform().position().z + 2.2f, 80 - 2.2f);
}

TEST(Vehicle, GoesOnlyOnceThePlayerCarIsFarAlongZ) {
  LaneCarWorld w;
  platform::Handle<talvyn::Vehicle> beside = &w.Car({3000, 0.05f, 0});  // far to the side, level in z
  platform::Handle<talvyn::Vehicle> behind = &w.Car({4, 0.05f, -150});
  w.t.Frames(3);
  EXPECT_TRUE(beside);
  EXPECT_FALSE(behind);
}

// A car that goes lets go of what nothing holds any more; what is still in use stays.
TEST(Vehicle, ACarThatGoesReleasesTheAssetsNothingHolds) {
  LaneCarWorld w;
  auto& resources = w.t.world.resources();
  int made = 0;
  resources.AddAsset<platform::Mesh>("unused", [&made] {
    ++made;
    return std::make_shared<platform::Mesh>();
  });
  resources.AddAsset<platform::Mesh>("held", [] { return std::make_shared<platform::Mesh>(); });
  resources.Load<platform::Mesh>("unused");
  std::shared_ptr<platform::Mesh> held = resources.Load<platform::Mesh>("held");
  w.Car({4, 0.05f, -150});
  w.t.Frames(3);
  resources.Load<platform::Mesh>("unused");
  EXPECT_EQ(made, 2);
  EXPECT_EQ(resources.Load<platform::Mesh>("held"), held);
}

}  // namespace
