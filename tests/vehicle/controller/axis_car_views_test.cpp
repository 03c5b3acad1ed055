// The player's car as it is seen: the cabin or the body as the camera moves in and out, the exhaust's volume
// and the mirror with them, the lamps of the four light modes, far remote cars' low-detail meshes and the
// driver getting out and in.

#include <gtest/gtest.h>

#include <string>

#include "core/helpers/room_run_mode.h"
#include "core/helpers/t4.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "player_car.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {
namespace {

using platform::Handle;
using platform::MeshRenderer;
using platform::Object;
using vehicle_test::PlayerCar;
using vehicle_test::PlayerCarSetUp;

constexpr float kGlow = 2.5f;  // the dash glow's strength when lit

// The visible parts of a car template, kept for the checks.
struct Looks {
  // These pointers own nothing. Dress fills them, and they stay usable only while the car's world
  // lives.
  MeshRenderer *cabin, *body, *seatedDriver, *wheel, *wheelLowPoly, *bodyLowPoly;
  Object *dash, *spoiler, *glow, *nearBeam, *farBeam, *headlamp, *taillamp, *hands;
  platform::Camera* mirrorCamera;
  // Shared with the car's lightMaterials, so a check reads the same material the controller writes
  // to.
  std::shared_ptr<platform::Material> dashMaterial;
};

// The position is local to the parent, so for a child of the car's root it is a point in the car's
// frame, wherever the car stands.
Object& Child(Object& parent, const char* name, glm::vec3 at = glm::vec3(0)) {
  Object& child = parent.world().CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(at);
  return child;
}
MeshRenderer& Mesh(Object& parent, const char* name) { return Child(parent, name).AddComponent<MeshRenderer>(); }

// Dresses the car as a template does: mesh sets, lamps, mirror, camera points and a sound mixer.
void Dress(Object& root, Looks& looks, bool lowPolyBody) {
  // The controller must already sit on the root when this runs, as the result is used without a
  // check.
  auto& ax = *root.GetComponent<AxisCarController>();
  looks.cabin = &Mesh(root, "cabin");
  looks.body = &Mesh(root, "body");
  looks.seatedDriver = &Mesh(root, "racer");
  looks.wheel = &Mesh(root, "wheel");
  looks.wheelLowPoly = &Mesh(root, "wheel_lp");
  looks.bodyLowPoly = &Mesh(root, "body_lp");
  looks.dash = &Child(root, "dash");
  looks.spoiler = &Child(root, "spoiler");
  // A view has two kinds of parts, switched in different ways: renderers through enabled() and
  // whole objects through activeSelf(). Each list therefore gets one example, here and for the
  // outside.
  ax.Inside_meshes = {looks.cabin};
  ax.Inside_Object = {looks.dash};
  // The seated driver belongs to the outside set, so he comes and goes with the body, except while
  // the driver is out of the car.
  ax.Outside_meshes = {looks.body, looks.seatedDriver};
  ax.OutSide_Object = {looks.spoiler};
  // Without these lists the car has no replacement for its body, so the body must stay visible at
  // any distance, although the wheels still change to their low-detail mesh.
  if (lowPolyBody) {
    ax.LowPolyFar_ShowMesh = {looks.bodyLowPoly};
    ax.LowPolyFar_HideMesh = {looks.body};
  }

  looks.dashMaterial = std::make_shared<platform::Material>(platform::Shader::FromSource("glow", ""));
  ax.lightMaterials = {looks.dashMaterial};
  // The strength written to the material's emission when the lights are on; with the lights off
  // the checks expect 0.
  ax.LightMaterialsEmissionK = kGlow;
  looks.glow = &Child(root, "glow");
  looks.nearBeam = &Child(root, "near");
  looks.farBeam = &Child(root, "far");
  looks.headlamp = &Child(root, "headlamp");
  looks.taillamp = &Child(root, "taillamp");
  ax.lightRenderers = {looks.glow};
  ax.Spotlight = looks.nearBeam->transform();
  ax.SpotlightFar = looks.farBeam->transform();
  ax.front_lights = {looks.headlamp};
  ax.back_lights = {looks.taillamp};

  looks.hands = &Child(root, "Hands");
  ax.Hands = looks.hands->transform();
  Object& mirror = Child(root, "mirror");
  looks.mirrorCamera = &Child(mirror, "mirrorCam").AddComponent<platform::Camera>();
  ax.mirror = mirror.transform();
  // Two different volumes, so that a check can tell which view set the mixer.
  ax.muffler_vol_out_car = 0.8f;
  ax.muffler_vol_in_car = 0.4f;

  // CamP1 and the CarCam below share one point near the middle of the car; the other points lie 2
  // m up and 5 to 8 m behind.
  Child(root, "CamP1", {-0.4f, 0.5f, 0});
  Child(root, "CamP2", {0, 2, -6});
  Child(root, "CamP3", {0, 2, -8});
  Child(Child(root, "Cameras"), "CarCam", {-0.4f, 0.5f, 0});
  Child(Child(root, "CamPivot"), "CamRotator", {0, 2, -5});
  root.AddComponent<SoundController>();
}

struct DressedCar {
  // Wraps the caller's root callback so that the car is dressed first and the caller's own parts
  // come after. The wrapper captures this and writes into looks while c is being built.
  explicit DressedCar(PlayerCarSetUp setUp = {}, bool lowPolyBody = true)
      : c([&] {
          // The caller's callback is copied into more while the lambda is created, before the
          // assignment replaces setUp.root. Captured by reference instead, it would end up calling
          // itself.
          setUp.root = [this, lowPolyBody, more = setUp.root](Object& root) {
            Dress(root, looks, lowPolyBody);
            // The callback may be empty, as with the default set-up or .root = nullptr, and
            // calling an empty std::function throws.
            if (more) more(root);
          };
          return setUp;
        }()) {
    // A local car is bound by the scene that places it; then the wheel loader hands over the wheels' meshes
    // and the car is shown from the seat. A remote car is bound by nobody.
    if (!c.ax.netshadow) c.ax.Init();
    c.ax.AddMeshRendererToAll(*looks.wheel);
    c.ax.AddMeshLowPolyRendererToAll(*looks.wheelLowPoly);
    if (!c.ax.netshadow) {
      // The first argument picks the cabin set (true) or the outside set (false), the second shows
      // or hides it. The pair leaves the cabin on and the body off.
      c.ax.SetMeshes(true, true);
      c.ax.SetMeshes(false, false);
    }
    c.Frames();
  }
  SoundController& sound() const { return *c.t.car->GetComponent<SoundController>(); }
  CameraMode mode() const { return c.cam->camMode; }
  // Asks for the next view as the game does, by a flag the camera takes up in its own frame; the
  // mode can be checked only after the frames have run.
  void RequestView() {
    c.cam->NeedSwitchView = true;
    c.Frames();
  }
  // Must be declared before c: members are built in this order, and building c runs Dress, which
  // assigns to looks, including its shared_ptr.
  Looks looks;
  PlayerCar c;
};

// Checks both sets, not just the one that should show, so a swap that forgets to hide the other
// set fails too.
void ExpectCabinView(const Looks& l) {
  EXPECT_TRUE(l.cabin->enabled());
  EXPECT_TRUE(l.dash->activeSelf());
  EXPECT_FALSE(l.body->enabled());
  EXPECT_FALSE(l.seatedDriver->enabled());
  EXPECT_FALSE(l.spoiler->activeSelf());
  EXPECT_FALSE(l.wheel->enabled()) << "no wheels seen from the seat";
  EXPECT_FALSE(l.wheelLowPoly->enabled());
}

// The seated driver is not checked here, because his visibility also depends on ShowRacer; the
// driver tests look at him.
void ExpectOutsideView(const Looks& l) {
  EXPECT_FALSE(l.cabin->enabled());
  EXPECT_FALSE(l.dash->activeSelf());
  EXPECT_TRUE(l.body->enabled());
  EXPECT_TRUE(l.spoiler->activeSelf());
  EXPECT_TRUE(l.wheel->enabled());
  EXPECT_FALSE(l.wheelLowPoly->enabled());
}

TEST(PlayerCarViews, ABoundCarStartsInTheCabinWithItsLightsOff) {
  DressedCar d;
  ExpectCabinView(d.looks);
  EXPECT_FALSE(d.looks.bodyLowPoly->enabled());
  EXPECT_FALSE(d.looks.glow->activeSelf());
  EXPECT_FALSE(d.looks.nearBeam->activeSelf());
  EXPECT_FALSE(d.looks.headlamp->activeSelf());
  EXPECT_EQ(d.looks.dashMaterial->GetFloat("_EmissionLM"), 0);
}

// Walks the whole cycle: InsideCar, FlyOutside, Outside, OutSideMoveToRotator, Rotator, FlyInside
// and back. The meshes change when the flight out begins but only when the flight in has ended, so
// the body is on show during both flights.
TEST(PlayerCarViews, TheViewCycleSwapsTheMeshSetsTheVolumeAndTheMirror) {
  DressedCar d;
  d.RequestView();
  EXPECT_EQ(d.mode(), CameraMode::FlyOutside);
  // The flag is cleared once it is taken, otherwise one request would keep switching views.
  EXPECT_FALSE(d.c.cam->NeedSwitchView);
  ExpectOutsideView(d.looks);
  EXPECT_EQ(d.sound().mufflerVolume, 0.8f);
  EXPECT_FALSE(d.looks.mirrorCamera->enabled());

  // Writing the field lights no lamp by itself, so the headlamp seen below shows that the dropped
  // request applied the lights.
  d.c.ax.lightMode = 2;
  d.RequestView();  // during the flight: dropped, but the lamps follow the light mode again
  EXPECT_EQ(d.mode(), CameraMode::FlyOutside);
  EXPECT_TRUE(d.looks.headlamp->activeSelf());
  // Long enough for the flight to end. The mode is asserted because each later request depends on
  // the mode it starts from.
  d.c.Seconds(1.1f);
  ASSERT_EQ(d.mode(), CameraMode::Outside);
  EXPECT_FALSE(d.looks.hands->activeSelf()) << "no hands on the wheel seen from outside";
  d.RequestView();
  EXPECT_EQ(d.mode(), CameraMode::OutSideMoveToRotator);
  d.c.Seconds(1.1f);
  ASSERT_EQ(d.mode(), CameraMode::Rotator);
  d.RequestView();
  EXPECT_EQ(d.mode(), CameraMode::FlyInside);
  // The camera is still outside at the start of the flight in, so the cabin must not replace the
  // body yet.
  ExpectOutsideView(d.looks);
  d.c.Seconds(1.1f);
  ASSERT_EQ(d.mode(), CameraMode::InsideCar);
  ExpectCabinView(d.looks);
  EXPECT_TRUE(d.looks.hands->activeSelf());
  EXPECT_EQ(d.sound().mufflerVolume, 0.4f);
  EXPECT_TRUE(d.looks.mirrorCamera->enabled());
  // The volume is worked out from the current view rather than toggled, so a repeated call inside
  // the car leaves 0.4.
  d.c.ax.CheckMufflerVolume();
  EXPECT_EQ(d.sound().mufflerVolume, 0.4f);
  d.c.ax.useHands = false;  // the stored hands option is off
  // The call asks for the hands to be shown, but the option being off wins.
  d.c.ax.RefreshHands(true);
  EXPECT_FALSE(d.looks.hands->activeSelf());
}

TEST(PlayerCarLights, TheLampObjectsShineOnlyOutsideWhileTheBeamsFollowTheMode) {
  DressedCar d;
  // Set directly so that a single switch request lands on mode 2, low beam; two more switches then
  // pass through high beam to off.
  d.c.ax.lightMode = 1;
  d.c.ax.NeedSwitchLight = true;  // to low beam
  d.c.Frames();
  const Looks& l = d.looks;
  EXPECT_EQ(d.c.ax.lightMode, 2);
  EXPECT_EQ(l.dashMaterial->GetFloat("_EmissionLM"), kGlow);
  EXPECT_TRUE(l.glow->activeSelf());
  EXPECT_TRUE(l.nearBeam->activeSelf());
  EXPECT_FALSE(l.farBeam->activeSelf());
  EXPECT_FALSE(l.headlamp->activeSelf()) << "inside, the lamp objects are off";

  // The pedal field alone is set; the taillamp is checked after the view change, which applies the
  // lamps with the brake down.
  d.c.ax.brake_pedal = true;
  d.RequestView();  // going out applies the lights again
  EXPECT_TRUE(l.headlamp->activeSelf());
  EXPECT_TRUE(l.taillamp->activeSelf()) << "the brake is down";

  // Released before the next switch. The headlamp stays lit in high beam while the taillamp goes
  // out, so the taillamp follows the brake and not the light mode.
  d.c.ax.brake_pedal = false;
  // Called directly, it applies the new mode at once, with no frame needed before the checks.
  d.c.ax.SwitchLight();  // high beam
  EXPECT_FALSE(l.nearBeam->activeSelf());
  EXPECT_TRUE(l.farBeam->activeSelf());
  EXPECT_TRUE(l.headlamp->activeSelf());
  EXPECT_FALSE(l.taillamp->activeSelf());
  d.c.ax.SwitchLight();  // off
  EXPECT_FALSE(l.glow->activeSelf());
  EXPECT_FALSE(l.headlamp->activeSelf());
  EXPECT_EQ(l.dashMaterial->GetFloat("_EmissionLM"), 0);
}

TEST(PlayerCarRemote, FarRemoteCarsShowTheirLowDetailMeshesBeyondThirtyMetres) {
  struct Case {
    bool lowPolyBody;
    float distance;  // m from the camera
    bool farDetail;
  };
  // The limit itself still counts as near: 30 m gives 900 and stays detailed, 30.01 m gives about
  // 900.6 and does not. The third case is far away but has no low-detail body, so only its wheels
  // change.
  const Case cases[] = {{true, 30, false}, {true, 30.01f, true}, {false, 30.01f, true}, {false, 10, false}};
  for (const Case& k : cases) {
    // A new car for each case, so no detail state carries over from the one before.
    DressedCar d({.remote = true}, k.lowPolyBody);
    const glm::vec3 car = d.c.t.car->transform().position();
    // The offset lies along one axis only, so the squared distance expected below is simply
    // k.distance squared.
    d.c.cam->transform().SetPosition(car + glm::vec3(0, 0, k.distance));
    d.c.cam->inited = false;  // a remote car never binds the camera; keep it where it is put
    d.c.Frames();
    const Looks& l = d.looks;
    SCOPED_TRACE(std::to_string(k.distance) + (k.lowPolyBody ? " with" : " without") + " a low-detail body");
    EXPECT_EQ(d.c.ax.isFarEnoughToLowPoly, k.farDetail);
    EXPECT_NEAR(d.c.ax.sqrDistanceToMainCamera, k.distance * k.distance, 0.01f);
    EXPECT_EQ(l.wheel->enabled(), !k.farDetail);
    EXPECT_EQ(l.wheelLowPoly->enabled(), k.farDetail);
    // The full body may be hidden only when there is a mesh to take its place; otherwise a far car
    // would be wheels without a body.
    const bool lowBody = k.lowPolyBody && k.farDetail;
    EXPECT_EQ(l.body->enabled(), !lowBody);
    // Without the lists the low-detail body is under nobody's control, so its state means nothing
    // in those cases.
    if (k.lowPolyBody) {
      EXPECT_EQ(l.bodyLowPoly->enabled(), lowBody);
    }
  }
}

// A room's dedicated server, which draws nothing.
struct DedicatedServer : platform::Component, RoomRunMode {
  bool IsServerOnly() const override { return true; }
};

TEST(PlayerCarViews, OnADedicatedServerOnlyTheRenderersFollow) {
  // The run mode enters the world through the scene callback, so SetMeshes can find it in the
  // calls below.
  DressedCar d({.scene = [](platform::World& world) {
    world.CreateObject("TalvynNetworkManager").AddComponent<DedicatedServer>();
  }});
  // On a server the first argument no longer picks a set: hiding the cabin hides the body as well,
  // and showing the outside below brings both back.
  d.c.ax.SetMeshes(true, false);
  EXPECT_FALSE(d.looks.cabin->enabled());
  EXPECT_FALSE(d.looks.body->enabled()) << "both sets, whatever the view";
  EXPECT_TRUE(d.looks.dash->activeSelf()) << "objects stay";
  d.c.ax.SetMeshes(false, true);
  EXPECT_TRUE(d.looks.cabin->enabled());
  EXPECT_TRUE(d.looks.body->enabled());
}

// The driver on foot, as the template "Props/racer2" carries him.
struct Walker : platform::Component, DriverOnFoot {
  platform::Transform* car = nullptr;
  // Starts true, so a false seen on a local car's driver can only come from an UpdateNetShadow
  // call.
  bool netshadow = true;
  // Null until UpdateAllPaints is called, so it also records whether the driver was painted at
  // all.
  platform::Transform* paintedAs = nullptr;
  void SetCar(platform::Transform& c) override { car = &c; }
  void UpdateNetShadow(bool shadow) override { netshadow = shadow; }
  void UpdateAllPaints(platform::Transform& c) override { paintedAs = &c; }
};

// The world's ground query: flat ground at 0.
struct FlatGround : platform::Component, TerrainHeightQuery {
  // The same height everywhere, so the driver's expected world height is 0 wherever the car
  // stands.
  float GetTerrainHeightUnderFeet(glm::vec3) const override { return 0; }
};

void AddDriverWorld(platform::World& world) {
  // The callback runs for the driver made from this template, so each driver brings his own
  // Walker.
  world.resources().AddTemplate("Props/racer2", [](Object& root) { root.AddComponent<Walker>(); });
  world.CreateObject("TalvynPhysics").AddComponent<FlatGround>();
}

TEST(PlayerCarDriver, GettingOutPlacesTheDriverBesideTheCarFacingAwayAndGettingInRemovesHim) {
  struct Case {
    bool exitPoint;
    // Only x and z are compared with this; the height is checked in world space against the
    // ground.
    glm::vec3 expected;  // in the car's frame
  };
  const Case cases[] = {{true, {1.1f, -0.4f, 0.5f}}, {false, {-1.25f, 0, 0}}};
  for (const Case& k : cases) {
    PlayerCarSetUp setUp{.root = nullptr, .scene = AddDriverWorld};
    DressedCar d(setUp);
    AxisCarController& ax = d.c.ax;
    platform::Transform& car = d.c.t.car->transform();
    // Added after the car was bound and with no frame in between, so ShowRacer must look for the
    // exit point when it is called.
    if (k.exitPoint) Child(*d.c.t.car, "pas0", {1.1f, -0.4f, 0.5f});
    ax.ShowRacer(true);
    ASSERT_TRUE(ax.tr_racer);
    EXPECT_TRUE(ax.racerOut);
    // Taking the point into the car's frame removes the car's own position and heading from the
    // comparison.
    const glm::vec3 at = car.InverseTransformPoint(ax.tr_racer->position());
    // Without an exit point he stands 1.25 m to the left; either way on the ground.
    EXPECT_NEAR(at.x, k.expected.x, 1e-3f) << k.exitPoint;
    EXPECT_NEAR(ax.tr_racer->position().y, 0, 1e-4f) << k.exitPoint;
    EXPECT_NEAR(at.z, k.expected.z, 1e-3f) << k.exitPoint;
    const glm::vec3 away = ax.tr_racer->position() - car.position();
    // A positive dot product means he looks less than 90 degrees off the direction from the car to
    // him.
    EXPECT_GT(glm::dot(ax.tr_racer->forward(), away), 0) << "he faces away from the car";
    auto* walker = ax.tr_racer->object().GetComponent<Walker>();
    EXPECT_EQ(walker->car, &car);
    EXPECT_FALSE(walker->netshadow);

    // This shows the outside set, which lists the seated driver too; he has to be left out while
    // racerOut is true, or he would be seen twice.
    ax.SetMeshes(false, true);
    EXPECT_FALSE(d.looks.seatedDriver->enabled()) << "the seat is empty";
    EXPECT_TRUE(d.looks.body->enabled());

    Object& driver = ax.tr_racer->object();
    // Taken while the object exists. The reference must not be used after the object is destroyed,
    // but the id can still be asked whether it is alive.
    const platform::LifeId driverLife = driver.life();
    ax.ShowRacer(false);
    EXPECT_FALSE(ax.tr_racer) << "absent at once";
    EXPECT_FALSE(ax.racer);
    EXPECT_FALSE(ax.racerOut);
    d.c.Frames();
    EXPECT_FALSE(platform::lives::Alive(driverLife));
    // The same call as before, now with the driver back, so he is shown with the rest of the
    // outside set.
    ax.SetMeshes(false, true);
    EXPECT_TRUE(d.looks.seatedDriver->enabled());
  }
}

// Online play's parts of another player's car and of the room's scene.
struct RoomCar : platform::Component, NetworkedCar, CarDescription {
  // The number that links the parts by name: racer_7 for the driver, avatar3d_7 and avatar_7 for
  // the plates.
  int PlayerId() const override { return 7; }
  // The seat can be seen from outside, so the seated driver must disappear when the walking one
  // appears.
  bool transparentWindows() const override { return true; }
};
struct Plate : platform::Component, NamePlate {
  platform::Transform* followed = nullptr;
  void SetFollowed(platform::Transform& t) override { followed = &t; }
};

TEST(PlayerCarDriver, ARemotePlayersDriverIsNamedForHimAndHisNamePlatesFollowWhoeverIsSeen) {
  PlayerCarSetUp setUp{.remote = true,
                       .root = [](Object& root) { root.AddComponent<RoomCar>(); },
                       .scene =
                           [](platform::World& world) {
                             AddDriverWorld(world);
                             world.CreateObject("avatar3d_7").AddComponent<Plate>();
                             world.CreateObject("avatar_7").AddComponent<Plate>();
                             // Online play is read from the world's settings, so it is set before
                             // the car exists; the test asserts it before relying on it.
                             world.settings().SetBool("isOnline", true);
                           }};
  DressedCar d(setUp);
  ASSERT_TRUE(T4::IsOnline());
  AxisCarController& ax = d.c.ax;
  platform::Transform& car = d.c.t.car->transform();
  Plate& plate3d = *d.c.t.world.Find<Plate>("avatar3d_7");
  Plate& plate = *d.c.t.world.Find<Plate>("avatar_7");

  ax.ShowRacer(true);
  ASSERT_TRUE(ax.tr_racer);
  EXPECT_EQ(ax.tr_racer->object().name(), "racer_7");
  auto* walker = ax.tr_racer->object().GetComponent<Walker>();
  EXPECT_TRUE(walker->netshadow) << "online play moves him";
  EXPECT_EQ(walker->paintedAs, &car) << "dressed like that car's driver";
  EXPECT_EQ(plate3d.followed, ax.tr_racer.get());
  EXPECT_EQ(plate.followed, ax.tr_racer.get());
  // No SetMeshes call comes before this check: ShowRacer itself has to empty the seat here, and
  // fill it again below.
  EXPECT_FALSE(d.looks.seatedDriver->enabled()) << "the seat behind see-through windows is empty";

  ax.ShowRacer(false);
  // The walking driver is going away, so both plates must let go of his transform and return to
  // the car.
  EXPECT_EQ(plate3d.followed, &car);
  EXPECT_EQ(plate.followed, &car);
  EXPECT_TRUE(d.looks.seatedDriver->enabled());
}

}  // namespace
}  // namespace talvyn
