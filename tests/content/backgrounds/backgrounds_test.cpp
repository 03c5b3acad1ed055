// The garage's backgrounds as the garage loads them, and the paint they and the driving scenes give a car.

#include "content/backgrounds/backgrounds.h"

#include <gtest/gtest.h>

#include <string>

#include "content/cars/car_template.h"
#include "content/plants/plants_content.h"
#include "content/sky/sky_content.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "garage/paint/paint_links.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"
#include "world/water/water.h"

namespace talvyn::content {
namespace {

// Seconds in one frame at 60 frames a second.
constexpr float kFrame = 1.0f / 60;

// A world with the templates registered but nothing placed in it. Members are built before the
// constructor's body runs, so the scope is already in force while the templates are registered.
struct GameWorld {
  GameWorld() {
    RegisterSky(world);
    RegisterPlants(world);
    RegisterCarTemplates(world);
    RegisterBackgrounds(world);
  }
  platform::World world;
  // Declared after the world because it is built from it; being destroyed in the reverse order, it
  // also ends before the world does.
  GameScope scope{world};
};

TEST(Backgrounds, EachStandsWithALevelClearSpotForTheCarAtTheOrigin) {
  for (std::string_view name : T4::backgrounds) {
    SCOPED_TRACE(std::string(name));
    // A new world for each name, so that the solids of one background cannot hold up or block the
    // rays cast in the next.
    GameWorld game;
    platform::Object* root = game.world.Instantiate(BackgroundTemplatePath(name));
    ASSERT_TRUE(root);
    const auto* background = root->GetComponent<Background>();
    ASSERT_TRUE(background);
    // The garage's orbit camera circles the car 4 to 6 m off; all of that must be in view.
    EXPECT_GE(background->far_view_distance, 50);
    game.world.RunFrame(kFrame);
    // The car's wheels find level ground under every corner of even a lorry.
    for (glm::vec3 at : {glm::vec3(0, 3, 0), glm::vec3(1.3f, 3, 3.5f), glm::vec3(-1.3f, 3, -3.5f),
                         glm::vec3(1.3f, 3, -3.5f), glm::vec3(-1.3f, 3, 3.5f)}) {
      // The rays start 3 m up and are 10 m long, so they reach down to y = -7: ground that lies
      // too low is still hit, and then fails the height check with a figure to show for it.
      platform::RaycastHit hit;
      ASSERT_TRUE(game.world.physics().Raycast(at, {0, -1, 0}, hit, 10)) << at.x << ", " << at.z;
      EXPECT_NEAR(hit.point.y, 0, 0.005f);
    }
    // Nothing stands in the way of the camera round the car.
    for (float compass = 0; compass < 360; compass += 30) {
      // Compass 0 points along +z and 90 along +x; steps of 30 degrees give twelve rays.
      const glm::vec3 out{std::sin(glm::radians(compass)), 0, std::cos(glm::radians(compass))};
      // Cast at 1.5 m above the ground and half a metre past the camera's widest orbit of 6 m.
      EXPECT_FALSE(game.world.physics().Raycast({0, 1.5f, 0}, out, 6.5f)) << compass;
    }
  }
}

TEST(Backgrounds, TheirSeasAndRiversAreLiveWaterThatMirrorsTheSky) {
  for (std::string_view name : {"sochi", "rs", "smotra", "kosa", "bridge"}) {
    SCOPED_TRACE(std::string(name));
    GameWorld game;
    platform::Object* root = game.world.Instantiate(BackgroundTemplatePath(name));
    ASSERT_TRUE(root);
    const std::vector<Water*> surfaces = root->GetComponentsInChildren<Water>();
    // Stops the test unless there is exactly one surface, since the first is used without another
    // check.
    ASSERT_EQ(surfaces.size(), 1u);
    const auto* renderer = surfaces[0]->GetComponent<platform::MeshRenderer>();
    ASSERT_TRUE(renderer);
    // Its simple look mirrors the map's own sky, not the material's default.
    EXPECT_NE(renderer->sharedMaterial()->GetColor("_SkyTopColor"),
              platform::Material(platform::Shader::FromFile("water")).GetColor("_SkyTopColor"));
  }
}

TEST(Backgrounds, AnOpenAirOneHidesTheScenesSkyForItsOwnAndTheHallHidesItToo) {
  for (std::string_view name : {"rs", "magadan_garage"}) {
    SCOPED_TRACE(std::string(name));
    GameWorld game;
    // The names matter: the paths looked up below begin with "Sky/" and "Background/".
    game.world.Instantiate(kSkyTemplate)->SetName("Sky");
    game.world.Instantiate(BackgroundTemplatePath(name))->SetName("Background");
    // One frame has to run with both in place before the result is looked at.
    game.world.RunFrame(kFrame);
    // The scene's sun, dome and the bowl under it give way; the background's own light shines.
    for (const char* part : {"Sky/Sunlight", "Sky/sky_sphere", "sky_horizon"})
      EXPECT_FALSE(game.world.Find(part)) << part;
    EXPECT_TRUE(game.world.Find("Background/BackgroundSun"));
  }
}

TEST(Backgrounds, CarPaintFindsEveryPictureAndMaterialItCanAskFor) {
  GameWorld game;
  platform::Resources& resources = game.world.resources();
  RegisterPaintLibrary(game.world);
  // Names that neither the list of backgrounds nor the numbered ways add. A name that comes up
  // twice is merely checked twice.
  std::vector<std::string> cubes = {"garage_duo", "way1_low", "sochi_low", "polygon", "map"};
  for (std::string_view name : T4::backgrounds) cubes.emplace_back(name);
  for (int way = 1; way <= 19; ++way) cubes.push_back("way" + std::to_string(way));
  for (const std::string& cube : cubes) {
    // Asserted first, because the next line uses the loaded picture without a null check.
    ASSERT_TRUE(resources.HasAsset<platform::Texture>("Cubemaps/" + cube)) << cube;
    EXPECT_TRUE(resources.Load<platform::Texture>("Cubemaps/" + cube)->isCube()) << cube;
  }
  // Walks the enumeration by number from 0 to its last tested value, so a paint type added after
  // ctRacerSuit is not covered until this bound moves.
  for (int type = 0; type <= static_cast<int>(PaintType::ctRacerSuit); ++type) {
    const std::string_view shader = ShaderNameFromType(static_cast<PaintType>(type));
    EXPECT_TRUE(PaintShader(game.world, shader)) << shader;
  }
  // The same walk over the parts, each in its solid and its see-through form; ptRacer is the bound
  // to move here.
  for (int part = 0; part <= static_cast<int>(PaintPartType::ptRacer); ++part) {
    for (bool see_through : {false, true}) {
      const std::string_view material = DefaultMaterialName(static_cast<PaintPartType>(part), see_through);
      EXPECT_TRUE(NewBodyMaterial(game.world, material)) << material;
    }
  }
  // What a saved part reloads: the shader's name less "Car/".
  for (const char* base : {"Metallic", "Candy", "Colorshift", "Neon"}) EXPECT_TRUE(NewBodyMaterial(game.world, base));
}

TEST(Backgrounds, TheirPicturesShowThePlaceWhileTheHighwaysLeaveTheirSkyToTheLiveOne) {
  GameWorld game;
  platform::Resources& resources = game.world.resources();
  for (std::string_view name : T4::backgrounds) {
    auto cube = resources.Load<platform::Texture>("Cubemaps/" + std::string(name));
    // Alpha tells the two kinds apart. One pixel of the upward face stands for the sky: 1 means
    // the picture has its own.
    EXPECT_FLOAT_EQ(cube->GetPixel(platform::CubeFace::kPositiveY, 5, 5).a, 1) << name;
  }
  auto highway = resources.Load<platform::Texture>("Cubemaps/way5");
  // Here the upward face is clear, leaving the sky to the live one, while the downward face is
  // still opaque.
  EXPECT_FLOAT_EQ(highway->GetPixel(platform::CubeFace::kPositiveY, 5, 5).a, 0);
  EXPECT_FLOAT_EQ(highway->GetPixel(platform::CubeFace::kNegativeY, 5, 5).a, 1);
}

// The paint of a car driven in a scene mirrors that scene's cubemap, found by the scene's name.
TEST(Backgrounds, EveryPlaceACarIsDrivenInHasItsOwnReflection) {
  GameWorld game;
  platform::Resources& resources = game.world.resources();
  // Five named places and way1 to way19 make 24 scenes; only the presence of the picture is
  // checked, not its shape.
  std::vector<std::string> scenes = {"polygon", "factory", "factory_yard", "drift_garage", "drift_arena"};
  for (int k = 1; k <= 19; ++k) scenes.push_back("way" + std::to_string(k));
  for (const std::string& scene : scenes) {
    EXPECT_TRUE(resources.HasAsset<platform::Texture>("Cubemaps/" + scene)) << scene;
  }
}

// A car in the garage hall, its paints loaded from the store.
struct CarInTheHall : GameWorld {
  // The base constructor has already registered the templates, so the hall can be placed here.
  CarInTheHall() { world.Instantiate(BackgroundTemplatePath("magadan_garage"))->SetName("Background"); }
  // Puts the car at the origin, unturned (the quaternion's first number is w), and runs a frame
  // before handing it back, so callers see its paints after their first update.
  platform::Object* PlaceCar() {
    platform::Object* car = world.Instantiate("Vesta", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    world.RunFrame(kFrame);
    return car;
  }
  // Null both when the car has no such part and when the part has no paint, so one check at the
  // caller covers the two.
  static Paint* PaintOf(platform::Object& car, const char* path) {
    platform::Transform* part = car.transform().Find(path);
    return part ? part->object().GetComponent<Paint>() : nullptr;
  }
};

TEST(Backgrounds, ACarsSavedPaintComesBackAsItWasAndItsWindowsStayGlass) {
  CarInTheHall hall;
  platform::Object* car = hall.PlaceCar();
  Paint* body = CarInTheHall::PaintOf(*car, "Body/Paint");
  Paint* windows = CarInTheHall::PaintOf(*car, "Body/Glass");
  // All four parts are checked at once, before any of the pointers is used.
  ASSERT_TRUE(body && windows && CarInTheHall::PaintOf(*car, "Body/Chrome") && CarInTheHall::PaintOf(*car, "BodyFar"));
  EXPECT_EQ(windows->paintType, PaintType::ctGlass);
  // Colour and glass shader are noted before the first save, and both reloads are compared with
  // these rather than with each other, so a slow drift would show.
  const platform::Color colour = body->MaterialGetColor("_Color");
  const std::string glass_shader = windows->material->shader()->name();
  body->Save();
  windows->Save();
  // The second round loads what the first reloaded car saved, which shows that saving a restored
  // paint keeps it as it was.
  for (int reload = 0; reload < 2; ++reload) {
    // The old car goes before the new one is placed, and its paint pointers die with it; that is
    // why body and windows are looked up afresh.
    hall.world.DestroyImmediate(*car);
    car = hall.PlaceCar();
    body = CarInTheHall::PaintOf(*car, "Body/Paint");
    windows = CarInTheHall::PaintOf(*car, "Body/Glass");
    // The saved name is the shader's without its "Car/" prefix.
    EXPECT_EQ(body->material->name(), "Metallic");
    // Compared as 8-bit channels, so a rounding of the float colour on its way through the store
    // does not count as a change.
    EXPECT_EQ(platform::ToColor32(body->MaterialGetColor("_Color")), platform::ToColor32(colour));
    EXPECT_EQ(windows->paintType, PaintType::ctGlass);
    EXPECT_EQ(windows->material->shader()->name(), glass_shader);
    body->Save();
    windows->Save();
  }
}

// The garage's hub as paint sees it: the name of the background that stands.
class StandingBackground : public platform::Component, public PaintBackdrop {
 public:
  // Set by the scene below and handed out unchanged as the backdrop's name.
  std::string name;
  std::string paintBackgroundName() const override { return name; }
};

TEST(Backgrounds, InTheGarageACarMirrorsTheBackgroundThatStands) {
  GameWorld game;
  // The scene is only described here; LoadScene below asks for it by the same name. The hub is
  // created first, ahead of the car whose paint needs it.
  game.world.resources().AddScene("garage", [](platform::World& scene) {
    scene.CreateObject("garage").AddComponent<StandingBackground>().name = "sochi";
    scene.Instantiate(BackgroundTemplatePath("sochi"))->SetName("Background");
    scene.Instantiate("Vesta", {0, 0, 0}, glm::quat(1, 0, 0, 0));
  });
  game.world.LoadScene("garage");
  // Two frames pass before the paint is read.
  game.world.RunFrame(kFrame);
  game.world.RunFrame(kFrame);
  platform::Object* car = game.world.Find("Vesta");
  ASSERT_TRUE(car);
  const auto sochi = game.world.resources().Load<platform::Texture>("Cubemaps/sochi");
  // Paint, chrome and the BodyFar part are each checked, since every one has a material of its own
  // to be given the cubemap.
  for (const char* part : {"Body/Paint", "Body/Chrome", "BodyFar"}) {
    const Paint* paint = car->transform().Find(part)->object().GetComponent<Paint>();
    // Compares the texture itself with the one loaded above, so a different picture of the same
    // look would not pass.
    EXPECT_EQ(paint->material->GetTexture("_Cube"), sochi) << part;
  }
}

}  // namespace
}  // namespace talvyn::content
