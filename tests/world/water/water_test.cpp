// Water volumes as the scenes make them: a trigger box tagged "water" whose top is the surface, and a
// surface collider on the layer "Water" for rays from above. The volume here is a pond 10 m across and 4 m
// deep with its surface at y = 2, standing on ground whose top is y = -2.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"
#include "world/sky/sky_test_world.h"
#include "world/water/kor_water_camera.h"
#include "world/water/talvyn_physics.h"
#include "world/water/water_volumes.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

constexpr int kWater = 4, kTerrain = 10;
constexpr platform::Color kPondColour{0.1f, 0.4f, 0.3f, 1};

struct Pond {
  // Init is called by hand once the colliders stand, so tests can query the physics without
  // running a frame.
  explicit Pond(bool withVolume = true) {
    world.physics().SetLayerName(kWater, "Water");
    world.physics().SetLayerName(kTerrain, "Terrain");
    Object& ground = world.CreateObject("ground");
    ground.SetLayer(kTerrain);
    // A box 10 m thick centred at y = -7 has its top at y = -2. It reaches 50 m from the origin in
    // x and z, so x = 30 is dry ground and x = 300 is past its edge.
    ground.transform().SetPosition({0, -7, 0});
    ground.AddComponent<platform::BoxCollider>().SetSize({100, 10, 100});
    if (withVolume) AddVolume();
    physics = &world.CreateObject("TalvynPhysics").AddComponent<TalvynPhysics>();
    physics->Init();
  }

  void AddVolume() {
    Object& surface = world.CreateObject("surface");
    surface.SetLayer(kWater);
    surface.transform().SetPosition({0, 2, 0});
    // The sheet is 0.01 m thick about y = 2, so a ray from above meets it at 2.005; checks on
    // heights found that way allow 0.01.
    surface.AddComponent<platform::BoxCollider>().SetSize({10, 0.01f, 10});
    // The volume's box is placed by its object, with a centre of its own: the top must come out at y = 2.
    Object& volume = world.CreateObject("WaterArea1");
    volume.SetTag("water");
    volume.transform().SetPosition({0, -1, 0});
    auto& box = volume.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetCenter({0, 1, 0});
    // Object at -1, centre at +1 and half the height, 2, put the top at y = 2 and the bottom at y
    // = -2, on the ground.
    box.SetSize({10, 4, 10});
    description = &volume.AddComponent<WaterDescription>();
    description->color = kPondColour;
    description->fog_density = 0.15f;
  }

  platform::World world;
  TalvynPhysics* physics = nullptr;
  WaterDescription* description = nullptr;
};

TEST(TalvynPhysics, AboveAndInsideAPondTheSurfaceAndFloorAreFound) {
  Pond pond;
  const WhatAroundInfo above = pond.physics->WhatAround({1, 5, 1});
  EXPECT_TRUE(above.isInWaterArea);
  EXPECT_NEAR(above.waterHeight, 2, 0.01f);
  EXPECT_NEAR(above.floorHeight, -2, 1e-4f);
  EXPECT_NEAR(above.waterDepth, 4, 0.01f);
  // Under the surface no ray finds it from below: the volume's top stands in.
  const WhatAroundInfo under = pond.physics->WhatAround({1, 0, 1});
  // The flag stays false here although the point is inside the volume, so a caller below the
  // surface cannot rely on it and has to look at waterHeight, which is still filled in.
  EXPECT_FALSE(under.isInWaterArea);
  EXPECT_NEAR(under.waterHeight, 2, 1e-4f);
  EXPECT_NEAR(under.waterDepth, 4, 1e-4f);
}

TEST(TalvynPhysics, DryGroundHasNoWater) {
  for (const bool withVolume : {true, false}) {
    Pond pond(withVolume);
    const WhatAroundInfo dry = pond.physics->WhatAround({30, 1, 30});
    EXPECT_FALSE(dry.isInWaterArea);
    EXPECT_EQ(dry.waterHeight, kNothingBelow);
    // Depth is surface height less floor height, 2 - (-2) = 4 in the pond. With no surface the
    // height is kNothingBelow, so the depth comes out hugely negative, not zero.
    EXPECT_LT(dry.waterDepth, -11000);
    EXPECT_NEAR(pond.physics->GetTerrainHeightUnderFeet({30, 1, 30}), -2, 1e-4f);
  }
  Pond pond(false);
  EXPECT_FALSE(pond.physics->WhatAround({0, 0, 0}).isInWaterArea);
  // Past the edge of the ground there is no floor to find, and the same marker value comes back as
  // for missing water.
  EXPECT_EQ(pond.physics->GetTerrainHeightUnderFeet({300, 1, 0}), kNothingBelow);
}

TEST(PointInOABB, APointOnAFaceIsOutside) {
  Pond pond;
  // The box spans -5 to 5 in x and -2 to 2 in y. Its own centre has to be counted: without it the
  // span would be -3 to 1, which would shut out y = 1.9 and let in y = -2.1.
  const auto& box = *pond.world.Find("WaterArea1")->GetComponent<platform::BoxCollider>();
  EXPECT_TRUE(PointInOABB({4.9f, 1.9f, 0}, box));
  EXPECT_FALSE(PointInOABB({5, 0, 0}, box));
  EXPECT_FALSE(PointInOABB({0, 2, 0}, box));
  EXPECT_FALSE(PointInOABB({0, -2.1f, 0}, box));
}

// A pond watched by a camera that starts 3 m above the surface. Without a sky the sky pointer
// stays null, so tests check it before use.
struct PondCamera : Pond {
  explicit PondCamera(bool withSky = true) {
    if (withSky) {
      Object& holder = world.CreateObject("Sky");
      holder.SetActive(false);  // it wakes with its presets
      sky = &holder.AddComponent<Sky>();
      // The four lists get equal presets, so the outcome does not hang on which of them the sky
      // draws from.
      for (auto* list : {&sky->samples_morning, &sky->samples_day, &sky->samples_evening, &sky->samples_night}) {
        list->push_back(Preset("sky", 0.5f));
      }
      holder.SetActive(true);
    }
    Object& cam = world.CreateObject("Cam");
    // Set before the water camera is added; this is the colour that has to come back once the
    // camera leaves the water.
    cam.AddComponent<platform::Camera>().backgroundColor = kDryColour;
    cam.transform().SetPosition({0, 5, 0});
    water = &cam.AddComponent<KorWaterCamera>();
  }
  void MoveTo(glm::vec3 at) {
    water->transform().SetPosition(at);
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02f);  // more than a cycle through the one volume
  }
  platform::RenderSettings& look() { return platform::RenderScene::Of(world).settings(); }
  platform::Color background() { return water->object().GetComponent<platform::Camera>()->backgroundColor; }

  static constexpr platform::Color kDryColour{0.5f, 0.6f, 0.7f, 1};
  Sky* sky = nullptr;
  KorWaterCamera* water = nullptr;
};

TEST(KorWaterCamera, UnderTheSurfaceTheCameraSeesTheWatersFogAndColour) {
  // Run with and without a sky because the fog on leaving differs: a sky puts back its own linear
  // fog, which the mode tells apart from the pond's exponential one, while without a sky fog is
  // simply off. The camera goes to y = 1, under the surface at 2, then to y = 3.
  for (const bool withSky : {true, false}) {
    PondCamera pond(withSky);
    pond.MoveTo({0, 1, 0});
    EXPECT_TRUE(pond.water->CamInWater);
    EXPECT_TRUE(pond.look().fog);
    EXPECT_EQ(pond.look().fogMode, platform::FogMode::kExponential);
    EXPECT_FLOAT_EQ(pond.look().fogDensity, 0.15f);
    EXPECT_EQ(pond.look().fogColor, kPondColour);
    EXPECT_EQ(pond.background(), kPondColour);
    EXPECT_TRUE(!pond.sky || pond.sky->underwater);
    pond.MoveTo({0, 3, 0});
    EXPECT_FALSE(pond.water->CamInWater);
    // Out of the water the fog is off, or the sky's own again.
    EXPECT_TRUE(pond.sky ? pond.look().fogMode == platform::FogMode::kLinear : !pond.look().fog);
    EXPECT_EQ(pond.background(), PondCamera::kDryColour);
    EXPECT_TRUE(!pond.sky || !pond.sky->underwater);
  }
}

TEST(KorWaterCamera, TheViewFromBelowFollowsTheCameraOnlyWhileItIsUnder) {
  PondCamera pond;
  Object& from_below = pond.world.CreateObject("water_in");
  from_below.transform().SetPosition({0, 1.9f, 0});
  pond.description->water_in = from_below.transform();
  // The description was added in the fixture, before water_in was set, so Awake is called by hand
  // to let it start with the object in place.
  pond.description->Awake();
  pond.MoveTo({3, 1, 2});
  // It takes the camera's x and z but keeps its own height of 1.9; once the camera is out it is
  // dropped to y = -1000.
  EXPECT_EQ(from_below.transform().position(), glm::vec3(3, 1.9f, 2));
  pond.MoveTo({3, 6, 2});
  EXPECT_EQ(from_below.transform().position(), glm::vec3(3, -1000, 2));
}

TEST(KorWaterBody, WithoutWaterItSwitchesItselfOff) {
  Pond dry(false);
  // No frame is run before the check, so the component has to decide while it is being added. Both
  // ponds have ground and physics; the volume and its surface are the difference.
  EXPECT_FALSE(dry.world.CreateObject("box").AddComponent<KorWaterBody>().enabled());
  Pond wet;
  EXPECT_TRUE(wet.world.CreateObject("box").AddComponent<KorWaterBody>().enabled());
}

TEST(WaterBounds, ContainsOnlyWhatIsStrictlyInside) {
  WaterBounds bounds;
  // The second argument is the full size, not the half size: 2 about the origin spans -1 to 1, so
  // 0.99 is inside and 1 is on the face, which counts as outside.
  bounds.Setup({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(bounds.Contain({0.99f, -0.99f, 0}));
  EXPECT_FALSE(bounds.Contain({1, 0, 0}));
}

}  // namespace
}  // namespace world_test
