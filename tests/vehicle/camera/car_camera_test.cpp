// The car camera on a small rig: a box car turned to face the world's +x, with the camera points a car
// template carries, and the scene's camera "Cam". The physics does not step during these tests, so the car
// stands where the test puts it and its speed is what the test sets: the chase lag stays 0 unless a test
// drives the car.
#include "vehicle/camera/car_camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/helpers/menu_dispatcher.h"
#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/camera/camera_hosts.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/support/test_car.h"

namespace vehicle_test {
namespace {

using namespace talvyn;
using platform::Object;
using platform::Transform;

constexpr float kFrame = 1.0f / 60;      // s
constexpr float kNoPhysicsStep = 1000;   // s: longer than any test
constexpr float kAngleTolerance = 0.5f;  // degrees

// The car's origin, once it is turned: it stands where the test car puts it, facing +x.
constexpr float kCarHeight = 0.7f;  // m

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}
float DegreesBetween(glm::quat a, glm::quat b) {
  return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A menu hub on "garage": the scene counts as the garage.
class GarageStub : public platform::Component, public MenuDispatcher, public GarageCameraHost {
 public:
  void ButonClick(std::string_view) override {}
  int GarageModeNumber() const override { return mode; }
  int mode = 0;
};

// The driver on foot, standing where the test puts him.
class RacerStub : public platform::Component, public RacerCameraTarget {
 public:
  glm::vec3 camera_look_at() const override { return look_at; }
  float camera_height() const override { return height; }
  float ly() const override { return look; }
  Transform* head_top() const override { return top; }
  Transform* head_bottom() const override { return bottom; }
  glm::vec3 look_at{0};
  float height = 1.7f;
  float look = 0;
  Transform* top = nullptr;
  Transform* bottom = nullptr;
};

Transform& AddPoint(Transform& parent, const char* name, glm::vec3 local, glm::vec3 euler = {0, 0, 0}) {
  Object& point = parent.object().world().CreateObject(name, &parent);
  point.transform().SetLocalPositionAndRotation(local, platform::Euler(euler));
  return point.transform();
}

struct CameraRig {
  explicit CameraRig(std::function<void(platform::World&)> scene = {})
      : test({.fixedStep = kNoPhysicsStep,
              .root = [](Object& root) { AddCarParts(root); },
              .scene =
                  [scene](platform::World& world) {
                    if (scene) scene(world);
                    world.CreateObject("Cam").AddComponent<CarCamera>();
                  }}) {
    world.Find("Cam")->transform().SetPosition({50, 50, 50});
    car().SetRotation(platform::Euler(0, 90, 0));
    ax = test.car->GetComponent<AxisCarController>();
    cam = world.Find<CarCamera>("Cam");
    ax->Inside_meshes.emplace_back(car().Find("cabin")->object().GetComponent<platform::MeshRenderer>());
    ax->Outside_meshes.emplace_back(car().Find("body")->object().GetComponent<platform::MeshRenderer>());
    ax->Hands = car().Find("Hands");
    ax->mirror = car().Find("Mirror");
    ax->Init();  // as the level binds it
  }

  // The points of a car template, in the car's frame (x right, y up, z forward).
  static void AddCarParts(Object& root) {
    root.AddComponent<AxisCarController>();
    Transform& t = root.transform();
    AddPoint(t, "CamP1", {-0.4f, 0.5f, 0.1f});
    AddPoint(t, "CamP2", {0, 1.8f, -5.5f}, {10, 0, 0});
    AddPoint(t, "CamP3", {3, 1.5f, 4}, {0, 200, 0});
    AddPoint(AddPoint(t, "Cameras", {}), "CarCam", {-0.4f, 0.45f, 0.2f}, {2, 0, 0});
    AddPoint(AddPoint(t, "CamPivot", {0, 0.5f, 0}), "CamRotator", {0, 1.5f, -6}, {10, 0, 0});
    AddPoint(t, "cabin", {}).object().AddComponent<platform::MeshRenderer>();
    AddPoint(t, "body", {}).object().AddComponent<platform::MeshRenderer>();
    AddPoint(t, "Hands", {});
    AddPoint(AddPoint(t, "Mirror", {0, 1.1f, 0.5f}), "MirrorCamera", {}).object().AddComponent<platform::Camera>();
  }

  Transform& car() { return test.car->transform(); }
  Transform& me() { return cam->transform(); }
  Transform& point(const char* path) { return *car().Find(path); }
  glm::vec3 carTop() { return car().position() + glm::vec3(0, 1, 0); }
  bool cabinShown() { return ax->Inside_meshes[0]->enabled(); }
  bool bodyShown() { return ax->Outside_meshes[0]->enabled(); }
  bool handsShown() { return point("Hands").object().activeSelf(); }
  bool mirrorOn() { return point("Mirror/MirrorCamera").object().GetComponent<platform::Camera>()->enabled(); }

  void Frames(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
  // s since the current flight started.
  float FlightTime() const { return static_cast<float>(world.time().timeSinceLevelLoad) - cam->SwitchViewTime; }
  // Asks for the next view, as the HUD's camera button does.
  void RequestView() {
    cam->NeedSwitchView = true;
    Frames(kFrame);
  }

  TestCar test;
  platform::World& world = test.world;
  AxisCarController* ax = nullptr;
  CarCamera* cam = nullptr;
};

TEST(CarCamera, BindingShowsTheCarFromItsStartPointOrTheGarageOrbit) {
  {
    CameraRig rig;
    rig.cam->Init(*rig.ax);
    EXPECT_TRUE(rig.cam->inited);
    // CamP3 is 3 m to the car's right and 4 m ahead: with the car facing +x, that is (4, _, -3).
    ExpectNear(rig.me().position(), {4, kCarHeight + 1.5f, -3});
    EXPECT_LT(DegreesBetween(rig.me().rotation(), platform::Euler(0, 290, 0)), kAngleTolerance);
    EXPECT_EQ(rig.cam->camMode, CameraMode::InsideCar);
  }
  const auto garage = [](platform::World& world) { world.CreateObject("garage").AddComponent<GarageStub>(); };
  {
    CameraRig rig(garage);
    const glm::vec3 before = rig.me().position();
    rig.cam->Init(*rig.ax);
    EXPECT_EQ(rig.cam->camMode, CameraMode::GarageRotator);
    rig.Frames(0.5f);
    ExpectNear(rig.me().position(), before);  // the garage moves it, not the camera itself
    // Back from a room the garage binds the new car first, and its background starts a frame later.
    rig.cam->AwakeWithBackground();
    EXPECT_EQ(rig.cam->camMode, CameraMode::GarageRotator);
    rig.Frames(0.5f);
    ExpectNear(rig.me().position(), before);
  }
  {
    CameraRig rig(garage);
    rig.world.settings().SetBool("isOnline", true);  // a room played inside the garage scene
    rig.cam->Init(*rig.ax);
    EXPECT_EQ(rig.cam->camMode, CameraMode::InsideCar);
    ExpectNear(rig.me().position(), {4, kCarHeight + 1.5f, -3});
  }
}

TEST(CarCamera, TheCabinViewSitsOnTheSeatAndTurnsHalfWayEachFrame) {
  CameraRig rig;
  rig.Frames(0.5f);
  ASSERT_TRUE(rig.cam->inited);  // the car bound it as it started
  ExpectNear(rig.me().position(), rig.point("Cameras/CarCam").position());
  EXPECT_LT(DegreesBetween(rig.me().rotation(), rig.point("Cameras/CarCam").rotation()), kAngleTolerance);
  EXPECT_TRUE(rig.cabinShown());
  EXPECT_FALSE(rig.bodyShown());
  // From a quarter turn away, one frame halves the turn.
  rig.me().SetRotation(rig.point("Cameras/CarCam").rotation() * platform::Euler(0, 90, 0));
  rig.Frames(kFrame);
  EXPECT_NEAR(DegreesBetween(rig.me().rotation(), rig.point("Cameras/CarCam").rotation()), 45, kAngleTolerance);
}

TEST(CarCamera, TheViewsGoRoundFromTheSeatOutToTheOrbitAndBackIn) {
  CameraRig rig;
  rig.Frames(0.2f);
  const glm::vec3 seat = rig.point("CamP1").position();
  const glm::vec3 chase = rig.point("CamP2").position();
  // The chase point is 5.5 m behind the car and 1.8 m up; behind a car facing +x is towards -x.
  ExpectNear(chase, {-5.5f, kCarHeight + 1.8f, 0});

  rig.RequestView();
  EXPECT_EQ(rig.cam->camMode, CameraMode::FlyOutside);
  EXPECT_FALSE(rig.cabinShown());
  EXPECT_TRUE(rig.bodyShown());
  rig.Frames(0.3f);
  // Three tenths into the flight, three tenths of the way from the seat to the chase point.
  float s = rig.FlightTime();
  ASSERT_NEAR(s, 0.3f, 0.05f);
  ExpectNear(rig.me().position(), seat + (chase - seat) * s);
  rig.Frames(0.8f);
  EXPECT_EQ(rig.cam->camMode, CameraMode::Outside);
  EXPECT_FALSE(rig.handsShown());
  EXPECT_FALSE(rig.mirrorOn());
  rig.Frames(3);
  ExpectNear(rig.me().position(), chase);
  // The gaze has settled on the car's top.
  EXPECT_LT(DegreesBetween(rig.me().forward(), rig.carTop() - rig.me().position()), 1);

  rig.RequestView();
  EXPECT_EQ(rig.cam->camMode, CameraMode::OutSideMoveToRotator);
  rig.Frames(1.1f);
  EXPECT_EQ(rig.cam->camMode, CameraMode::Rotator);
  rig.Frames(0.5f);
  ExpectNear(rig.me().position(), rig.point("CamPivot/CamRotator").position());
  ExpectNear(rig.point("CamPivot/CamRotator").position(), {-6, kCarHeight + 2, 0});

  rig.RequestView();
  EXPECT_EQ(rig.cam->camMode, CameraMode::FlyInside);
  EXPECT_TRUE(rig.bodyShown());  // the cabin comes back only when the flight lands
  rig.Frames(0.3f);
  s = rig.FlightTime();
  ASSERT_NEAR(s, 0.3f, 0.05f);
  const glm::vec3 orbit = rig.point("CamPivot/CamRotator").position();
  ExpectNear(rig.me().position(), orbit + (seat - orbit) * s);
  rig.Frames(0.8f);
  EXPECT_EQ(rig.cam->camMode, CameraMode::InsideCar);
  EXPECT_TRUE(rig.cabinShown());
  EXPECT_FALSE(rig.bodyShown());
  EXPECT_TRUE(rig.handsShown());
  EXPECT_TRUE(rig.mirrorOn());
  rig.Frames(0.5f);
  ExpectNear(rig.me().position(), rig.point("Cameras/CarCam").position());
}

TEST(CarCamera, TheChaseViewHangsBackAsTheCarGainsSpeed) {
  CameraRig rig;
  rig.cam->SwitchMode(CameraMode::Outside);
  rig.Frames(2);
  const glm::vec3 chase = rig.point("CamP2").position();
  ExpectNear(rig.me().position(), chase);
  // The car moves forward (+x) at a speed that rises by 2 m/s each frame for five frames.
  for (int i = 1; i <= 5; ++i) {
    const glm::vec3 velocity(2.0f * i, 0, 0);
    rig.car().SetPosition(rig.car().position() + velocity * kFrame);
    rig.test.body->SetVelocity(velocity);
    rig.Frames(kFrame);
  }
  // The lag has grown to 1 m (10 m/s of speed change over the spring of 10), a little under at 36 km/h;
  // the camera hangs back away from the chase point, on the side it came from.
  EXPECT_NEAR(rig.cam->curDistance, 1, 0.05f);
  const glm::vec3 back = rig.me().position() - rig.point("CamP2").position();
  EXPECT_NEAR(glm::length(back), 0.91f, 0.05f);
  EXPECT_LT(back.x, 0);
}

TEST(CarCamera, AFingerDragTurnsTheOrbitAtSevenDegreesASecondPerPixel) {
  CameraRig rig;
  rig.cam->SwitchMode(CameraMode::Rotator);
  rig.Frames(0.5f);
  Transform& pivot = rig.point("CamPivot");
  platform::Input& input = rig.world.input();
  input.Feed(platform::InputEvent::FingerDown(1, {400, 300}));
  rig.Frames(kFrame);
  const float yaw = pivot.eulerAngles().y;
  input.Feed(platform::InputEvent::FingerMove(1, {410, 300}));
  rig.Frames(kFrame);
  // 10 px to the right: the pivot turns right by 10 × 7 degrees per second for the frame, and the orbit
  // velocity then decays by twice the frame time.
  EXPECT_NEAR(pivot.eulerAngles().y - yaw, 70 * kFrame, 1e-3f);
  EXPECT_NEAR(rig.cam->dx, 10 * (1 - 2 * kFrame), 1e-4f);
  input.Feed(platform::InputEvent::FingerUp(1, {410, 300}));
  rig.Frames(kFrame);
  EXPECT_NEAR(rig.cam->dx, 10 * (1 - 2 * kFrame) * (1 - 2 * kFrame), 1e-4f);
}

TEST(CarCamera, TheOrbitPitchStaysBetweenItsLowestAndHighest) {
  CameraRig rig;
  rig.Frames(0.2f);
  rig.cam->SwitchMode(CameraMode::Dynamometr);  // so that nothing else moves the pivot or the camera
  Transform& pivot = rig.point("CamPivot");
  struct Case {
    float height;  // m of the camera above the car
    float dy;      // < 0: a drag down, which lifts the camera
    bool turns;
  };
  for (Case c : {Case{4.5f, -5, false}, Case{4.5f, 5, true}, Case{3.9f, -5, true}, Case{1, 5, false}, Case{1, -5, true},
                 Case{1.3f, 5, true}}) {
    SCOPED_TRACE(testing::Message() << c.height << " m, dy " << c.dy);
    const glm::quat before = pivot.rotation();
    rig.me().SetPosition(rig.car().position() + glm::vec3(-6, c.height, 0));
    rig.cam->dx = 0;
    rig.cam->dy = c.dy;
    rig.cam->UpdateRotator();
    EXPECT_EQ(DegreesBetween(pivot.rotation(), before) > 0.1f, c.turns);
    if (c.turns) {
      // A drag up (dy > 0) tips the pivot's arm, which points backwards, down.
      const glm::vec3 arm = pivot.rotation() * glm::vec3(0, 0, -1);
      const glm::vec3 armBefore = before * glm::vec3(0, 0, -1);
      EXPECT_EQ(arm.y<armBefore.y, c.dy> 0);
    }
    pivot.SetRotation(before);
  }
}

TEST(CarCamera, TheDriverOnFootIsFollowedFromBehindAndThroughHisEyes) {
  CameraRig rig;
  rig.Frames(0.2f);
  Object& racer = rig.world.CreateObject("racer");
  racer.transform().SetPositionAndRotation({10, 0, 10}, platform::Euler(0, 0, 0));  // facing +z
  auto& driver = racer.AddComponent<RacerStub>();
  driver.look_at = {10, 1.5f, 10};
  driver.top = &AddPoint(racer.transform(), "head_top", {0, 1.7f, 0.1f});
  driver.bottom = &AddPoint(racer.transform(), "head_bottom", {0, 1.5f, 0.1f});
  rig.ax->tr_racer = &racer.transform();

  rig.cam->SwitchMode(CameraMode::LookAtRacer);
  ExpectNear(rig.me().position(), {10, 1.7f, 10});
  rig.Frames(2);
  // 3 m behind him at his camera height, looking at him.
  ExpectNear(rig.me().position(), {10, 1.7f, 7});
  EXPECT_LT(DegreesBetween(rig.me().forward(), driver.look_at - rig.me().position()), 1);

  // A wall between him and that point keeps the camera 0.3 m on his side of it.
  Object& wall = rig.world.CreateObject("wall");
  wall.transform().SetPosition({10, 1.5f, 8});
  wall.AddComponent<platform::BoxCollider>().SetSize({4, 4, 0.2f});
  rig.Frames(2);
  EXPECT_NEAR(rig.me().position().z, 8.1f + 0.3f, 0.02f);

  rig.cam->SwitchMode(CameraMode::RacerFPS);
  ExpectNear(rig.me().position(), {10, 1.6f, 10.1f});
  rig.Frames(0.2f);
  ExpectNear(rig.me().position(), {10, 1.6f, 10.1f});
  EXPECT_LT(DegreesBetween(rig.me().forward(), {0, 0, 1}), kAngleTolerance);
  // Looking up lifts the eyes' gaze.
  driver.look = 1;
  rig.Frames(kFrame);
  EXPECT_GT(rig.me().forward().y, 0.4f);

  // Back in the car the HUD asks for the flight out without starting a new one: the last flight is long
  // over, so the camera lands in the chase view at once, with the body shown.
  rig.cam->SwitchMode(CameraMode::FlyOutside);
  rig.Frames(kFrame);
  EXPECT_EQ(rig.cam->camMode, CameraMode::Outside);
  EXPECT_TRUE(rig.bodyShown());
  EXPECT_FALSE(rig.cabinShown());
}

TEST(CarCamera, OnTheDynamometerTheCarShowsItsBodyAndTheCameraStaysPut) {
  CameraRig rig;
  rig.Frames(0.2f);
  rig.cam->SwitchMode(CameraMode::Dynamometr);
  EXPECT_TRUE(rig.bodyShown());
  EXPECT_FALSE(rig.cabinShown());
  rig.me().SetPositionAndRotation({0, 3, -9}, platform::Euler(15, 0, 0));
  rig.Frames(0.5f);
  ExpectNear(rig.me().position(), {0, 3, -9});
}

// The garage's hall: the car stands at "CarPos" and the camera starts at "CamStartPos", low and close.
struct GarageRig {
  GarageRig() {
    world.CreateObject("CarPos");
    world.CreateObject("CamStartPos").transform().SetPosition({0, 0.5f, -7});
    garage = &world.CreateObject("garage").AddComponent<GarageStub>();
    cam = &world.CreateObject("Cam").AddComponent<CarCamera>();
    world.RunFrame(kFrame);
    cam->AwakeWithBackground();
  }
  // Frames of the orbit as the garage runs them.
  void Frames(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      world.RunFrame(kFrame);
      cam->GarageUpdate();
    }
  }
  platform::World world;
  GameScope scope{world};
  GarageStub* garage = nullptr;
  CarCamera* cam = nullptr;
};

TEST(GarageCamera, TheOrbitSettlesAtTheCarsRadiusWithinItsHeightBand) {
  GarageRig rig;
  ExpectNear(rig.cam->CarPos, {0, 1, 0});
  ExpectNear(rig.cam->goPoint, {0, 0.5f, -7});
  rig.cam->SetCarname("Oka");
  rig.Frames(kFrame);
  // Lifted to the lowest orbit, which blocks a move further down.
  EXPECT_EQ(rig.cam->goPoint.y, 1);
  EXPECT_TRUE(rig.cam->down_blocked);
  rig.cam->AddMove(0, 30);  // a drag down
  rig.Frames(kFrame);
  EXPECT_EQ(rig.cam->goPoint.y, 1);
  rig.Frames(10);
  EXPECT_NEAR(glm::distance(rig.cam->goPoint, rig.cam->CarPos), 3.6f, 0.01f);
  EXPECT_NEAR(glm::distance(rig.cam->transform().position(), rig.cam->CarPos), 3.6f, 0.02f);
  EXPECT_LT(DegreesBetween(rig.cam->transform().forward(), rig.cam->CarPos - rig.cam->transform().position()), 0.5f);
  // The opening sway has turned the orbit to the right, seen from above: from -z towards -x.
  EXPECT_LT(rig.cam->goPoint.x, -0.1f);
  // Held W lifts it to the top of the band and no further (the radius' easing takes a little off again).
  rig.world.input().Feed(platform::InputEvent::KeyDown("W"));
  rig.Frames(5);
  EXPECT_LE(rig.cam->goPoint.y, 2.4f);
  EXPECT_GT(rig.cam->goPoint.y, 2.38f);
}

TEST(GarageCamera, TheUpgradeLookSlidesTheCarToTheLeftAndBack) {
  GarageRig rig;
  rig.Frames(1);
  rig.cam->SwitchGCamMode(GarageCameraMode::gcmUpgradeLook);
  EXPECT_EQ(rig.cam->garageMode, GarageCameraMode::gotoUpgrade);
  rig.Frames(0.7f);
  EXPECT_EQ(rig.cam->garageMode, GarageCameraMode::gcmUpgradeLook);
  EXPECT_EQ(rig.cam->right_delta, 1.8f);
  const glm::vec3 carSeen = rig.cam->transform().InverseTransformPoint(rig.cam->CarPos);
  EXPECT_LT(carSeen.x, -0.5f);

  rig.cam->SwitchGCamMode(GarageCameraMode::gcmLook);
  rig.Frames(0.3f);
  EXPECT_EQ(rig.cam->garageMode, GarageCameraMode::gotoLook);
  // Asking for the upgrade look on the way back only restarts the clock: the slide starts over and still
  // ends in the look.
  rig.cam->SwitchGCamMode(GarageCameraMode::gcmUpgradeLook);
  rig.Frames(kFrame);
  EXPECT_EQ(rig.cam->garageMode, GarageCameraMode::gotoLook);
  EXPECT_GT(rig.cam->right_delta, 1.7f);
  rig.Frames(0.7f);
  EXPECT_EQ(rig.cam->garageMode, GarageCameraMode::gcmLook);
  EXPECT_EQ(rig.cam->right_delta, 0);
}

TEST(GarageCamera, WhileARoomIsPlayedTheOrbitStands) {
  GarageRig rig;
  rig.garage->mode = GarageCameraHost::kOnlineGame;
  const glm::vec3 before = rig.cam->transform().position();
  rig.cam->AddMove(50, 0);
  rig.Frames(1);
  ExpectNear(rig.cam->transform().position(), before);
}

}  // namespace
}  // namespace vehicle_test
