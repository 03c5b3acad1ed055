// The props with game effects: the black hole's two pulls and the engine it breaks, the floating origin's
// shifts, and the herd that falls silent once a cow is dead. The hole stands at the origin of a small level;
// the test puts the player's box car where it wants it.
#include "world/props/level_props.h"

#include <gtest/gtest.h>

#include "core/ui/fader_ui.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/level_world.h"
#include "world/night/global_lightmap.h"
#include "world/props/black_hole_physic.h"
#include "world/props/critters.h"
#include "world/props/world_align.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

// The gravity of an ordinary level, and what the hole's formula must return at the edge of its
// reach and beyond.
constexpr glm::vec3 kNormalGravity{0, -9.8f, 0};

// Compares axis by axis, so a failure names the axis, and `what` tells which of several checks it
// came from.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct HoleLevel {
  HoleLevel() {
    level_test::LevelScene scene;
    // The callback runs while the level is being built and stores the tint through `this`. Its
    // local `hole` hides the member of the same name, which is looked up after Play.
    scene.extra = [this](platform::World& w) {
      Object& eye = w.CreateObject("Cam");
      eye.SetTag("MainCamera");
      eye.AddComponent<platform::Camera>();
      Object& hole = w.CreateObject("BlackHole");
      hole.transform().SetPosition({0, 0, 0});
      auto& physic = hole.AddComponent<BlackHolePhysic>();
      for (const char* name : {"Moon", "MoonGlow"}) {
        physic.moon.emplace_back(w.CreateObject(name).AddComponent<platform::MeshRenderer>());
      }
      tint = std::make_shared<platform::Material>(platform::Shader::FromSource("glow", ""));
      // Two points, blue at 0 and red at 0.5. Beyond 0.5 there is no further pair, which the tint
      // test relies on.
      physic.materials.push_back({tint, {{0, {0, 0, 1, 1}}, {0.5f, {1, 0, 0, 1}}}});
    };
    level.Play(scene);
    hole = level.world.Find<BlackHolePhysic>("BlackHole");
    car = level.world.Find<talvyn::GameControl>(talvyn::GameControl::kObjectName)->car.get();
    camera = level.world.Find<platform::Camera>("Cam");
  }

  // Puts the car `r` m from the hole along +z, at rest, and runs a frame.
  void CarAt(float r) {
    // The position is set and the speed cleared before the frame, so earlier pulls do not carry
    // over into what the next check measures.
    car->transform().SetPosition({0, 0, r});
    body()->SetVelocity(glm::vec3(0));
    level.Frames(1);
  }
  platform::Rigidbody* body() const { return car->GetComponent<platform::Rigidbody>(); }
  bool MoonShown() const { return hole->moon.front()->enabled() && hole->moon.back()->enabled(); }

  level_test::LevelWorld level;
  std::shared_ptr<platform::Material> tint;
  BlackHolePhysic* hole = nullptr;
  Object* car = nullptr;
  platform::Camera* camera = nullptr;
};

TEST(BlackHole, GravityBendsFromNormalAt1200MetresToStraightIntoTheHoleAtItsCentre) {
  // The offset is the same in all four calls, so only the proportion changes: 1 - r / 1200, held
  // at 0 beyond the reach. At 600 m it is 0.5, and the result is half the offset plus half of
  // normal gravity: (0, -4.9, -300).
  const glm::vec3 d{0, 0, -600};
  ExpectNear(HoleGravity(HoleProportion(1200, 1200), d), kNormalGravity, 1e-5f, "1200 m");
  ExpectNear(HoleGravity(HoleProportion(600, 1200), d), 0.5f * d + 0.5f * kNormalGravity, 1e-4f, "600 m");
  ExpectNear(HoleGravity(HoleProportion(0, 1200), d), d, 1e-5f, "at the centre");
  ExpectNear(HoleGravity(HoleProportion(5000, 1200), d), kNormalGravity, 1e-5f, "beyond reach");

  HoleLevel hole;
  hole.CarAt(600);
  // The result is written to the physics world's gravity, so it applies to the whole level and not
  // just to the car.
  ExpectNear(hole.level.world.physics().gravity(), 0.5f * glm::vec3(0, 0, -600) + 0.5f * kNormalGravity, 1e-3f,
             "the world's gravity");
}

TEST(BlackHole, CrossingFourHundredMetresSwapsTheFarPullForTheNearOneAndWidensTheView) {
  HoleLevel hole;
  hole.CarAt(500);
  EXPECT_TRUE(hole.MoonShown());
  EXPECT_FLOAT_EQ(hole.camera->fieldOfView, 60);
  // The far pull: 1.5e9 N·m² / (500 m)² = 6000 N towards the hole, on 1200 kg, over the next step.
  hole.level.Frames(1);
  EXPECT_NEAR(hole.body()->velocity().z, -6000.0f / 1200 * level_test::LevelWorld::kStep, 1e-3);

  hole.CarAt(300);
  EXPECT_FALSE(hole.MoonShown());
  EXPECT_NEAR(hole.body()->drag(), 0.75f, 1e-5);  // 1 - 300 / 1200
  // Angular drag is ten times the linear one: 0.75 × 10.
  EXPECT_NEAR(hole.body()->angularDrag(), 7.5f, 1e-4);
  // The view widens gradually, so a full second is run before 64 degrees is expected, with some
  // tolerance.
  hole.level.Seconds(1);
  EXPECT_NEAR(hole.camera->fieldOfView, 64, 0.2);

  hole.CarAt(500);
  EXPECT_TRUE(hole.MoonShown());
  // Going back out restores the view within a single frame, unlike the slow widening on the way
  // in.
  EXPECT_FLOAT_EQ(hole.camera->fieldOfView, 60);
}

TEST(BlackHole, RevvingFifteenHundredOverTheLimitBreaksTheEngineForGood) {
  HoleLevel hole;
  auto* engine = hole.car->GetComponent<Drivetrain>();
  // With a limit of 6000 the engine breaks above 6000 + 1500 = 7500. The two tries at 7400 and
  // 7600 lie on either side, both 300 m from the hole.
  engine->maxRPM = 6000;
  engine->perfomance = {{1000, 120}, {4000, 200}, {6050, 150}};
  engine->rpm = 7400;
  hole.CarAt(300);
  EXPECT_FALSE(engine->engine_broken);
  engine->rpm = 7600;
  hole.CarAt(300);
  EXPECT_TRUE(engine->engine_broken);
  EXPECT_EQ(engine->rpm, -1);
  EXPECT_EQ(engine->disengageRPM, 0);
  EXPECT_EQ(engine->engageRPM, 6000);
  // The curve keeps its points and their engine speeds; just the second value of each is zeroed,
  // so code reading the curve still finds the same number of entries.
  for (const glm::vec2& point : engine->perfomance) EXPECT_EQ(point.y, 0) << point.x << " rpm";
}

TEST(BlackHole, MaterialsTakeTheirTintFromTheGradientAndKeepItOutsideEveryPair) {
  const std::vector<ColorPoint> gradient = {{0.2f, {0, 0, 0, 1}}, {0.6f, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}};
  // 0.4 lies half way between the points at 0.2 and 0.6, so black to white gives 0.5. Likewise 0.8
  // is half way from white to red, where green has dropped to 0.5.
  EXPECT_NEAR(GradientColor(gradient, 0.4f)->r, 0.5f, 1e-5);
  EXPECT_NEAR(GradientColor(gradient, 0.8f)->g, 0.5f, 1e-5);
  // No colour comes back when no pair encloses the value: below the first point, exactly on the
  // last one, or with a single point. Callers must check the result before using it.
  EXPECT_FALSE(GradientColor(gradient, 0.1f));
  EXPECT_FALSE(GradientColor(gradient, 1));
  EXPECT_FALSE(GradientColor({{0, {1, 1, 1, 1}}}, 0.5f));

  HoleLevel hole;
  hole.CarAt(1500);  // 1 - 1500 / 2000 = 0.25 of the way: half way between blue and red
  EXPECT_NEAR(hole.tint->GetColor("_TintColor").r, 0.5f, 1e-4);
  // Green does not occur between blue and red, so finding it again after the frame proves that the
  // material was left alone.
  hole.tint->SetColor("_TintColor", {0, 1, 0, 1});
  hole.CarAt(500);  // 0.75: past the last point, the colour stays
  EXPECT_EQ(hole.tint->GetColor("_TintColor").g, 1);
}

// The map's lightmap on the world root, with one lamp 400 m out along x and a single-texel stamp.
struct ShiftingLightmap {
  explicit ShiftingLightmap(Object& root) : lightmap(root.AddComponent<GlobalLightmap>()) {
    auto stamp = std::make_shared<platform::Texture>(1, 1, platform::TextureOptions{.mipmaps = false});
    stamp->SetPixel(0, 0, platform::kWhite);
    lightmap.add_textures.push_back(stamp);
    // The lamp is a child of the root, so moving the root moves the lamp, and the lightmap has to
    // collect it again at its new place.
    Object& lamp = root.world().CreateObject("Lamp", &root.transform());
    lamp.transform().SetPosition({400, 0, 0});
    lamp.AddComponent<LightObject>();
  }
  // The texel column the lamp's stamp was last collected at.
  float Column() const { return lightmap.newPixels.empty() ? -1 : lightmap.newPixels.front().x; }

  GlobalLightmap& lightmap;
};

TEST(WorldAlign, ShiftsTheWorldBackOnlyAlongTheAxisThePlayerStrayedOnAndTheLightsFollow) {
  platform::World world;
  Object& root = world.CreateObject("World");
  ShiftingLightmap lights(root);
  auto& align = root.AddComponent<WorldAlign>();
  // The player must carry this name and hang under the root, so that shifting the root carries the
  // player back along with everything else.
  Object& player = world.CreateObject(WorldAlign::kPlayerName, &root.transform());
  world.RunFrame(0.02f);
  // Converts metres to texels on a map 1024 texels wide.
  constexpr float kTexelsPerMetre = 1024 * GlobalLightmap::kDefaultScale;
  // Where a one-texel stamp lands from its lamp: half a texel back in each direction, and 2 to the right.
  constexpr float kAcross = 1.5f, kAlong = -0.5f;
  const float before = lights.Column();
  EXPECT_NEAR(before, 400 * kTexelsPerMetre + kAcross, 1e-3f);

  // 2100 m on x is far enough to trigger a shift and 500 m on z is not. The root moves by the
  // player's whole x, so the player lands at 0 on that axis and keeps z = 500.
  player.transform().SetPosition({2100, 0, 500});
  world.RunFrame(0.02f);
  ExpectNear(root.transform().position(), {-2100, 0, 0}, 1e-3f, "x only");
  // The lamp goes from 400 to 400 - 2100 = -1700 m. A negative column wraps round by adding 1024.
  ExpectNear(player.transform().position(), {0, 0, 500}, 1e-3f, "the player near the centre");
  // The lamp now stands at -1700 m: collected again there, on the map's far side.
  EXPECT_NEAR(lights.Column(), 1024 - 1700 * kTexelsPerMetre + kAcross, 1e-2f);

  // This is a world position, set after the first shift. Now x = 300 stays below the limit and z =
  // 2100 exceeds it, so the root keeps its earlier x and gains -2100 on z.
  player.transform().SetPosition({300, 0, 2100});
  world.RunFrame(0.02f);
  ExpectNear(root.transform().position(), {-2100, 0, -2100}, 1e-3f, "then z only");
  // deltaPos adds up all shifts so far, while dz holds the distance strayed on z, with the
  // opposite sign.
  ExpectNear(align.deltaPos, {-2100, 0, -2100}, 1e-3f, "the total");
  EXPECT_EQ(align.dz, 2100);
  ASSERT_FALSE(lights.lightmap.newPixels.empty());
  // The lamp started at z = 0 and is now at -2100 m, so its row wraps the same way as its column
  // did before.
  EXPECT_NEAR(lights.lightmap.newPixels.front().y, 1024 - 2100 * kTexelsPerMetre + kAlong, 1e-2f);
}

TEST(Cows, TheHerdLowsAtMostEveryTenSecondsAndNeverOnceACowIsDead) {
  platform::World world;
  // Three seconds of sound, long enough to be still playing when asked.
  const std::vector<float> samples(8000 * 3, 0.1f);
  auto moo = platform::AudioClip::FromSamples("moo", samples, 8000);
  auto dying = std::make_shared<platform::AnimatorController>();
  // Grazing loops and the death clip does not, so a dead cow plays its clip once.
  dying->AddState("graze", std::make_shared<platform::AnimationClip>("graze", 1, platform::AnimationClip::kLoop));
  dying->AddState(Cow::kDeathClip, std::make_shared<platform::AnimationClip>(Cow::kDeathClip, 1));
  Object& herd = world.CreateObject("Herd");
  herd.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
  auto& sound = herd.AddComponent<platform::AudioSource>();
  sound.clip = moo;
  auto& cows = herd.AddComponent<Cows>();
  Object& cow_object = world.CreateObject("Cow");
  cow_object.AddComponent<platform::Animator>().SetController(dying);
  cow_object.AddComponent<platform::AudioSource>().clip = moo;
  auto& cow = cow_object.AddComponent<Cow>();
  cows.cows.emplace_back(cow);
  platform::Collider& passer = world.CreateObject("Car").AddComponent<platform::BoxCollider>();

  // Steps of 0.1 s, so times are accurate to about one step. The waits below leave room for that
  // or start from time already run.
  auto run = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) world.RunFrame(0.1f);
  };
  run(0.2f);
  cows.OnTriggerEnter(passer);
  EXPECT_FALSE(sound.isPlaying()) << "within 10 s of the level's start";
  // Together with the first 0.2 s this makes a little over 10 s since the start, just past the
  // silent period.
  run(10);
  cows.OnTriggerEnter(passer);
  EXPECT_TRUE(sound.isPlaying());
  run(5);
  // Stopped by hand so that a playing sound afterwards could only come from the new trigger. Only
  // 5 s have passed since the last one.
  sound.Stop();
  cows.OnTriggerEnter(passer);
  EXPECT_FALSE(sound.isPlaying()) << "within 10 s of the last";

  // The cow reacts to being touched itself, apart from the herd's trigger zone: it dies and plays
  // its own sound, while the herd's source stays quiet.
  cow.OnTriggerEnter(passer);
  EXPECT_FALSE(cow.live);
  EXPECT_TRUE(cow_object.GetComponent<platform::AudioSource>()->isPlaying());
  // By now 17 s have passed since the herd last lowed, so the 10 s wait is over and the dead cow
  // is the one remaining reason for silence.
  run(12);
  cows.OnTriggerEnter(passer);
  EXPECT_FALSE(sound.isPlaying()) << "a dead cow silences the herd";
}

TEST(LevelProps, TheStandAloneSpawnReplacesTheSceneCarWithTheStoredOneAtTheStart) {
  level_test::LevelWorld level;
  level.AddCar("Niva");
  // The stored name picks which car is spawned. It must match a car registered with AddCar, here
  // the line above.
  level.world.settings().SetString("CarName", "Niva");
  level.world.resources().AddScene("ferry", [](platform::World& w) {
    w.CreateObject(Parom::kStartName).transform().SetPosition({5, 1, 7});
    Object& eye = w.CreateObject("Cam");
    eye.SetTag("MainCamera");
    eye.AddComponent<platform::Camera>();
    eye.AddComponent<CarCamera>();
    Object& stale = w.CreateObject("OldCar");
    // The component starts out pointing to the old car. Afterwards the same handle must lead to
    // the new one, which is why the test reads it back from Parom.
    w.CreateObject("Ferry").AddComponent<Parom>().car = stale;
  });
  level.world.LoadScene("ferry");
  level.Frames(1);
  EXPECT_EQ(level.world.Find("OldCar"), nullptr);
  Object* car = level.world.Find<Parom>("Ferry")->car.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "Niva");
  ExpectNear(car->transform().position(), {5, 1, 7}, 1e-4f, "at the start");
}

TEST(LevelProps, TheCarTriggersOpenTheM5InTheGarageOrHandOverTheBrabusAndStartAgain) {
  level_test::LevelWorld level;
  // An empty scene is enough, but it has to be registered under this name for the load to have a
  // target.
  level.world.resources().AddScene("garage", [](platform::World&) {});
  level.Play({});
  platform::Collider& car = *level.world.Find<platform::Collider>("Uaz");
  level.world.CreateObject("Showroom").AddComponent<BmwSelectAndOpen>().OnTriggerEnter(car);
  // The settings are written in the handler itself, before the fade ends. The defaults of false
  // and 0 mean a missing key is not mistaken for a written one.
  EXPECT_TRUE(level.world.settings().GetBool("M5Opened", false));
  EXPECT_EQ(level.world.settings().GetInt("SelCar", 0), BmwSelectAndOpen::kM5Index);
  level.Seconds(0.5f);  // the fade
  EXPECT_EQ(level.world.sceneName(), "garage");

  level.Play({});
  // The level is replaced by one of the same name, so the name alone proves nothing. An object
  // added by hand vanishes only if the scene is really loaded anew.
  level.world.CreateObject("Marker");
  // The collider is looked up again because `car` belonged to the level that the garage replaced.
  level.world.CreateObject("Gift").AddComponent<BrabusGetScript>().OnTriggerEnter(
      *level.world.Find<platform::Collider>("Uaz"));
  level.Frames(1);  // straight away, without a fade
  EXPECT_EQ(level.world.settings().GetString("PlayerCar", ""), "Brabus");
  EXPECT_EQ(level.world.sceneName(), "way1");
  EXPECT_EQ(level.world.Find("Marker"), nullptr);
}

TEST(LevelProps, TheBonusTurnsAboutTheVerticalAtFiveRadiansASecondAndTheStarSphereSlowly) {
  platform::World world;
  Object& bonus = world.CreateObject("Bonus");
  // Placed 5 m from the origin, so a turn about the world's axis instead of its own would move it
  // and fail the position check.
  bonus.transform().SetPosition({3, 0, 4});
  bonus.AddComponent<BonusRotator>();
  Object& sky = world.CreateObject("Stars");
  sky.AddComponent<SpaceSphere>();
  world.RunFrame(0.1f);
  ExpectNear(bonus.transform().position(), {3, 0, 4}, 1e-5f, "it turns in place");
  // 5 radians a second over 0.1 s is 0.5 radians, about 28.6 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(bonus.transform().rotation())), glm::degrees(0.5f), 1e-2);
  ExpectNear(sky.GetComponent<SpaceSphere>()->rotator, {0.3f, 0.4f, 0.5f}, 1e-6f, "its rates");
  // The rates are in degrees a second about three axes. For so small a turn they add up like a
  // vector: a length of about 0.707 over 0.1 s gives about 0.07 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(sky.transform().rotation())), 0.1f * glm::length(glm::vec3(0.3f, 0.4f, 0.5f)),
              5e-3);
}

}  // namespace
}  // namespace world_test
