// The planar water surface: which look it takes on which device and material, the pictures it draws as a camera
// is about to draw it, and the clipped, mirrored views those pictures are drawn through. The pond is a flat box
// 20 m across at y = 0, watched by a camera 5 m up and 20 m off, with the "Player" beside it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/graphics/quality_level.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/property_id.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/water/water.h"
#include "world/water/water_waves.h"

namespace world_test {
namespace {

using namespace talvyn;
using Mode = Water::WaterMode;

class FixedQuality : public platform::Component, public QualityLevel {
 public:
  int CurrentQualityLevel() const override { return level; }
  void SetQualityLevel(int wanted, bool) override { level = wanted; }
  int level = 4;
};

struct Pond {
  explicit Pond(std::optional<std::string> tag = "Refractive", std::optional<int> quality = std::nullopt) {
    if (quality) world.CreateObject(std::string(kGraphicsObjectName)).AddComponent<FixedQuality>().level = *quality;
    platform::Object& eye = world.CreateObject("Cam");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 5, -20});
    eye.transform().LookAt({0, 0, 0});
    camera = &eye.AddComponent<platform::Camera>();
    world.CreateObject(Water::kPlayerName).transform().SetPosition({0, 1, -12});
    platform::Object& pond = world.CreateObject("Pond");
    pond.SetLayer(Water::kWaterLayer);
    pond.transform().SetLocalScale({20, 0.01f, 20});
    auto& renderer = pond.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = platform::Cube();
    material = std::make_shared<platform::Material>(platform::Shader::FromSource("water", ""));
    if (tag) material->SetOverrideTag(Water::kModeTag, *tag);
    renderer.SetSharedMaterial(material);
    water = &pond.AddComponent<Water>();
    water->ViewDistance = 100;
    // Something to see: a block on the bank.
    platform::Object& bank = world.CreateObject("Bank");
    bank.transform().SetPosition({0, 1, 15});
    bank.AddComponent<platform::MeshRenderer>().sharedMesh = platform::Cube();
    bank.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<platform::Material>(platform::Shader::FromSource("plain", "")));
  }

  // One frame, drawn: the cameras that drew (the view and the surface's pictures).
  int Drawn() {
    world.RunFrame(1.0f / 60);
    renderer.Render(world);
    return renderer.stats().cameras;
  }

  platform::World world;
  platform::NullRenderer renderer;
  platform::Camera* camera = nullptr;
  std::shared_ptr<platform::Material> material;
  Water* water = nullptr;
};

TEST(WaterSurface, WeakDevicesAndTheLowestQualityTakeTheSimpleLook) {
  struct Case {
    int graphics, system;
    std::optional<int> quality;
    bool weak;
  };
  const Case cases[] = {{299, 4000, 3, true},
                        {300, 4000, 3, false},
                        {4000, 719, 3, true},
                        {4000, 720, 3, false},
                        {4000, 4000, 0, true},
                        {4000, 4000, 1, false},
                        {4000, 4000, std::nullopt, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsWeakWaterDevice(c.graphics, c.system, c.quality), c.weak)
        << c.graphics << " MB graphics, " << c.system << " MB system, quality " << c.quality.value_or(-1);
  }
}

TEST(WaterSurface, TheMaterialsTagNamesTheBestLookItTakes) {
  EXPECT_EQ(WaterModeFromTag("Refractive"), Mode::Refractive);
  EXPECT_EQ(WaterModeFromTag("Reflective"), Mode::Reflective);
  EXPECT_EQ(WaterModeFromTag("reflective"), Mode::Simple);
  EXPECT_EQ(WaterModeFromTag(std::nullopt), Mode::Simple);
}

TEST(WaterSurface, DrawsAPictureForEachLookAboveSimpleAndSetsItsKeyword) {
  struct Case {
    std::optional<std::string> tag;
    Mode wanted;
    std::optional<int> quality;
    int cameras;
    const char* keyword;
  };
  const Case cases[] = {
      {"Refractive", Mode::Refractive, std::nullopt, 3, "WATER_REFRACTIVE"},
      {"Refractive", Mode::Reflective, std::nullopt, 2, "WATER_REFLECTIVE"},
      {"Reflective", Mode::Refractive, std::nullopt, 2, "WATER_REFLECTIVE"},
      {std::nullopt, Mode::Refractive, std::nullopt, 1, "WATER_SIMPLE"},
      {"Refractive", Mode::Refractive, 0, 1, "WATER_SIMPLE"},
  };
  for (const Case& c : cases) {
    Pond pond(c.tag, c.quality);
    pond.water->m_WaterMode = c.wanted;
    EXPECT_EQ(pond.Drawn(), c.cameras) << c.keyword;
    EXPECT_TRUE(pond.material->IsKeywordEnabled(c.keyword)) << c.keyword;
    for (const char* other : {"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"}) {
      EXPECT_EQ(pond.material->IsKeywordEnabled(other), std::string(other) == c.keyword) << c.keyword << " " << other;
    }
    EXPECT_EQ(pond.material->GetTexture("_ReflectionTex") != nullptr, c.cameras >= 2) << c.keyword;
    EXPECT_EQ(pond.material->GetTexture("_RefractionTex") != nullptr, c.cameras >= 3) << c.keyword;
  }
}

TEST(WaterSurface, WithoutARendererDrawingNoPictureCanBeMade) {
  Pond pond;
  pond.world.RunFrame(1.0f / 60);
  EXPECT_EQ(pond.water->FindHardwareWaterSupport(), Mode::Simple);
}

TEST(WaterSurface, IsDrawnOnlyWithinItsViewDistanceOfThePlayer) {
  Pond pond;
  pond.water->ViewDistance = 0;
  EXPECT_EQ(pond.Drawn(), 1);
  EXPECT_FALSE(pond.water->bShow);
  EXPECT_FALSE(pond.world.Find<platform::MeshRenderer>("Pond")->enabled());
  pond.water->ViewDistance = 20;
  EXPECT_EQ(pond.Drawn(), 3);
  EXPECT_TRUE(pond.water->bShow);
}

TEST(WaterSurface, ThePicturesGoWhenTheSurfaceIsSwitchedOff) {
  Pond pond;
  pond.Drawn();
  ASSERT_EQ(pond.water->m_ReflectionCameras.size(), 1u);
  platform::Handle<platform::Camera> reflection = pond.water->m_ReflectionCameras.front().second;
  ASSERT_TRUE(reflection);
  EXPECT_FALSE(reflection->enabled());  // it draws only when the surface asks
  pond.water->SetEnabled(false);
  EXPECT_TRUE(pond.water->m_ReflectionCameras.empty());
  EXPECT_EQ(pond.water->m_ReflectionTexture, nullptr);
  pond.world.RunFrame(1.0f / 60);
  EXPECT_FALSE(reflection);
}

TEST(WaterSurface, TheMirrorMatrixReflectsInThePlaneAndTheClipPlaneBecomesTheNearPlane) {
  // The plane y = 2: n = (0, 1, 0), d = -2.
  const glm::mat4 mirror = Water::CalculateReflectionMatrix({0, 1, 0, -2});
  const glm::vec4 above{3, 5, -1, 1};
  EXPECT_EQ(glm::vec3(mirror * above), glm::vec3(3, -1, -1));
  EXPECT_EQ(glm::vec3(mirror * glm::vec4(7, 2, 4, 1)), glm::vec3(7, 2, 4));

  Pond pond;
  pond.Drawn();
  const platform::Camera& view = *pond.camera;
  // Through the refraction's projection, a point just on the surface lies on the near plane (depth -1).
  const glm::vec4 plane = pond.water->CameraSpacePlane(view, {0, 0, 0}, {0, 1, 0}, -1);
  const glm::mat4 oblique = Water::CalculateObliqueMatrix(view.projectionMatrix(), plane);
  const glm::vec4 on_surface = oblique * view.worldToCameraMatrix() * glm::vec4(2, pond.water->m_ClipPlaneOffset, 3, 1);
  EXPECT_NEAR(on_surface.z / on_surface.w, -1, 1e-3);
  // What lies under the water stays in front of it; what stands above falls behind the near plane.
  const glm::vec4 under = oblique * view.worldToCameraMatrix() * glm::vec4(0, -1, 5, 1);
  const glm::vec4 over = oblique * view.worldToCameraMatrix() * glm::vec4(0, 1, 5, 1);
  EXPECT_GT(under.z / under.w, -1);
  EXPECT_LT(over.z / over.w, -1);
}

TEST(WaterFrames, StepAtMostOnceAFrameAtTheirRateAndNeverAtRateZero) {
  double last = 0;
  int dx = 0;
  EXPECT_FALSE(StepWaterFrame(0, 100, last, dx));
  EXPECT_EQ(dx, 0);
  EXPECT_TRUE(StepWaterFrame(10, 0.15, last, dx));
  EXPECT_FALSE(StepWaterFrame(10, 0.2, last, dx));  // only 0.05 s on
  EXPECT_TRUE(StepWaterFrame(10, 0.3, last, dx));
  EXPECT_EQ(dx, 2);
  dx = kWaterFrames;
  EXPECT_TRUE(StepWaterFrame(10, 1, last, dx));
  EXPECT_EQ(dx, 0);  // 65 frames, 0 … 64
}

TEST(WaterWaves, AWaveStartsPartWayThroughItsRollAndSlidesDownToItsPlaceFading) {
  platform::World world;
  world.random().Seed(7);
  platform::Object& sprite = world.CreateObject("Wave");
  sprite.transform().SetPosition({0, 0, 0});
  // It wakes as it is added: it starts its roll the default 10 m up, and takes 10 s.
  auto& wave = sprite.AddComponent<Water5Wave>();
  world.RunFrame(1.0f / 60);
  // A random phase: it does not begin at the top of its roll.
  EXPECT_GT(wave.moving_time, 0.5);
  EXPECT_LT(wave.moving_time, 10.0);
  for (int frame = 0; frame < 400; ++frame) {
    world.RunFrame(1.0f / 60);
    const float t = static_cast<float>(wave.moving_time / wave.MovingTime);
    ASSERT_NEAR(sprite.transform().position().y, 10 * (1 - t), 1e-3);
    ASSERT_NEAR(wave.alpha, wave.n < 0.9f ? wave.n / 0.9f : (1 - wave.n) * 10, 1e-5);
    ASSERT_GE(wave.alpha, -1e-4f);
  }
}

TEST(WaterWaves, TheSeedsAndFrameStripsRunOnTheirMaterials) {
  platform::World world;
  auto material = [] { return std::make_shared<platform::Material>(platform::Shader::FromSource("w", "")); };
  auto& seed = world.CreateObject("Lake").AddComponent<Water5Ctrl>();
  seed.water = material();
  seed.seed = 9.95f;
  auto& floor = world.CreateObject("Floor").AddComponent<CausticAnimator>();
  floor.caustic_floor = material();
  floor.fps = 10;
  platform::Object& foam_object = world.CreateObject("Foam");
  const auto shared_foam = material();
  foam_object.AddComponent<platform::MeshRenderer>().SetSharedMaterial(shared_foam);
  auto& foam = foam_object.AddComponent<Pena>();
  foam.fps = 10;
  for (int frame = 0; frame < 4; ++frame) world.RunFrame(0.15f);
  // 9.95 + 0.15 would pass 10: back to 0, then on.
  EXPECT_NEAR(seed.seed, 0.45f, 1e-4);
  EXPECT_FLOAT_EQ(seed.water->GetFloat("_Seed"), seed.seed);
  EXPECT_EQ(floor.dx, 4);
  EXPECT_FLOAT_EQ(floor.caustic_floor->GetVector("_CausticXY").x, 4 * 0.625f);
  EXPECT_FLOAT_EQ(foam.water->GetFloat("_CausticX"), 4.0f / kWaterFrames);
  EXPECT_NE(foam.water, shared_foam);  // its own copy of the renderer's material
}

TEST(WaterWaves, APlaneTakesItsNoiseWavesTenVerticesAFrameAndChangesShapeOncePerPass) {
  platform::World world;
  platform::Object& plane = world.CreateObject("Swell");
  auto& renderer = plane.AddComponent<platform::MeshRenderer>();
  auto shared = platform::Quad(4, 4);  // four vertices in its x-y plane
  renderer.sharedMesh = shared;
  renderer.SetSharedMaterial(std::make_shared<platform::Material>(platform::Shader::FromSource("w", "")));
  auto& waves = plane.AddComponent<PlaneWave>();
  world.RunFrame(0.02f);
  ASSERT_NE(waves.mesh, shared);  // its own copy
  // Ten vertices a frame over four: two and a half passes in the first frame.
  EXPECT_EQ(waves.v, 2);
  const glm::vec2 phase{waves.dx1 + waves.dx2 + waves.dx3, waves.dy1 + waves.dy2 + waves.dy3};
  for (const glm::vec3& vertex : waves.mesh->vertices()) {
    EXPECT_NEAR(vertex.z, PlaneWaveHeight(0.5f, {vertex.x, vertex.y}, phase), 1e-5);
    EXPECT_LE(vertex.z, -4 + 0.5f * std::sin(1.0f) + 1e-5f);
    EXPECT_GE(vertex.z, -4 - 1e-5f);
  }
  EXPECT_EQ(shared->vertices().front().z, 0);  // the shared mesh keeps its shape
}

}  // namespace
}  // namespace world_test
