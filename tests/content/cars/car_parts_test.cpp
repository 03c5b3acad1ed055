// Every car's tuning parts, as the templates build them: each part goes on and comes off again leaving the car
// as it was, each changes the car while fitted, and with every part it can take the car still drives and
// shifts up. Every resource the parts and wheel sets ask for exists.

#include "content/cars/car_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car_world.h"
#include "content/cars/part_looks.h"
#include "content/cars/part_pictures.h"
#include "content/cars/wheel_set_content.h"
#include "core/helpers/t4.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/parts/upgrade_points.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;
using car_test::CarWorld;
using content::CarRow;

// Everything a part effect writes, as text, so that a difference reads in the failure.
std::vector<std::string> Fields(CarWorld& t) {
  // Each value becomes one line of text, rounded to four decimals and added in a fixed order, so
  // two snapshots of a car compare with a plain ==.
  std::vector<std::string> f;
  const auto add = [&f](const std::string& name, float value) { f.push_back(fmt::format("{} {:.4f}", name, value)); };
  Drivetrain& dt = *t.drivetrain;
  // The two coordinates are packed into one number, so a change in either shows: a point (2000,
  // 150) reads as 2000150.
  for (const glm::vec2& p : dt.perfomance) add("curve", p.x * 1000 + p.y);
  for (float gear : dt.gearRatios) add("gear", gear);
  add("final drive", dt.finalDriveRatio);
  add("shift time", dt.shiftTime);
  add("engine inertia", dt.engineInertia);
  // Count and limit share a number in the same way: 4 and 300 read as 40300.
  add("injectors", static_cast<float>(dt.nozzle_count) * 10000 + dt.nozzle_limit);
  add("boost", dt.turboPressureMax);
  add("capacity", dt.ActualCapacity);
  // Mass is held in two places, the body and the description, and both have to come back when a
  // part is taken off.
  add("mass", t.body->mass());
  add("description mass", t.car->GetComponent<KorCarDescription>()->mass);
  const auto* air = t.car->GetComponent<AerodynamicResistance>();
  add("drag", air->Cx * 100 + air->Area);
  for (const Axle* axle : {&t.axles->frontAxle, &t.axles->rearAxle}) {
    add("travel", axle->suspensionTravel);
    add("spring", axle->suspensionRate);
    add("dampers", axle->bumpRate * 1000 + axle->reboundRate);
  }
  for (const auto& wheel : t.axles->allWheels) {
    // The weights keep a shift along one axis apart from the same shift along another: (0.7, 0.3,
    // 1.2) gives 70 + 3 + 1.2 = 74.2.
    const glm::vec3 p = wheel->transform().localPosition();
    add(wheel->object().name() + " at", p.x * 100 + p.y * 10 + p.z);
    add(wheel->object().name() + " camber", wheel->razval * 10 + wheel->down);
  }
  add("speed limit", t.driver->veloLimit);
  // A lamp that is null, or has no light, adds no line.
  for (const auto& lamp : {t.driver->Spotlight, t.driver->SpotlightFar}) {
    if (const auto* light = lamp ? lamp->object().GetComponent<platform::Light>() : nullptr)
      add("beam", light->intensity * 1000 + light->color.r + light->color.g * 10 + light->color.b * 100);
  }
  // The "DashBoard" object has to exist here, since the result of Find is used unchecked; only its
  // component may be absent.
  if (auto* dash = t.car->transform().Find("DashBoard")->object().GetComponent<DashBoard>()) {
    add("second tacho", dash->tachoMeterNeedleOnBoard2 ? 1.0f : 0.0f);
    add("speedo needle", dash->speedoMeterNeedleOnBoard ? 1.0f : 0.0f);
  }
  std::vector<std::string> pieces = {"Neon", "SteeringColumn/SteeringWheel/SportWheel",
                                     "SteeringColumn/SteeringWheel/StockWheel", "DashBoard/SpeedoDial/SpeedoNeedle",
                                     "Body/CargoBox"};
  for (std::string_view piece : content::kPartPieces) pieces.push_back("Tuning/" + std::string(piece));
  for (const std::string& piece : pieces) {
    // A piece the car lacks adds no line, so one that is created or destroyed changes the length
    // of the list, and one that is switched changes its 0 or 1.
    if (platform::Transform* at = t.car->transform().Find(piece)) add(piece, at->object().activeSelf() ? 1.0f : 0.0f);
  }
  if (platform::Transform* intake = t.car->transform().Find("Intake")) add("intake", intake->localPosition().y);
  return f;
}

std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (const CarRow& row : content::CarRows()) names.push_back(row.name);
  // These names also become the test names, so each must be unique and made of letters, digits or
  // underscores, as GoogleTest demands.
  return names;
}

class EveryCarsParts : public testing::TestWithParam<std::string> {
 protected:
  // The lookup is dereferenced unchecked because the parameter was taken from the same table.
  const CarRow& Row() const { return *content::FindCarRow(GetParam()); }
};

Upgradable& PartsOf(CarWorld& t) { return *t.car->transform().Find("Upgradable")->object().GetComponent<Upgradable>(); }

// Children without an Upgrade are passed over. The result is a list of its own, so callers can
// install parts while walking it.
std::vector<platform::Object*> Parts(Upgradable& parts) {
  std::vector<platform::Object*> all;
  for (platform::Transform* child : parts.transform().children()) {
    if (child->object().GetComponent<Upgrade>()) all.push_back(&child->object());
  }
  return all;
}

// Parts whose effects come with later work: they exist, with nothing to do yet.
bool WithoutEffectYet(const std::string& code) { return code == "decal" || code == "neon2"; }

// One car serves for all its parts. Each is fitted alone, compared with the stock snapshot and
// taken off before the next, so anything left behind by one part fails at that part's own trace.
TEST_P(EveryCarsParts, EachPartGoesOnAndComesOffAgain) {
  CarWorld t(Row());
  t.Simulate(0.1f);
  Upgradable& parts = PartsOf(t);
  ASSERT_TRUE(parts.loaded);
  const std::vector<platform::Object*> all = Parts(parts);
  EXPECT_GE(all.size(), 15u);
  int points = 0;
  for (const UpgradePointRow& point : kUpgradePoints) {
    // The bool adds 0 or 1, so this counts upgrade points that have some part, however many parts
    // share a point.
    points += std::any_of(all.begin(), all.end(), [&point](platform::Object* part) {
      const std::string& kind = part->GetComponent<Upgrade>()->kind;
      return std::find(point.kinds.begin(), point.kinds.end(), kind) != point.kinds.end();
    });
  }
  EXPECT_GE(points, 5) << "a car takes parts at several upgrade points";
  // Taken once, after the only simulation step. No time passes in the loop below, so a difference
  // from this snapshot comes from the part and not from the car moving.
  const std::vector<std::string> stock = Fields(t);
  for (platform::Object* part : all) {
    SCOPED_TRACE(part->name());
    parts.InstallUpgrade(*part, false);
    EXPECT_TRUE(part->GetComponent<Upgrade>()->installed);
    // The exempt parts still go through fitting and removal, and must still leave the car
    // unchanged.
    if (!WithoutEffectYet(part->name())) {
      EXPECT_NE(Fields(t), stock) << "the part changes the car";
    }
    parts.UnistallUpgrade(*part, false);
    EXPECT_EQ(Fields(t), stock) << "the car is as it was";
  }
}

// Fits every part that can go on, as a player would, until none more can.
int FitEverything(Upgradable& parts) {
  int fitted = 0;
  // Fitting one part can allow another that stands earlier in the list, so passes repeat. If B
  // needs A but is listed first, pass one fits A, pass two fits B, and pass three fits nothing and
  // ends the loop.
  for (bool more = true; more;) {
    more = false;
    for (platform::Object* part : Parts(parts)) {
      Upgrade& upgrade = *part->GetComponent<Upgrade>();
      // Skipping installed parts is also what lets the loop end, as no part is then counted twice.
      if (upgrade.installed || parts.HasPart(upgrade) || !upgrade.CanBeInstalledNow()) continue;
      parts.InstallUpgrade(*part, false);
      ++fitted;
      more = true;
    }
  }
  return fitted;
}

TEST_P(EveryCarsParts, WithEverythingFittedStillDrivesAndShiftsUp) {
  const CarRow& row = Row();
  CarWorld t(row, {0, 0.02f, -3800});
  t.Simulate(0.1f);
  EXPECT_GT(FitEverything(PartsOf(t)), 10);
  // Time for the car to settle on its changed suspension before its wheels are checked.
  t.Simulate(3);
  // Stops the test here, as speeds and positions that are not finite would make the later checks
  // meaningless.
  ASSERT_TRUE(t.Finite()) << t.Describe();
  EXPECT_TRUE(t.AllWheelsOnGround()) << t.Describe();
  Drivetrain& dt = *t.drivetrain;
  dt.automatic = true;
  t.driver->throttle = 1;
  // Up to the third gear, or the only one of a single-speed car.
  const int wanted = std::min(dt.first + 2, dt.LastGearIndex());
  // With first at 2 and a last index of 6 the wanted gear is 4; with a last index of 2 it is 2,
  // which being in first already meets. The wait ends early once the gear is reached, and gives up
  // after 40 seconds.
  const bool shifted = t.SimulateUntil(40, [&] { return dt.gear >= wanted; });
  EXPECT_TRUE(shifted) << "shifts up: " << t.Describe();
  t.Simulate(8);
  // The factor 3.6 turns m/s into km/h: 50 km/h is about 13.9 m/s, and a lorry's 25 about 6.9. The
  // throttle is still fully open from above.
  EXPECT_GT(t.ForwardSpeed() * 3.6f, row.lorry() ? 25.0f : 50.0f) << t.Describe();
  // An upright car has 1 here; 0.9 allows a tilt of about 26 degrees.
  EXPECT_GT(t.Up().y, 0.9f) << "keeps its wheels down";
  EXPECT_TRUE(t.Finite()) << t.Describe();
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCarsParts, testing::ValuesIn(CarNames()),
                         [](const auto& info) { return info.param; });

// Every picture and template the part and wheel buttons and the car's own start can ask for.
TEST(CarPartResources, EveryPathTheGarageAsksForExists) {
  platform::World world;
  // Declared after the world it refers to, so it is destroyed first.
  GameScope scope{world};
  // Both registrations must come before the lookups below, which go through this world's
  // resources.
  content::RegisterWheelSets(world);
  content::RegisterPartPictures(world);
  platform::Resources& resources = world.resources();
  for (const auto& row : T4::upgrades) {
    EXPECT_TRUE(resources.Load<platform::Texture>("GUI/Upgrades/" + std::string(row[0]))) << row[0];
  }
  std::vector<std::string> sets = content::OfferedWheelSets();
  EXPECT_GE(sets.size(), 12u);
  // Sets with a rear width are also looked up under a second name ending in "_2", beside the
  // offered sets and each car's stock set.
  for (const content::WheelSetRow& set : content::WheelSetRows()) {
    if (set.rear_width) sets.push_back(set.name + "_2");
  }
  for (const CarRow& car : content::CarRows()) sets.push_back(content::StockWheelSetName(car.name));
  for (const std::string& set : sets) {
    EXPECT_TRUE(resources.FindTemplate(content::kWheelSetFolder + set)) << set;
    EXPECT_TRUE(resources.Load<platform::Texture>(content::kWheelPictureFolder + set)) << set;
  }
}

// Each of the catalogue's parts is taken by some car.
TEST(CarPartResources, EveryCataloguePartFitsSomeCar) {
  for (const auto& row : T4::upgrades) {
    const bool taken = std::any_of(content::CarRows().begin(), content::CarRows().end(), [&](const CarRow& car) {
      // This is the content function that picks a car's rows from the parts table, not the helper
      // above that takes a CarWorld.
      const auto parts = content::PartsOf(content::PartRows(), car);
      return std::any_of(parts.begin(), parts.end(), [&](const auto* part) { return part->part == row[0]; });
    });
    EXPECT_TRUE(taken) << row[0];
  }
}

}  // namespace
