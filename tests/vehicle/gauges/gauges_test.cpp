// The cabin instruments on a small cabin: needles for known engine speed, road speed and boost, the digital
// speed in both units, the gear label, the lit segments of the rings and the bar, and the information screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/game/game_scope.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/gauges/dashboar_animation.h"
#include "vehicle/gauges/kor_dashboard.h"
#include "vehicle/gauges/sky_info_screen.h"

namespace vehicle_test {
namespace {

using namespace talvyn;
using platform::Object;

constexpr float kFrame = 1.0f / 60;  // s, shorter than a physics step

// A car root with a drivetrain whose readings the test sets (it does not run), and a dashboard on a child.
struct Cabin {
  Cabin() {
    dt = &car.AddComponent<Drivetrain>();
    dt->SetEnabled(false);
    dash = &dashObject.AddComponent<DashBoard>();
    dash->tachoMeterNeedleOnBoard = &Needle("Tacho");
    dash->tachoMeterNeedleOnBoard2 = &Needle("Tacho2").transform();
    dash->speedoMeterNeedleOnBoard = &Needle("Speedo");
    dash->boost_gauge_arrow = &Needle("Boost").transform();
    dash->digitalSpeedoOnBoard = &Text("Speed");
    dash->digitalGearOnBoard = &Text("Gear");
  }

  // A needle tilted on its mount, as cabin needles are; only its z angle may change.
  Object& Needle(const char* name) {
    Object& needle = world.CreateObject(name, &dashObject.transform());
    needle.transform().SetLocalEulerAngles({10, 20, 0});
    return needle;
  }
  Object& Text(const char* name) {
    Object& text = world.CreateObject(name, &dashObject.transform());
    text.AddComponent<platform::TextMesh>();
    return text;
  }
  static std::string TextOf(const platform::Handle<Object>& object) {
    return object->GetComponent<platform::TextMesh>()->text();
  }
  static float ZAngle(const platform::Handle<Object>& needle) { return needle->transform().localEulerAngles().z; }

  void Frame() { world.RunFrame(kFrame); }

  platform::World world;
  GameScope scope{world};
  Object& car = world.CreateObject("Car");
  Object& dashObject = world.CreateObject("Dash", &car.transform());
  Drivetrain* dt = nullptr;
  DashBoard* dash = nullptr;
};

TEST(DashBoard, NeedlesTurnAboutTheirOwnZByEngineSpeedRoadSpeedAndBoost) {
  Cabin cabin;
  DashBoard& dash = *cabin.dash;
  dash.tachoMeterNeedleAngle = 10;
  dash.RPMFactor = 0.25f;  // degrees per 10 rpm
  dash.tachoMeterNeedleAngle2 = 30;
  dash.RPMFactor2 = -1;  // as some templates have it: the second needle stands still
  dash.speedoMeterNeedleAngle = 5;
  dash.speedoMeterFactor = 0.2f;  // below the least factor
  dash.boost_gauge_arrow_start = 40;
  dash.boost_gauge_factor = 100;
  cabin.dt->rpm = 3000;
  cabin.dt->velo = -20;  // m/s, backwards: the needle shows the magnitude
  cabin.dt->boost = 0.8f;
  cabin.Frame();

  EXPECT_FLOAT_EQ(dash.actualtachoMeterNeedleAngle, 85);
  EXPECT_FLOAT_EQ(dash.RPMFactor2, 0);
  EXPECT_FLOAT_EQ(dash.actualtachoMeterNeedleAngle2, 30);
  EXPECT_FLOAT_EQ(dash.speedoMeterFactor, 0.5f);
  EXPECT_FLOAT_EQ(dash.speedoMeterVelo, 72);
  EXPECT_FLOAT_EQ(dash.actualspeedoMeterNeedleAngle, 5 + 72 * 0.5f);
  EXPECT_FLOAT_EQ(dash.boost_gauge_arrow_actual, 120);
  const glm::vec3 tacho = dash.tachoMeterNeedleOnBoard->transform().localEulerAngles();
  EXPECT_NEAR(tacho.x, 10, 1e-3f);
  EXPECT_NEAR(tacho.y, 20, 1e-3f);
  EXPECT_NEAR(tacho.z, 85, 1e-3f);
  EXPECT_NEAR(dash.tachoMeterNeedleOnBoard2->localEulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(Cabin::ZAngle(dash.speedoMeterNeedleOnBoard), 41, 1e-3f);
  EXPECT_NEAR(dash.boost_gauge_arrow->localEulerAngles().z, 120, 1e-3f);

  // The stops: the tachometer needle goes no further than its stop, the speedometer shows no more than its
  // top speed, and the digital speed is never capped.
  dash.use_tacho_arrow_limit = true;
  dash.tachometer_arrow_speed_limit = 60;
  dash.use_speed_arrow_limit = true;
  dash.speedometer_arrow_speed_limit = 50;  // km/h
  cabin.Frame();
  EXPECT_FLOAT_EQ(dash.actualtachoMeterNeedleAngle, 60);
  EXPECT_FLOAT_EQ(dash.speedoMeterVelo, 50);
  EXPECT_EQ(Cabin::TextOf(dash.digitalSpeedoOnBoard), "72");

  // An engine speed that is not a number parks both tachometer needles at 0.
  cabin.dt->rpm = std::numeric_limits<float>::quiet_NaN();
  cabin.Frame();
  EXPECT_EQ(dash.actualtachoMeterNeedleAngle, 0);
  EXPECT_EQ(dash.actualtachoMeterNeedleAngle2, 0);
  EXPECT_NEAR(dash.tachoMeterNeedleOnBoard2->localEulerAngles().z, 0, 1e-3f);
}

TEST(DashBoard, TheTwoStepSpeedometerIsContinuousWhereItsSecondStepBegins) {
  Cabin cabin;
  DashBoard& dash = *cabin.dash;
  dash.speedoMeterNeedleAngle = -10;
  dash.use_double_section_speedometer = true;
  dash.second_section_speed_start = 100;  // km/h
  dash.speedoMeterFactor_first_section = 1.2f;
  dash.speedoMeterFactor = 0.6f;
  struct Case {
    float kmh, angle;
  };
  for (Case c : {Case{50, -10 + 60}, Case{99.9f, -10 + 119.88f}, Case{100, -10 + 120}, Case{150, -10 + 120 + 30}}) {
    SCOPED_TRACE(c.kmh);
    cabin.dt->velo = c.kmh / 3.6f;
    cabin.Frame();
    EXPECT_NEAR(dash.actualspeedoMeterNeedleAngle, c.angle, 1e-3f);
  }
}

TEST(DashBoard, TheDigitalSpeedIsInItsUnitFromItsSourceRoundedHalfToEven) {
  Cabin cabin;
  DashBoard& dash = *cabin.dash;
  struct Case {
    DashBoard::Unit unit;
    DashBoard::SpeedoMeterType source;
    float body, wheels;  // m/s
    const char* shown;
  };
  for (Case c : {Case{DashBoard::Unit::Mph, DashBoard::SpeedoMeterType::RigidBody, 10, 0, "22"},
                 Case{DashBoard::Unit::Kmh, DashBoard::SpeedoMeterType::RigidBody, 10, 0, "36"},
                 Case{DashBoard::Unit::Kmh, DashBoard::SpeedoMeterType::Wheel, 10, -15, "54"},
                 // 2.5 and 3.5 km/h: halves go to the even neighbour.
                 Case{DashBoard::Unit::Kmh, DashBoard::SpeedoMeterType::RigidBody, 2.5f / 3.6f, 0, "2"},
                 Case{DashBoard::Unit::Kmh, DashBoard::SpeedoMeterType::RigidBody, 3.5f / 3.6f, 0, "4"}}) {
    SCOPED_TRACE(c.shown);
    dash.digitalSpeedoUnit = c.unit;
    dash.speedoMeterType = c.source;
    cabin.dt->velo = c.body;
    cabin.dt->wheelTireVelo = c.wheels;
    cabin.Frame();
    EXPECT_EQ(Cabin::TextOf(dash.digitalSpeedoOnBoard), c.shown);
  }
}

TEST(DashBoard, TheGearReadsReverseNeutralOrTheForwardGearAfterThePrefix) {
  Cabin cabin;
  struct Case {
    const char* prefix;
    int gear;
    const char* shown;
  };
  for (Case c : {Case{"", 0, "R"}, Case{"", 1, "H"}, Case{"", 2, "1"}, Case{"D", 6, "D5"}, Case{"", 7, "6"}}) {
    SCOPED_TRACE(c.shown);
    cabin.dash->GearBoxPrefix = c.prefix;
    cabin.dt->gear = c.gear;  // the neutral gear is 1
    cabin.Frame();
    EXPECT_EQ(Cabin::TextOf(cabin.dash->digitalGearOnBoard), c.shown);
  }
}

TEST(DashBoard, SwappedNeedlesAreTurnedFromTheNextFrameOn) {
  Cabin cabin;
  cabin.dash->RPMFactor = 0.1f;
  cabin.dt->rpm = 2000;
  cabin.Frame();
  // A replacement dashboard brings its own needle.
  Object& fitted = cabin.Needle("FittedTacho");
  const platform::Handle<Object> old = cabin.dash->tachoMeterNeedleOnBoard;
  cabin.dash->tachoMeterNeedleOnBoard = &fitted;
  cabin.dt->rpm = 4000;
  cabin.Frame();
  EXPECT_NEAR(Cabin::ZAngle(&fitted), 40, 1e-3f);
  EXPECT_NEAR(Cabin::ZAngle(old), 20, 1e-3f);
}

// Four unlit and four lit segments for each ring.
struct Rings : Cabin {
  Rings() {
    animation = &dashObject.AddComponent<DashboarAnimation>();
    animation->db = dash;
    for (int i = 0; i < 4; ++i) {
      animation->tacho_defaultSectors.emplace_back(&world.CreateObject("tacho_off"));
      animation->tacho_activeSectors.emplace_back(&world.CreateObject("tacho_on"));
      animation->speedo_defaultSectors.emplace_back(&world.CreateObject("speedo_off"));
      animation->speedo_activeSectors.emplace_back(&world.CreateObject("speedo_on"));
    }
    animation->tacho_angle_range = 100;
    animation->speedo_angle_range = 100;
  }
  // Which segments are lit, as a string of 1 and 0; each lit one must hide its unlit twin.
  static std::string Lit(const std::vector<platform::Handle<Object>>& off,
                         const std::vector<platform::Handle<Object>>& on) {
    std::string lit;
    for (std::size_t i = 0; i < on.size(); ++i) {
      EXPECT_NE(on[i]->activeSelf(), off[i]->activeSelf());
      lit += on[i]->activeSelf() ? '1' : '0';
    }
    return lit;
  }
  DashboarAnimation* animation = nullptr;
};

TEST(DashboarAnimation, SegmentsLightAsTheNeedlesTravelAcrossTheirRange) {
  Rings rings;
  rings.dash->tachoMeterNeedleAngle = 30;
  rings.dash->RPMFactor = 0.25f;
  rings.dash->speedoMeterNeedleAngle = 10;
  rings.dash->speedoMeterFactor = 1;
  struct Case {
    float rpm, kmh;
    const char* tacho;
    const char* speedo;
  };
  // The tachometer's segment i lights at (i + 1) quarters of its range; the speedometer's at i quarters, its
  // first one from 20 degrees past the needle's base.
  for (Case c : {Case{0, 0, "0000", "0000"}, Case{960, 19.5f, "0000", "0000"}, Case{1000, 20.5f, "1000", "1000"},
                 Case{2000, 70.5f, "1100", "1110"}, Case{4000, 120.5f, "1111", "1111"}}) {
    SCOPED_TRACE(c.rpm);
    rings.dt->rpm = c.rpm;
    rings.dt->velo = c.kmh / 3.6f;
    rings.Frame();
    EXPECT_EQ(Rings::Lit(rings.animation->tacho_defaultSectors, rings.animation->tacho_activeSectors), c.tacho);
    EXPECT_EQ(Rings::Lit(rings.animation->speedo_defaultSectors, rings.animation->speedo_activeSectors), c.speedo);
  }
}

TEST(KorDashboard, SegmentsMarkerAndTextsFollowTheEngineSpeed) {
  Cabin cabin;
  Object& panel = cabin.world.CreateObject("Kor", &cabin.car.transform());
  auto& kor = panel.AddComponent<KorDashboard>();
  kor.dt = cabin.dt;
  for (int i = 0; i < 10; ++i) kor.tacho.emplace_back(&cabin.world.CreateObject("segment", &panel.transform()));
  Object& marker = cabin.world.CreateObject("marker", &panel.transform());
  Object& x0 = cabin.world.CreateObject("x0", &panel.transform());
  Object& x1 = cabin.world.CreateObject("x1", &panel.transform());
  x1.transform().SetLocalPosition({10, 0, 0});
  x1.transform().SetLocalScale({3, 3, 3});
  kor.tacho_scale = &marker.transform();
  kor.tacho_scale_x0 = &x0.transform();
  kor.tacho_scale_x1 = &x1.transform();
  kor.min1 = 1000, kor.max1 = 8000;
  kor.min2 = 0, kor.max2 = 9000;
  kor.textMeshBoost = &cabin.Text("Boost text");
  kor.textMeshRPM = &cabin.Text("Rpm text");
  const auto segmentsOn = [&] {
    std::string on;
    for (const auto& segment : kor.tacho) on += segment->activeSelf() ? '1' : '0';
    return on;
  };

  cabin.dt->rpm = 4500;
  cabin.dt->boost = 1.236f;
  cabin.Frame();
  EXPECT_EQ(segmentsOn(), "1111100000");  // lerp1 = 0.5: segments 0 to 4, i / 10 < 0.5
  EXPECT_NEAR(marker.transform().localPosition().x, 5, 1e-3f);
  EXPECT_NEAR(marker.transform().localScale().x, 2, 1e-3f);
  EXPECT_EQ(Cabin::TextOf(kor.textMeshBoost), "1.24");
  EXPECT_EQ(Cabin::TextOf(kor.textMeshRPM), "4500");

  // Past the marker's range it stays at the far pose; below the segments' range every segment is off.
  cabin.dt->rpm = 12000;
  cabin.Frame();
  EXPECT_NEAR(marker.transform().localPosition().x, 10, 1e-3f);
  EXPECT_EQ(segmentsOn(), "1111111111");
  cabin.dt->rpm = 500.5f;
  cabin.Frame();
  EXPECT_EQ(segmentsOn(), "0000000000");
  EXPECT_EQ(Cabin::TextOf(kor.textMeshRPM), "500");  // halves to even
  cabin.dt->rpm = 501.5f;
  cabin.Frame();
  EXPECT_EQ(Cabin::TextOf(kor.textMeshRPM), "502");
}

TEST(SkyInfoScreen, GaugesFillTheirBarsAndTurnRedPastTheirBorders) {
  Cabin cabin;
  Object& screen = cabin.world.CreateObject("Screen", &cabin.car.transform());
  screen.SetActive(false);
  auto& info = screen.AddComponent<SkyInfoScreen>();
  std::shared_ptr<platform::Material>* materials[] = {&info.g1, &info.g2, &info.g3, &info.g4,
                                                      &info.g5, &info.g6, &info.g7};
  platform::Handle<Object>* texts[] = {&info.t1, &info.t2, &info.t3, &info.t4, &info.t5, &info.t6, &info.t7};
  const auto shader = platform::Shader::FromSource("gauge", "");
  for (auto* material : materials) *material = std::make_shared<platform::Material>(shader);
  for (auto* text : texts) *text = &cabin.Text("gauge text");
  auto* controller = &cabin.car.AddComponent<AxisCarController>();  // its throttle set by the test
  controller->SetEnabled(false);
  screen.SetActive(true);  // finds the car's drivetrain and controller as it is enabled

  cabin.dt->actual_boost = 1.5f;
  cabin.Frame();
  EXPECT_NEAR(info.g1->GetFloat("_Value"), (1.5f + 1.2f) / 3.2f, 1e-5f);
  EXPECT_EQ(info.g1->GetColor("_Color"), info.red);
  EXPECT_EQ(Cabin::TextOf(info.t1), "1.50");
  // No throttle: the throttle gauges sit at their floors.
  EXPECT_EQ(Cabin::TextOf(info.t2), "0.02");
  EXPECT_EQ(Cabin::TextOf(info.t3), "2.00");
  // The fixed gauges: 80 of −30..120, 600 of 0..1200.
  EXPECT_NEAR(info.g4->GetFloat("_Value"), 110.0f / 150, 1e-5f);
  EXPECT_EQ(info.g4->GetColor("_Color"), info.green);
  EXPECT_EQ(Cabin::TextOf(info.t6), "600.00");

  // At full throttle the throttle gauges are full, and the percentage one is still not red (its border lies
  // past its top); a boost at the border is not past it.
  controller->throttle = 1;
  cabin.dt->actual_boost = 1;
  cabin.Frame();
  EXPECT_EQ(info.g1->GetColor("_Color"), info.green);
  EXPECT_FLOAT_EQ(info.g2->GetFloat("_Value"), 1);
  EXPECT_EQ(info.g2->GetColor("_Color"), info.green);
  EXPECT_FLOAT_EQ(info.g3->GetFloat("_Value"), 1);
  EXPECT_EQ(info.g3->GetColor("_Color"), info.green);
  EXPECT_EQ(Cabin::TextOf(info.t3), "100.00");
}

}  // namespace
}  // namespace vehicle_test
