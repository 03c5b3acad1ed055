// The in-car navigator on a level's car: the map window follows the car, the arrow its heading, the service
// icon shows only near the station, and the speed and clock change at most once a second.

#include "world/navigator/kor_navigator.h"

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/level/level_world.h"
#include "world/sky/sky_test_world.h"

namespace level_test {
namespace {

using platform::Object;
using talvyn::KorNavigator;

TEST(NavigatorTexts, ClockAndSpeed) {
  struct Case {
    float day_time;
    const char* shown;
  };
  for (const Case& c : {Case{0, "00:00"}, Case{9.5f, "09:30"}, Case{12.25f, "12:15"}, Case{13.9999f, "14:00"},
                        Case{23.999f, "00:00"}, Case{7.0f + 5.0f / 60, "07:05"}}) {
    EXPECT_EQ(talvyn::NavigatorClock(c.day_time), c.shown) << c.day_time;
  }
  EXPECT_EQ(talvyn::NavigatorSpeed({3, 0, 4}), "18");  // 5 m/s
  EXPECT_EQ(talvyn::NavigatorSpeed({0, 0, 0}), "0");
}

// A navigator as a car carries it: the screen's four corners (0 and 1 opposite), the arrow, the north
// needle, the service icon and the three texts.
KorNavigator& AddNavigator(Object& car) {
  platform::World& world = car.world();
  auto child = [&world](Object& parent, const char* name) -> Object& {
    return world.CreateObject(name, &parent.transform());
  };
  Object& navi = child(car, "Navi");
  Object& screen = child(navi, "navi_screen");
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}});
  mesh->SetUv({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  mesh->SetTriangles({0, 3, 1, 0, 1, 2});
  screen.AddComponent<platform::MeshRenderer>().sharedMesh = mesh;
  Object& here = child(navi, "navi_here");
  here.SetActive(false);
  child(here, "compass").AddComponent<platform::MeshRenderer>().SetEnabled(false);
  Object& down = child(screen, "navi_screen_front_down");
  child(child(down, "navi_north"), "compass");
  child(down, "txt_speed").AddComponent<platform::TextMesh>();
  child(down, "txt_time").AddComponent<platform::TextMesh>();
  child(child(screen, "navi_screen_front_up"), "txt_caption").AddComponent<platform::TextMesh>();
  child(screen, "service_icon");
  auto& navigator = navi.AddComponent<KorNavigator>();
  navigator.km = 0.5f;
  return navigator;
}

// The picture spans x and z from -1000 to 1000 m: ZeroRef at the origin, NavRef at the far corner, each
// with the picture's coordinates there (v negated), as the highways calibrate theirs.
void AddCalibration(platform::World& w) {
  w.CreateObject("ZeroRef").transform().SetLocalScale({0.5f, 1, -0.5f});
  Object& far = w.CreateObject("NavRef");
  far.transform().SetPosition({1000, 0, 1000});
  far.transform().SetLocalScale({1, 1, -1});
}

class Navigator : public testing::Test {
 protected:
  // A level with the calibration, a sky whose clock stands still, and optionally a service station.
  void Play(const char* scene = "way1", bool station = true) {
    level.world.resources().AddAsset<platform::Material>("Materials/way11navi", [] {
      return std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
    });
    gc = &level.Play({.name = scene, .extra = [station](platform::World& w) {
                        AddCalibration(w);
                        if (station) w.CreateObject("AservicePos").transform().SetPosition({300, 0, 200});
                        Object& sky = w.CreateObject("Sky");
                        sky.SetActive(false);
                        auto& clock = sky.AddComponent<talvyn::Sky>();
                        clock.samples_morning = {world_test::Preset("morning", 0.6f)};
                        clock.samples_day = {world_test::Preset("day", 1)};
                        clock.samples_evening = {world_test::Preset("evening", 0.4f)};
                        clock.samples_night = {world_test::Preset("night", 0.1f)};
                        clock.hide_update = true;
                        sky.SetActive(true);
                      }});
    gc->caption_en = "Forest road";
    gc->caption_ru = "Лесная дорога";
    gc->north_angle = 30;
    car = gc->car.get();
    navi = &AddNavigator(*car);
    level.Frames();
  }
  // Puts the car at (x, z) facing `yaw` degrees and runs a frame.
  void Place(float x, float z, float yaw = 0) {
    car->transform().SetPositionAndRotation({x, 0, z}, platform::Euler(0, yaw, 0));
    level.Frames();
  }
  Object* Part(const char* path) { return &navi->transform().Find(path)->object(); }
  std::string Text(const char* path) { return Part(path)->GetComponent<platform::TextMesh>()->text(); }

  LevelWorld level;
  talvyn::GameControl* gc = nullptr;
  Object* car = nullptr;
  KorNavigator* navi = nullptr;
};

TEST_F(Navigator, TheWindowIsCentredOnTheCarAndItsCornersShowTheWorldAround) {
  Play();
  EXPECT_TRUE(Part("navi_here")->activeSelf());
  EXPECT_TRUE(Part("navi_here/compass")->GetComponent<platform::MeshRenderer>()->enabled());
  EXPECT_FLOAT_EQ(navi->kx, 0.0005f);
  EXPECT_FLOAT_EQ(navi->kz, -0.0005f);

  Place(200, -400);
  // Picture coordinates: u = 0.5 + x / 2000 and v = 0.5 + z / 2000; the window is km² = 1/4 of the span.
  const std::vector<glm::vec2>& uv = navi->mesh->uv();
  const glm::vec2 middle{0.6f, 0.3f};
  EXPECT_NEAR(uv[0].x, middle.x - 0.125f, 1e-5f);
  EXPECT_NEAR(uv[0].y, middle.y - 0.125f, 1e-5f);
  EXPECT_NEAR(uv[1].x, middle.x + 0.125f, 1e-5f);
  EXPECT_NEAR(uv[1].y, middle.y + 0.125f, 1e-5f);
  // The opposite corners show the world 250 m either way of the car.
  EXPECT_NEAR(navi->uvp[0].x, -50, 0.05f);
  EXPECT_NEAR(navi->uvp[0].y, -650, 0.05f);
  EXPECT_NEAR(navi->uvp[1].x, 450, 0.05f);
  EXPECT_NEAR(navi->uvp[1].y, -150, 0.05f);

  // The window moves with every frame, not once a second.
  Place(210, -400);
  EXPECT_NEAR(navi->mesh->uv()[0].x, 0.605f - 0.125f, 1e-5f);
}

TEST_F(Navigator, TheArrowFollowsTheHeadingAndTheNeedlePointsNorth) {
  Play();
  for (const float yaw : {0.0f, 90.0f, 200.0f}) {
    Place(0, 0, yaw);
    const glm::quat expected = platform::Euler(0, 180 + yaw, 0);
    const glm::quat arrow = Part("navi_here/compass")->transform().localRotation();
    EXPECT_NEAR(std::abs(glm::dot(arrow, expected)), 1, 1e-5f) << yaw;
  }
  EXPECT_NEAR(Part("navi_screen/navi_screen_front_down/navi_north/compass")->transform().localEulerAngles().y, 30,
              1e-3f);
}

TEST_F(Navigator, TheServiceIconShowsOnlyWhileTheStationIsInTheWindow) {
  Play();
  Object* icon = Part("navi_screen/service_icon");
  Place(300, 200);  // on the station: the icon in the screen's middle
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_NEAR(icon->transform().localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(icon->transform().localPosition().y, 0, 1e-4f);
  Place(200, 200);  // the station 100 m east: right of the middle
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_NEAR(icon->transform().localPosition().x, 0.159f * 100 / 500, 1e-4f);
  Place(-300, 200);  // 600 m away: out of the window
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(Navigator, WithoutAStationTheIconNeverShows) {
  Play("way1", /*station=*/false);
  for (const float x : {0.0f, 300.0f}) {
    Place(x, 200);
    EXPECT_FALSE(Part("navi_screen/service_icon")->activeSelf());
  }
}

TEST_F(Navigator, TheUnreachedHighwayShowsItsNeighboursPictureAndTheCaptionIsRussianUntilChosen) {
  Play("way12");
  EXPECT_EQ(navi->levelname, "way11");
  EXPECT_EQ(Part("navi_screen")->GetComponent<platform::MeshRenderer>()->sharedMaterial(),
            level.world.resources().Load<platform::Material>("Materials/way11navi"));
  EXPECT_EQ(Text("navi_screen/navi_screen_front_up/txt_caption"), "Лесная дорога");
}

TEST_F(Navigator, SpeedAndClockChangeAtMostOnceASecond) {
  level.world.plainSettings().SetString("Lang", "EN");
  Play();
  EXPECT_EQ(Text("navi_screen/navi_screen_front_up/txt_caption"), "Forest road");
  auto* sky = level.world.Find<talvyn::Sky>("Sky");
  auto* body = car->GetComponent<platform::Rigidbody>();
  sky->DayTime = 13.9999f;
  body->SetVelocity({0, 0, 25});
  level.Seconds(1.1f);
  const char* speed = "navi_screen/navi_screen_front_down/txt_speed";
  const char* clock = "navi_screen/navi_screen_front_down/txt_time";
  EXPECT_EQ(Text(speed), "90");
  EXPECT_EQ(Text(clock), "14:00");

  sky->DayTime = 15.5f;
  body->SetVelocity({0, 0, 10});
  level.Seconds(0.5f);
  EXPECT_EQ(Text(speed), "90");
  EXPECT_EQ(Text(clock), "14:00");
  level.Seconds(0.6f);
  EXPECT_EQ(Text(speed), "36");
  EXPECT_EQ(Text(clock), "15:30");
}

TEST_F(Navigator, WithoutALevelControllerTheNavigatorHidesItself) {
  platform::World& world = level.world;
  world.resources().AddScene("garage_like", [](platform::World& w) { AddCalibration(w); });
  world.LoadScene("garage_like");
  level.Frames();
  Object& car_root = world.CreateObject("car");
  KorNavigator& navigator = AddNavigator(car_root);
  level.Frames();
  EXPECT_FALSE(navigator.object().activeSelf());
}

TEST(NavigatorOnline, AnotherPlayersCopyStaysFrozen) {
  platform::World world;
  talvyn::GameScope scope{world};
  talvyn::T4::SetOnline(true);
  AddCalibration(world);
  world.CreateObject(talvyn::GameControl::kObjectName).AddComponent<talvyn::GameControl>().SetEnabled(false);
  Object& car = world.CreateObject("car_7");
  auto& controller = car.AddComponent<talvyn::AxisCarController>();
  controller.netshadow = true;
  controller.SetEnabled(false);
  KorNavigator& navigator = AddNavigator(car);
  world.RunFrame(0.02f);
  car.transform().SetPosition({400, 0, 400});
  world.RunFrame(0.02f);
  EXPECT_TRUE(navigator.netshadow);
  EXPECT_EQ(navigator.mesh, nullptr);  // it never took the screen
  EXPECT_EQ(
      car.transform().Find("Navi/navi_screen")->object().GetComponent<platform::MeshRenderer>()->sharedMesh->uv()[0],
      glm::vec2(0, 0));
  EXPECT_FALSE(car.transform().Find("Navi/navi_here")->object().activeSelf());
}

}  // namespace
}  // namespace level_test
