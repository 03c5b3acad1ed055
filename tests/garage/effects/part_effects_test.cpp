/*
 * Fits parts to a test car through CarEffects and checks what they change and what their removal
 * restores. The general tests compare CarState, a list of floats read from the car, before Install
 * and after Revert, first for one row of kParts at a time and then for all rows together. The
 * later tests check exact numbers for engine curves, suspension, gearbox, turbo, engine control
 * and look parts. All the tests that use a car start from Fixture, which remembers the car's
 * values before a part is fitted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../support/car_state.h"
#include "../support/garage_car.h"
#include "garage/effects/car_effects.h"
#include "garage/effects/engine_curve.h"
#include "garage/effects/part_data.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "support/logged_errors.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;
using garage_test::CarState;
using garage_test::GarageCar;
using platform::Object;
using testing::FloatEq;
using testing::Pointwise;

// Compares each component with an absolute tolerance. A position that is moved and moved back can
// differ by rounding, so an exact comparison could fail on a correct result.
MATCHER_P(NearVec, expected, "") {
  constexpr float kTolerance = 1e-6f;  // m
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), glm::vec3(kTolerance)));
}

// A car whose own values are taken, with the effects of its parts at hand.
struct Fixture {
  // The order matters: a frame runs first, then the values are remembered, and both happen before
  // a test can fit a part.
  Fixture() {
    car.Frame();
    effects.RememberAtStart();
  }
  GarageCar car;
  // Has to stay below car, because members are built in the order of declaration and this
  // initialiser reads car.upgradable.
  CarEffects effects{*car.upgradable};
};

// One row of the table: the name of the part object, the kind passed to Install and Revert, and a
// function that fills in the part and, for some rows, also prepares the car.
struct PartCase {
  const char* name;
  const char* kind;
  std::function<void(Object& part, GarageCar& car)> build;
};

// GoogleTest picks this up by argument-dependent lookup, so a failing case is reported by its name
// and not as the bytes of the struct.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

// Used by the coilovers row and by the Suspension test, whose expected numbers are worked out from
// these values, so change both together. The front and rear deltas differ, which lets that test
// notice swapped axles.
void Suspension(Object& part, GarageCar&) {
  auto& s = part.AddComponent<UpgradeSuspension>();
  s.suspension_travel = 0.12f;
  s.suspension_rate = 45000;
  s.bump_rate = 5200;
  s.rebound_rate = 6100;
  s.fast_bump_factor = 0.5f;
  s.fast_rebound_factor = 0.6f;
  s.delta_wheel_position = 0.03f;
  s.delta_forward_wheel_position_dx = 0.02f;
  s.delta_rear_wheel_position_dx = 0.01f;
  s.zerdan_front_delta = 0.005f;
  s.zerdan_back_delta = 0.007f;
  s.razval = -2.5f;
  s.down = 0.04f;
}

// A row must change at least one value that CarState reports, or EachPart fails. Names must be
// unique and made of letters, digits and underscores, because they become test names. The order of
// the rows is also the fitting order in the reverse-removal test.
const PartCase kParts[] = {
    {"shifter", "gearbox", [](Object&, GarageCar&) {}},
    {"shortgear", "gearbox", [](Object&, GarageCar&) {}},
    {"gears", "gearbox",
     [](Object& part, GarageCar&) {
       auto& g = part.AddComponent<UpgradeGearbox>();
       // The list must not be shorter than the car's own: the Gearbox test below shows that a
       // short one is reported as an error and not applied.
       g.new_gears = {-3.1f, 0, 3.3f, 2.1f, 1.5f, 1.15f, 0.9f, 0.7f};
       g.new_final_drive = 4.4f;
       g.new_shift_time = 0.2f;
     }},
    {"engine", "engine",
     [](Object& part, GarageCar&) {
       auto& e = part.AddComponent<UpgradeEngine>();
       // Same form as in the EngineCurve tests: a factor for the rpm, a factor for the value, and
       // the share of the top rpm in percent.
       e.perfomance_k = {{1, 1, 0}, {1, 1.2f, 50}, {1, 1.1f, 100}};
       e.new_volume = true;
       e.engine_v = 2.2f;
     }},
    {"cams", "engine",
     [](Object& part, GarageCar&) {
       part.AddComponent<NewPerfomance>().perfomance = {{1000, 120}, {4000, 190}, {7200, 150}};
     }},
    {"turbo", "turbo",
     [](Object& part, GarageCar& car) {
       car.drivetrain->turbo_spool_speed = 2;  // removal gives the stock spool speed (Turbo test below)
       auto& t = part.AddComponent<UpgradeTurbo>();
       t.maxPressure = 0.8f;
       t.engine_capacity_for_3000rpm_start = 1.8f;
       t.custom_graph = true;
       *t.RPM_Pressure = {{2000, 0.2f}, {4000, 0.8f}};
       t.spool_speed = 5;
       t.turbo_loss = 0.1f;
       t.turbo_sound_k = 1.7f;
     }},
    {"ecu", "ecu",
     [](Object& part, GarageCar& car) {
       // A boost above zero gives the factor something to act on; zero times 1.3 would still be
       // zero.
       car.drivetrain->turboPressureMax = 0.6f;
       auto& e = part.AddComponent<UpgradeECU>();
       e.boost_factor = 1.3f;
       e.new_velo_limit_kmh = 240;
       e.default_limit_kmh = 0;
     }},
    {"nozzles", "nozzles",
     [](Object& part, GarageCar&) {
       auto& n = part.AddComponent<UpgradeNozzles>();
       n.nozzle_count = 4;
       n.nozzle_perfomance = 440;
     }},
    {"flywheel", "flywheel",
     [](Object& part, GarageCar&) { part.AddComponent<UpgradeLPack>().k_engine_enercia = 0.7f; }},
    {"wing", "aero",
     [](Object& part, GarageCar&) {
       auto& a = part.AddComponent<UpgradeAero>();
       a.cx_k = 0.9f;
       a.area_k = 1.1f;
     }},
    {"seats", "weight", [](Object& part, GarageCar&) { part.AddComponent<UpgradeWeight>().weight_minus = 35; }},
    {"coilovers", "suspension", Suspension},
    {"exhaust", "muffler",
     [](Object& part, GarageCar& car) {
       auto& m = part.AddComponent<UpgradeMuffler>();
       Object& source = car.world.CreateObject("exhaust_sound", &part.transform());
       source.AddComponent<platform::AudioSource>();
       m.sound = source;
       m.sound_volume = 0.8f;
     }},
    {"xenon", "xenon",
     [](Object& part, GarageCar&) {
       auto& x = part.AddComponent<UpgradeXenon>();
       x.XenonColor = {0.8f, 0.9f, 1, 1};
       x.XenonBrightness = 3.5f;
     }},
    {"boost_gauge", "boost_gauge",
     [](Object& part, GarageCar& car) {
       auto& b = part.AddComponent<UpgradeBoostGauge>();
       b.boost_arrow = car.world.CreateObject("boost_arrow", &part.transform());
       b.start_angle_boost_arrow = -40;
       b.boost_arrow_factor = 90;
     }},
    {"tacho", "tacho",
     [](Object& part, GarageCar& car) {
       auto& t = part.AddComponent<UpgradeTacho>();
       t.tacho_needle = car.world.CreateObject("needle2", &part.transform());
       t.RPMFactor = 2.5f;
       t.tacho_needle_start_angle = -120;
     }},
    {"dash", "dash",
     [](Object& part, GarageCar& car) {
       auto& d = part.AddComponent<SwitchDash>();
       d.db = car.dash;
       d.new_RPMfactor = 3;
       d.new_speedoFactor = 0.8f;
       d.new_speedoAngle = -30;
       d.new_tachoAngle = -25;
       d.new_tacho_arrow = car.world.CreateObject("tacho_arrow", &part.transform());
     }},
    {"snorkel", "snorkel", [](Object& part, GarageCar&) { part.AddComponent<UpgradeSnorkel>(); }},
};

class EachPart : public testing::TestWithParam<PartCase> {};

TEST_P(EachPart, ChangesTheCarAndItsRemovalLeavesItAsBefore) {
  Fixture f;
  Object& part = f.car.AddPart(GetParam().name);
  GetParam().build(part, f.car);
  // Read after build, because some rows set values on the car themselves, as turbo does with the
  // spool speed.
  const std::vector<float> before = CarState(f.car);

  f.effects.Install(part, GetParam().kind);
  // Without this check a part that does nothing would pass, since the comparison after Revert
  // would hold trivially.
  EXPECT_THAT(CarState(f.car), testing::Not(Pointwise(FloatEq(), before)));
  f.effects.Revert(part, GetParam().kind);
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), before));
}

// The row's name becomes the end of the test's name, for example
// Parts/EachPart.ChangesTheCarAndItsRemovalLeavesItAsBefore/gears.
INSTANTIATE_TEST_SUITE_P(Parts, EachPart, testing::ValuesIn(kParts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarEffects, PartsComeOffInReverseOrderLeavingTheCarAsBefore) {
  Fixture f;
  std::vector<std::pair<Object*, const char*>> fitted;
  for (const PartCase& c : kParts) {
    Object& part = f.car.AddPart(c.name);
    c.build(part, f.car);
    fitted.emplace_back(&part, c.kind);
  }
  // Removing a turbo leaves no boost and the stock spool speed, so the car starts without either here.
  f.car.drivetrain->turboPressureMax = 0;
  f.car.drivetrain->turbo_spool_speed = 2;
  // Read after all the builds and the two assignments above: the ecu row sets a boost of 0.6 while
  // it builds, and the turbo's removal would not bring that back.
  const std::vector<float> before = CarState(f.car);
  for (auto [part, kind] : fitted) f.effects.Install(*part, kind);
  // Going backwards, each removal meets the car as its own install left it. This matters where
  // rows act on the same values; the table has three gearbox rows and two engine rows.
  for (auto it = fitted.rbegin(); it != fitted.rend(); ++it) f.effects.Revert(*it->first, it->second);
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), before));
}

TEST(EngineCurve, BreakpointsScaleEachPointByItsShareOfTheTopRpm) {
  const std::vector<glm::vec3> breakpoints{{1, 1, 0}, {1, 1.2f, 50}, {1, 1.1f, 100}};
  std::vector<glm::vec2> curve{{1500, 100}, {3000, 100}, {6000, 100}};  // 25 %, 50 %, 100 %
  ScaleEngineCurve(curve, breakpoints, true);
  // 1500 is 25 % of the top 6000, half of the way from the breakpoint at 0 to the one at 50, so
  // the factor is 1.1 and 100 becomes 110.
  EXPECT_FLOAT_EQ(curve[0].y, 110);  // halfway between 1 and 1.2
  // This point borders on both ranges. If each of them scaled it, 100 would become 144.
  EXPECT_FLOAT_EQ(curve[1].y, 120);  // on the inner breakpoint: its factor once
  EXPECT_FLOAT_EQ(curve[2].y, 110);
  // With false the same factors are divided out. The rpm factors are 1 here, so each point keeps
  // its share of the top rpm and meets the same factor on the way back.
  ScaleEngineCurve(curve, breakpoints, false);
  EXPECT_THAT(curve, testing::ElementsAre(glm::vec2(1500, 100), glm::vec2(3000, 100), glm::vec2(6000, 100)));
}

TEST(EngineCurve, PointsOutsideTheBreakpointsKeepTheirValues) {
  std::vector<glm::vec2> curve{{1000, 90}, {5000, 140}, {8000, 120}};
  // The breakpoints cover 40 % to 80 % of the top 8000. Only the point at 5000 lies inside: its
  // rpm becomes 5000 × 1.1 = 5500 and its value 140 × 1.5 = 210.
  ScaleEngineCurve(curve, std::vector<glm::vec3>{{1.1f, 1.5f, 40}, {1.1f, 1.5f, 80}}, true);
  EXPECT_EQ(curve[0], glm::vec2(1000, 90));   // 12.5 %
  EXPECT_EQ(curve[1], glm::vec2(5500, 210));  // 62.5 %
  EXPECT_EQ(curve[2], glm::vec2(8000, 120));  // 100 %
}

TEST(Suspension, MovesEachWheelAndItsRemovalGivesEachAxleAndWheelItsOwnValues) {
  Fixture f;
  Object& part = f.car.AddPart("coilovers");
  Suspension(part, f.car);
  // A copy, so it still holds the axle's own values after the install. The wheels below are
  // references, so reading them gives their current state.
  const Axle rear = f.car.axles->rearAxle;
  Wheel& frontRight = *f.car.axles->frontAxle.rightWheel;
  Wheel& rearLeft = *f.car.axles->rearAxle.leftWheel;
  const glm::vec3 fr = frontRight.transform().localPosition();
  const glm::vec3 rl = rearLeft.transform().localPosition();

  f.effects.InstallSuspension(part, true);
  EXPECT_FLOAT_EQ(f.car.axles->rearAxle.suspensionRate, 45000);
  EXPECT_FLOAT_EQ(rearLeft.suspensionTravel, 0.12f);
  const glm::vec3 fr2 = frontRight.transform().localPosition();
  const glm::vec3 rl2 = rearLeft.transform().localPosition();
  // In the wheel's own axes: inward by dx, up by the height change less the axle's own delta.
  const auto own = [](const Wheel& w, glm::vec3 v) { return w.transform().localRotation() * v; };
  // The front right wheel moves by -0.02 sideways and 0.025 up, the rear left by +0.01 and 0.023.
  // The sideways signs differ because inward points the opposite way on the two sides.
  EXPECT_THAT(fr2 - fr, NearVec(own(frontRight, {-0.02f, 0.03f - 0.005f, 0})));
  EXPECT_THAT(rl2 - rl, NearVec(own(rearLeft, {0.01f, 0.03f - 0.007f, 0})));
  // The sign depends on the side: the right wheel takes the part's razval of -2.5 as it is, the
  // left wheel takes it negated.
  EXPECT_FLOAT_EQ(frontRight.razval, -2.5f);
  EXPECT_FLOAT_EQ(rearLeft.razval, 2.5f);
  EXPECT_FLOAT_EQ(rearLeft.down, 0.04f);

  f.effects.InstallSuspension(part, false);
  EXPECT_THAT(frontRight.transform().localPosition(), NearVec(fr));
  EXPECT_THAT(rearLeft.transform().localPosition(), NearVec(rl));
  EXPECT_FLOAT_EQ(f.car.axles->rearAxle.suspensionRate, rear.suspensionRate);
  EXPECT_FLOAT_EQ(f.car.axles->rearAxle.suspensionTravel, rear.suspensionTravel);
  EXPECT_FLOAT_EQ(f.car.axles->rearAxle.bumpRate, rear.bumpRate);
  EXPECT_FLOAT_EQ(rearLeft.suspensionTravel, rear.suspensionTravel);
  // The car's own values are mirrored between the sides in the same way, 1.5 on the right and -1.5
  // on the left.
  EXPECT_FLOAT_EQ(frontRight.razval, 1.5f);
  EXPECT_FLOAT_EQ(rearLeft.razval, -1.5f);
  EXPECT_FLOAT_EQ(rearLeft.down, 0.01f);
}

TEST(Gearbox, AShorterGearListIsAContentErrorAndLeavesTheGearsAlone) {
  Fixture f;
  Object& part = f.car.AddPart("gears");
  auto& g = part.AddComponent<UpgradeGearbox>();
  g.new_gears = {-3, 0, 3, 2};
  g.new_final_drive = 3;
  const std::vector<float> before = CarState(f.car);
  f.effects.Install(part, "gearbox");
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), before));
  // The refused install left nothing to undo, so the removal must not change the car either.
  f.effects.Revert(part, "gearbox");
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), before));
}

// A shortgear without a gear set still changes the car, as its row in kParts shows. With a set,
// the final drive has to be exactly the set's 4.1, so a further factor on top would fail here.
TEST(Gearbox, AShortGearWithAGearSetTakesTheGearSetOnceAndNoFinalDriveFactor) {
  Fixture f;
  Object& part = f.car.AddPart("shortgear");
  auto& g = part.AddComponent<UpgradeGearbox>();
  // Sized from the car, so the list is not refused for being too short.
  g.new_gears.assign(f.car.drivetrain->gearRatios.size(), 2);
  g.new_final_drive = 4.1f;
  g.new_shift_time = 0.3f;
  f.effects.Install(part, "gearbox");
  EXPECT_FLOAT_EQ(f.car.drivetrain->finalDriveRatio, 4.1f);
  EXPECT_FLOAT_EQ(f.car.drivetrain->shiftTime, 0.3f);
}

// A car with a turbo and an engine control that are filled in but not yet fitted. The effects
// learn which parts are on the car through isInstalled, which looks in the fitted set.
struct TurboCar : Fixture {
  TurboCar() {
    auto& t = turbo.AddComponent<UpgradeTurbo>();
    t.maxPressure = 0.9f;
    t.custom_graph = true;
    *t.RPM_Pressure = {{2500, 0.4f}, {5000, 0.9f}};
    ecu.AddComponent<UpgradeECU>().boost_k = 1.25f;
    ecu.GetComponent<UpgradeECU>()->turbo_graph_update = true;
    // The callback keeps a pointer to this object, so a TurboCar must not be copied or moved: the
    // effects would go on asking the old object's set.
    effects.isInstalled = [this](const Object& part) { return fitted.contains(&part); };
  }
  // The part enters the set only after Install returns, so isInstalled still answers false for it
  // while its own install runs.
  void Fit(Object& part, const char* kind) {
    effects.Install(part, kind);
    fitted.insert(&part);
  }
  // Member initialisers run before the constructor's body, which is why the body can already add
  // components to these two parts.
  Object& turbo = car.AddPart("turbo");
  Object& ecu = car.AddPart("ecu");
  std::set<const Object*> fitted;
};

TEST(EngineControl, RaisesTheFittedTurbosCurvesAndItsRemovalDividesExactlyThose) {
  TurboCar f;

  // The turbo goes first, so that it counts as fitted when the engine control is installed and its
  // curve can be raised.
  f.Fit(f.turbo, "turbo");
  f.Fit(f.ecu, "ecu");
  const auto& curve = *f.turbo.GetComponent<UpgradeTurbo>()->RPM_Pressure;
  // 0.9 × 1.25 = 1.125 at the curve's upper point, while the drivetrain's maximum pressure checked
  // below stays at 0.9.
  EXPECT_FLOAT_EQ(curve[1].y, 0.9f * 1.25f);
  EXPECT_EQ(f.car.drivetrain->custom_turbo.get(), &curve);  // the drivetrain reads the raised curve
  EXPECT_FLOAT_EQ(f.car.drivetrain->turboPressureMax, 0.9f);

  // A second turbo fitted after the engine control was not raised, so its removal leaves it alone.
  Object& other = f.car.AddPart("turbo2");
  auto& second = other.AddComponent<UpgradeTurbo>();
  *second.RPM_Pressure = {{3000, 1.0f}};
  // Entered by hand without Install, so it counts as fitted although its curve was not raised. If
  // the removal divided the curves of all fitted turbos, its 1.0 would become 0.8.
  f.fitted.insert(&other);
  f.effects.Revert(f.ecu, "ecu");
  EXPECT_FLOAT_EQ(curve[1].y, 0.9f);
  EXPECT_FLOAT_EQ((*second.RPM_Pressure)[0].y, 1.0f);
}

TEST(Turbo, ItsRemovalLeavesNoBoostAndTheStockSpoolSpeed) {
  TurboCar f;
  f.Fit(f.turbo, "turbo");
  f.effects.Revert(f.turbo, "turbo");
  EXPECT_EQ(f.car.drivetrain->turboPressureMax, 0);
  // The drivetrain pointed at the curve inside the part, so the removal has to let go of it.
  EXPECT_EQ(f.car.drivetrain->custom_turbo, nullptr);
  EXPECT_EQ(f.car.drivetrain->turbo_spool_speed, 2);  // the car's own was 3
}

TEST(LookParts, SwapMaterialsAndShowOrHideObjects) {
  Fixture f;
  Object& part = f.car.AddPart("hood");
  Object& panel = f.car.world.CreateObject("hood_panel", &f.car.car->transform());
  auto& renderer = panel.AddComponent<platform::MeshRenderer>();
  auto shader = platform::Shader::FromSource("panel", "");
  auto stock = std::make_shared<platform::Material>(shader);
  auto carbon = std::make_shared<platform::Material>(shader);
  auto& m = part.AddComponent<UpgradeMaterial>();
  m.parts = {renderer};
  m.mtlInstalled = carbon;
  // The renderer is not given this material beforehand, so finding it there after the removal
  // shows that it comes from mtlDefault and not from a remembered earlier material.
  m.mtlDefault = stock;
  Object& scoop = f.car.world.CreateObject("scoop", &f.car.car->transform());
  scoop.SetActive(false);
  auto& v = part.AddComponent<UpgradeVisibleParts>();
  // The null entry stands for an empty place in the list, which the effects have to skip.
  v.visibleParts = {scoop, nullptr};
  v.hiddenParts = {panel};

  f.effects.Install(part, "hood");
  EXPECT_EQ(renderer.sharedMaterial(), carbon);
  EXPECT_TRUE(scoop.activeSelf());
  EXPECT_FALSE(panel.activeSelf());
  f.effects.Revert(part, "hood");
  EXPECT_EQ(renderer.sharedMaterial(), stock);
  EXPECT_FALSE(scoop.activeSelf());
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
