// The dynamometer on a small stand: the test car of the garage's tests, four roller units, a screen with its
// labels, the two camera poses and a fader. Each test loads the stand as the scene "dynamometer".

#include "garage/dyno/dynamometer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/garage_car.h"
#include "core/ui/fader_ui.h"
#include "garage/dyno/exit_dyno_click.h"
#include "garage/dyno/kor_wheel_sensor.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {
namespace {

using platform::Object;

constexpr float kFrame = 1.0f / 60;  // s
// In the order of the units: Build gives "WheelSensor1" the first name and "WheelSensor4" the
// last.
const char* const kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
// Unlike both curve colours, pure green and pure red, so counting exact matches can't take
// background for a curve.
const platform::Color32 kBackground{10, 20, 40, 255};

// What varies between the stands. It is built into the car's template, so a test needs a new stand
// for each variant.
struct StandSetUp {
  Transmissions drive = Transmissions::RWD;
  bool electric = false;
};

// A world with the stand loaded and its car in place, one frame in. The scene's builder captures
// this object, so it must stay where it was constructed for as long as the world may load the
// scene.
class DynoStand {
 public:
  explicit DynoStand(StandSetUp set_up = {}) {
    platform::World& world = car.world;
    // The helper's own car goes, because the stand's car comes from the template named in the
    // "CarName" setting.
    world.DestroyImmediate(*car.car);
    const auto* base = world.resources().FindTemplate("Cars/testcar");
    // The base builder is copied into the lambda, so the new template doesn't depend on a pointer
    // into the store that it is being added to.
    world.resources().AddTemplate("Cars/dynocar", [build = *base, set_up](Object& root) {
      build(root);
      auto* dt = root.GetComponent<Drivetrain>();
      dt->transmission = set_up.drive;
      dt->nozzle_limit = 300;  // injectors for 234 hp: no cap on the curve
      dt->nozzle_count = 4;
      if (set_up.electric) {
        dt->electric = true;
        // The electric car has one forward gear, at index 2; index 1 is neutral with a ratio of 0.
        // That is why its run is expected in gear 2.
        dt->gearRatios = {-1, 0, 1};
      }
    });
    world.settings().SetString("CarName", "Cars/dynocar");
    // An empty scene, so that leaving for the garage has somewhere to arrive.
    world.resources().AddScene("garage", [](platform::World&) {});
    world.resources().AddScene(Dynamometer::kSceneName, [this](platform::World& scene) { Build(scene); });
    world.LoadScene(Dynamometer::kSceneName);
    Frame();
    // Belongs to this loading of the scene. After a reload the component must be looked up again.
    dyno = world.Find<Dynamometer>(Dynamometer::kObjectName);
  }

  void Frame() { car.world.RunFrame(kFrame); }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Frame();
  }
  // Stops at the first frame that finds the run finished and returns false if the time runs out
  // first. The default of 15 s leaves room beyond the 10 s that Build gives time_to_rev.
  bool RunToEnd(float seconds = 15) {
    for (float t = 0; t < seconds && !dyno->test_finish; t += kFrame) Frame();
    return dyno->test_finish;
  }
  platform::World& world() { return car.world; }
  Drivetrain& engine() { return *dyno->dt; }
  platform::TextMesh& Label(const std::string& name) {
    auto* label = world().Find<platform::TextMesh>(name);
    // The world's search passes over objects that are switched off, so a hidden label is reached
    // through the screen's children. The name must be one that Build made, as a null result is not
    // handled.
    if (!label) label = screen->transform().Find(name)->object().GetComponent<platform::TextMesh>();
    return *label;
  }
  // Counts exact matches, alpha included. It reads the dynamometer's destTex, so it is for use
  // after a run has drawn its curves.
  int Painted(platform::Color32 colour) const {
    int count = 0;
    for (platform::Color32 pixel : dyno->destTex->pixels()) count += pixel == colour ? 1 : 0;
    return count;
  }

  garage_test::GarageCar car;
  // Build replaces the material, the picture and the screen on each load. They are kept here so
  // that a test can compare what the screen shows with the picture it began with.
  std::shared_ptr<platform::Material> material;
  std::shared_ptr<platform::Texture> picture;
  Object* screen = nullptr;
  Dynamometer* dyno = nullptr;

 private:
  // Runs on every load of the scene, the reload included. The dynamometer is added last, when the
  // camera poses, labels and roller units already exist, and its fields are filled in before the
  // load ends.
  void Build(platform::World& scene) {
    Object& cam = scene.CreateObject("Cam");
    cam.SetTag("MainCamera");
    cam.AddComponent<platform::Camera>();
    cam.AddComponent<CarCamera>();
    scene.CreateObject("CarPos");
    Object& cam1 = scene.CreateObject("cam1");
    cam1.transform().SetPositionAndRotation({-4, 1.5f, 4}, platform::Euler(10, 135, 0));
    Object& cam2 = scene.CreateObject("cam2");
    cam2.transform().SetPositionAndRotation({0, 3, 4}, platform::Euler(0, 0, 0));
    scene.CreateObject(FaderUI::kObjectName).AddComponent<FaderUI>();

    picture = std::make_shared<platform::Texture>(512, 448);
    for (platform::Color32& pixel : picture->pixels()) pixel = kBackground;
    material = std::make_shared<platform::Material>(platform::Shader::FromSource("screen", ""));
    material->SetMainTexture(picture);
    screen = &scene.CreateObject("Screen");
    auto label = [&](const std::string& name) {
      scene.CreateObject(name, &screen->transform()).AddComponent<platform::TextMesh>();
    };
    // Eight marks for each of torque and power, and eleven for rpm. These counts fix how many
    // steps the graph's scales can show.
    for (int n = 1; n <= 8; ++n) {
      label("label_NM" + std::to_string(n));
      label("label_PS" + std::to_string(n));
    }
    for (int n = 1; n <= 11; ++n) label("label_rpm" + std::to_string(n));
    label("Power_caption");
    label("Torque_caption");

    for (int k = 0; k < 4; ++k) {
      Object& unit = scene.CreateObject("WheelSensor" + std::to_string(k + 1));
      auto& sensor = unit.AddComponent<KorWheelSensor>();
      sensor.WheelName = kWheels[k];
      sensor.support = scene.CreateObject("Support" + std::to_string(k + 1), &unit.transform());
      sensor.drum = scene.CreateObject("Drum", &unit.transform()).transform();
    }
    // The camera poses are handed over as transforms, and the material is the one held by the
    // stand, so a test sees any change of texture through it.
    auto& dynamometer = scene.CreateObject(Dynamometer::kObjectName).AddComponent<Dynamometer>();
    dynamometer.screen_material = material;
    dynamometer.cam1 = cam1.transform();
    dynamometer.cam2 = cam2.transform();
    dynamometer.time_to_rev = 10;
  }
};

// Relies on the search skipping units that are switched off or gone. Wheel names are returned, not
// unit numbers, so the sets can be compared with the driven wheels directly.
std::set<std::string> ActiveUnits(DynoStand& stand) {
  std::set<std::string> active;
  for (int k = 1; k <= 4; ++k) {
    if (auto* unit = stand.world().Find<KorWheelSensor>("WheelSensor" + std::to_string(k)))
      active.insert(unit->WheelName);
  }
  return active;
}

TEST(Dynamometer, OnlyTheDrivenWheelsGetRollerUnits) {
  const std::pair<Transmissions, std::set<std::string>> cases[] = {
      {Transmissions::FWD, {"WheelFL", "WheelFR"}},
      {Transmissions::RWD, {"WheelRL", "WheelRR"}},
      {Transmissions::AWD, {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}},
  };
  for (const auto& [drive, units] : cases) {
    DynoStand stand({.drive = drive});
    EXPECT_EQ(ActiveUnits(stand), units) << static_cast<int>(drive);
  }
}

// All-wheel drive keeps all four units on the stand, so every corner can be checked.
TEST(Dynamometer, AUnitStandsBesideItsHubAndTheWheelMakesWayForTheSupport) {
  DynoStand stand({.drive = Transmissions::AWD});
  for (int k = 0; k < 4; ++k) {
    const auto* unit = stand.world().Find<KorWheelSensor>("WheelSensor" + std::to_string(k + 1));
    ASSERT_TRUE(unit && unit->wheel);
    const platform::Transform& hub = unit->wheel->transform();
    EXPECT_TRUE(unit->wheel->onDyno);
    // The front left wheel's centre stands 0.35 m up; the units stand 0.8 m out from the hubs.
    if (k == 0) {
      EXPECT_NEAR(hub.position().y, 0.35f, 1e-4f);
    }
    // Outward depends on the side: a hub at x = -0.7 would have its unit at -1.5, and one at 0.7
    // at 1.5. The height is the same for every unit and is not taken from the hub.
    const float out = hub.localPosition().x < 0 ? -0.8f : 0.8f;
    EXPECT_NEAR(unit->transform().position().x, hub.position().x + out, 1e-4f) << kWheels[k];
    EXPECT_NEAR(unit->transform().position().y, 0.326f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().z, hub.position().z, 1e-4f);
    for (platform::Transform* part : hub.children()) {
      // Among the hub's children only the unit's support may be active, so the wheel's own parts
      // must be off.
      EXPECT_EQ(part->object().activeSelf(), &part->object() == unit->support.get()) << part->object().name();
    }
    EXPECT_EQ(glm::length(unit->support->transform().localPosition()), 0);
  }
}

// The keys of the results begin with the value of "CarName", here "Cars/dynocar".
TEST(Dynamometer, TheRunHoldsTheGearAndFullThrottleThenStoresThePeaksAndTheCurve) {
  struct Case {
    bool electric;
    int gear;
  };
  for (const Case& c : {Case{false, 4}, Case{true, 2}}) {
    DynoStand stand({.electric = c.electric});
    // Half a second falls within the run, while gear and throttle are still being held. At the end
    // the gear is back at 1 and the engine has left its dyno mode.
    stand.Seconds(0.5f);
    EXPECT_EQ(stand.engine().gear, c.gear) << c.electric;
    EXPECT_EQ(stand.engine().throttle, 1);
    EXPECT_FALSE(stand.dyno->test_finish);
    ASSERT_TRUE(stand.RunToEnd()) << c.electric;
    EXPECT_EQ(stand.engine().gear, 1);
    EXPECT_FALSE(stand.engine().onDyno);
  }
  // The test car's curve: 160 N·m at 5000 rpm, and its most power, 120 hp, towards its top at 6500 rpm.
  DynoStand stand;
  ASSERT_TRUE(stand.RunToEnd());
  const platform::SettingsStore& stored = stand.world().settings();
  EXPECT_NEAR(stored.GetInt("Cars/dynocar_DynoMaxTorque", 0), 160, 1);
  // The rpm is where the rounded peak was first reached: the top of the curve is nearly flat.
  EXPECT_NEAR(stored.GetInt("Cars/dynocar_DynoMaxTorqueRPM", 0), 4950, 100);
  EXPECT_NEAR(stored.GetInt("Cars/dynocar_DynoMaxPower", 0), 120, 1);
  EXPECT_NEAR(stored.GetInt("Cars/dynocar_DynoMaxPowerRPM", 0), 6000, 500);
  // The point at the engine's top. A torque of 130 N·m at 6500 rpm is about 88.5 kW, or 120 metric
  // horsepower, which agrees with the peak power above.
  EXPECT_EQ(stored.GetFloat("Cars/dynocar_dyno3.x", 0), 6500);
  EXPECT_EQ(stored.GetFloat("Cars/dynocar_dyno3.y", 0), 130);
}

TEST(Dynamometer, TheCurvesGoOntoACopyOfTheScreenAndEveryWayOutPutsTheScreensOwnPictureBack) {
  DynoStand stand;
  ASSERT_TRUE(stand.RunToEnd());
  ASSERT_TRUE(stand.dyno->destTex);
  EXPECT_EQ(stand.material->mainTexture(), stand.dyno->destTex);
  EXPECT_GT(stand.Painted({0, 255, 0, 255}), 200);  // torque
  EXPECT_GT(stand.Painted({255, 0, 0, 255}), 200);  // power
  // The curves must go to destTex alone; the picture that the screen started with keeps its
  // background in every pixel.
  for (platform::Color32 pixel : stand.picture->pixels()) ASSERT_EQ(pixel, kBackground);

  Object& button = stand.world().CreateObject("GarageButton");
  button.AddComponent<ExitDynoClick>().levelName = "garage";
  button.GetComponent<ExitDynoClick>()->OnClick();
  // Checked before another frame runs: the click itself puts the picture back, and the change of
  // scene follows within the next half second.
  EXPECT_EQ(stand.material->mainTexture(), stand.picture);
  stand.Seconds(0.5f);
  EXPECT_EQ(stand.world().sceneName(), "garage");

  // A second stand, as the first has left for the garage.
  DynoStand again;
  ASSERT_TRUE(again.RunToEnd());
  again.dyno->Reload();
  // This has to come before the frames that follow, because loading the scene again makes Build
  // replace both the material and the picture.
  EXPECT_EQ(again.material->mainTexture(), again.picture);
  again.Seconds(0.5f);
  // The old pointer belonged to the scene that was left, so the new dynamometer is looked up by
  // name.
  auto* next = again.world().Find<Dynamometer>(Dynamometer::kObjectName);
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->test_finish);  // a new run
}

TEST(Dynamometer, ARunCutShortByTheTimeLimitKeepsWhatItSampled) {
  DynoStand stand;
  stand.dyno->time_to_rev = 1.5f;  // the rollers' load stays as it was
  ASSERT_TRUE(stand.RunToEnd(3));
  // The engine is still short of its top, which shows that the clock ended the run and not the
  // revs.
  EXPECT_LT(stand.engine().rpm, stand.engine().GetMaxRPM());
  // The loop counts the slots that hold a torque and remembers the highest of them. Slots without
  // a sample stay at 0 or below and are passed over.
  int sampled = 0, reached = 0;
  for (std::size_t slot = 0; slot < stand.dyno->nm.size(); ++slot) {
    if (stand.dyno->nm[slot] <= 0) continue;
    ++sampled;
    reached = static_cast<int>(slot);
  }
  EXPECT_GT(sampled, 20);
  EXPECT_LT(reached, 900);
  // The curve stops where the samples stop.
  const int last_column = dyno::kGraphLeft + reached * dyno::kGraphWidth / 1000 + 2;
  for (int x = last_column + 1; x <= dyno::kGraphRight; ++x) {
    for (int y = dyno::kGraphBottom; y <= dyno::kGraphTop; ++y)
      ASSERT_NE(stand.dyno->destTex->GetPixel32(x, y), (platform::Color32{0, 255, 0, 255})) << x << " " << y;
  }
}

TEST(Dynamometer, TheGraphsScalesLabelsAndCaptionsFollowThePeaksInThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char *power, *torque;
  };
  // The language is set after the scene has loaded and before the run ends, so the captions must
  // read it when the results are written.
  for (const Case& c : {Case{"EN", "100 HP at 5000 rpm", "140 NM at 4000 rpm"},
                        Case{"RU", "100 л.с. при 5000 об", "140 НМ при 4000 об"}}) {
    DynoStand stand;
    stand.world().plainSettings().SetString("Lang", c.lang);
    Dynamometer& d = *stand.dyno;
    // Peaks of 140 N·m and 100 hp on an engine that turns to 6500 rpm, its scale ending at 7000.
    d.nm_max = 140;
    d.ps_max = 100;
    d.nm_max_rpm = 4000;
    d.ps_max_rpm = 5000;
    d.gr_max_rpm = 7000;
    // With no time left, the next frame ends the run and draws from the peaks set by hand, with no
    // need to rev the engine.
    d.time_to_rev = 0;
    stand.Frame();
    ASSERT_TRUE(d.test_finish);
    // The scales get a quarter more than the peaks: 140 becomes 175 and 100 becomes 125. The
    // captions and the stored results keep the peaks themselves.
    EXPECT_EQ(d.nm_max, 175);
    EXPECT_EQ(d.ps_max, 125);
    // Label n stands n - 1 steps above zero. A seventh of 175 is 25 and the step is 30, giving 90
    // at label 4 and 210 at label 8; a seventh of 125 is about 17.9 and the step is 20, giving 60
    // and 140.
    const std::pair<const char*, const char*> values[] = {{"label_NM1", "0"},   {"label_NM4", "90"},
                                                          {"label_NM8", "210"}, {"label_PS1", "0"},
                                                          {"label_PS4", "60"},  {"label_PS8", "140"}};
    for (const auto& [name, text] : values) EXPECT_EQ(stand.Label(name).text(), text) << name;
    EXPECT_EQ(stand.Label("Power_caption").text(), c.power);
    EXPECT_EQ(stand.Label("Torque_caption").text(), c.torque);
    EXPECT_EQ(stand.world().settings().GetInt("Cars/dynocar_DynoMaxTorque", 0), 140);
    EXPECT_EQ(stand.world().settings().GetInt("Cars/dynocar_DynoMaxPower", 0), 100);
    for (int n = 1; n <= 11; ++n) {
      platform::TextMesh& label = stand.Label("label_rpm" + std::to_string(n));
      // A scale to 7000 needs eight labels, 0 to 7 thousand, so the last three are switched off.
      EXPECT_EQ(label.object().activeSelf(), n <= 8) << n;
    }
    EXPECT_EQ(stand.Label("label_rpm8").text(), "7000");
    // Along the axis x falls as the rpm rises: it starts at 0.271 and spans 0.526, so 7000 lies at
    // 0.271 - 0.526 = -0.255 and 1000 one seventh of the way there, at about 0.196.
    EXPECT_NEAR(stand.Label("label_rpm8").transform().localPosition().x, -0.255f, 1e-5f);
    EXPECT_NEAR(stand.Label("label_rpm2").transform().localPosition().x, 0.271f - 0.526f / 7, 1e-5f);
  }
}

TEST(Dynamometer, OnAWideScaleTheAxisEndShowsTheTopAndOnlyEvenThousandsKeepTheirLabels) {
  DynoStand stand;
  stand.dyno->gr_max_rpm = 13000;  // the electric car's
  stand.dyno->time_to_rev = 0;
  stand.Frame();
  EXPECT_EQ(stand.Label("label_rpm11").text(), "13000");
  for (int n = 1; n <= 11; ++n) {
    // Label n normally stands for n - 1 thousand, so the odd numbers carry the even thousands.
    // With 13 thousands and eleven labels, the last one marks the end of the axis instead of
    // 10000.
    EXPECT_EQ(stand.Label("label_rpm" + std::to_string(n)).object().activeSelf(), n % 2 == 1 || n == 11) << n;
  }
}

TEST(Dynamometer, TheCameraWatchesTheCarThenTurnsToTheScreenInThreeSeconds) {
  DynoStand stand;
  platform::Transform& cam = stand.world().Find("Cam")->transform();
  stand.Seconds(0.2f);
  EXPECT_NEAR(glm::length(cam.position() - stand.dyno->cam1->position()), 0, 1e-4f);
  ASSERT_TRUE(stand.RunToEnd());
  stand.Seconds(1.5f);
  const glm::vec3 halfway = (stand.dyno->cam1->position() + stand.dyno->cam2->position()) / 2.0f;
  // Half of the three seconds must bring the camera near the midpoint of the two poses. The
  // further 2 s make 3.5 in all, past the end of the move, so it must then rest on cam2.
  EXPECT_LT(glm::length(cam.position() - halfway), 0.1f);
  stand.Seconds(2);
  EXPECT_NEAR(glm::length(cam.position() - stand.dyno->cam2->position()), 0, 1e-4f);
}

TEST(Dynamometer, ALineSetsEveryPixelFromItsStartUpToButNotItsEnd) {
  platform::Texture picture(16, 16);
  picture.Fill({0, 0, 0, 1});
  const platform::Color ink{1, 1, 1, 1};
  Dynamometer::DrawLine(picture, 0, 0, 4, 2, ink);
  std::vector<std::pair<int, int>> set;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (picture.GetPixel32(x, y).r == 255) set.emplace_back(x, y);
    }
  }
  // The line rises half a pixel per column: at x = 1 the height 0.5 rounds up to 1, at x = 3 the
  // height 1.5 rounds up to 2, and the end at (4, 2) is left out. The scan goes row by row, which
  // gives the order of this list.
  EXPECT_EQ(set, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
  // Steep and backwards: one pixel a row, joined corner to corner, short of the end.
  picture.Fill({0, 0, 0, 1});
  Dynamometer::DrawLine(picture, 9, 12, 7, 3, ink);
  int count = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) count += picture.GetPixel32(x, y).r == 255 ? 1 : 0;
  }
  // The line spans 9 rows and 2 columns, so the rows set the count: rows 12 down to 4 get a pixel
  // each, and row 3, where it ends, gets none.
  EXPECT_EQ(count, 9);
  EXPECT_EQ(picture.GetPixel32(7, 3).r, 0);
  EXPECT_EQ(picture.GetPixel32(9, 12).r, 255);
}

TEST(Dynamometer, TheDrumsTurnWithTheDrivenWheels) {
  DynoStand stand;
  stand.Seconds(1);
  // The third unit is on "WheelRL", which is driven because the stand's default is rear-wheel
  // drive.
  const auto* unit = stand.world().Find<KorWheelSensor>("WheelSensor3");
  ASSERT_TRUE(unit && unit->wheel);
  // The rotation and the wheel's speed are both taken before the frame, so that the angle measured
  // after it covers exactly one step.
  const glm::quat before = unit->drum->localRotation();
  const float wheel_speed = unit->wheel->angularVelocity;
  stand.Frame();
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * unit->drum->localRotation()));
  // The drum's surface keeps pace with the tread: the drum turns by the wheel's radius over its own.
  EXPECT_GT(wheel_speed, 10);
  // At 10 rad/s a wheel turns about 9.5 degrees in a frame, and the ratio of the radii scales that
  // for the drum. The half degree allows for the wheel's change of speed within the frame.
  EXPECT_NEAR(turned, glm::degrees(wheel_speed * kFrame) * unit->wheel->radius / unit->drum_radius, 0.5f);
}

}  // namespace
}  // namespace talvyn
