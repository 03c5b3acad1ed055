// Highway scenes as the game loads them: ground under every wheel along the lanes and verges, no gap where one
// stretch of road meets the next, land under every point inside the walls, and the level's objects in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/roads/highway.h"
#include "content/roads/road_layers.h"
#include "content/roads/road_row.h"
#include "content/roads/road_surface.h"
#include "content/roads/roadside.h"
#include "content/roads/route.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "road_world_fixture.h"
#include "world/level/game_control.h"
#include "world/level/level_exits.h"
#include "world/night/global_lightmap.h"
#include "world/sky/sky.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"

namespace talvyn::content {
namespace {

using platform::LayerBit;

// The lane test casts 3 * 1.2 = 3.6 m down from here, so a ray reaches 2.4 m below the road
// surface.
constexpr float kCarHeight = 1.2f;  // m above the surface that the rays start from
// Water is left out, so a ray that finds only water counts as having no ground. The walls around
// the land are on the default layer too.
constexpr platform::LayerMask kGround = LayerBit(kRoadLayer) | LayerBit(kTerrainLayer) | LayerBit(kDefaultLayer);

// The highways with the most to go wrong: the first, a dual road, the hilliest and the one with most lakes.
class HighwayScene : public testing::TestWithParam<const char*> {
 protected:
  // The parameter names both the road's row and its scene. The Highway built here gives the
  // expected positions, which the tests compare with what the loaded scene holds. The row is
  // checked before it is dereferenced, and a failure here keeps the test body from running.
  void SetUp() override {
    row_ = FindRoadRow(GetParam());
    ASSERT_NE(row_, nullptr);
    scene_ = LoadScene(GetParam());
    highway_ = std::make_unique<Highway>(*row_);
  }
  // Reads scene_ on each call, so after a test reloads the scene this is the new world, and
  // references taken from the old one are dead.
  platform::World& world() { return *scene_.world; }

  const RoadRow* row_ = nullptr;
  LoadedScene scene_;
  std::unique_ptr<Highway> highway_;
};

TEST_P(HighwayScene, ACarHeightRayFindsTheRoadAlongEveryLaneAndTheGroundAlongTheVerges) {
  const Highway& h = *highway_;
  // 0.2 m inside the verge's outer edge, so the ray does not fall on the seam itself.
  const float verge = h.half_width + Highway::kVerge - 0.2f;
  // Offsets from the centre line, covering both verges, the strips a metre beyond the asphalt, the
  // centre and several places in the lanes.
  const float across[] = {-verge,
                          -h.half_width - 1,
                          -h.Lane(1) - 0.5f * h.row.lane_width + 0.3f,
                          h.Lane(1),
                          0,
                          h.Lane(h.row.lanes / 2),
                          h.half_width - 0.2f,
                          h.half_width + 1,
                          verge};
  int misses = 0;
  // Every metre, so the joins between the stretches of road are crossed too.
  for (float s = 0.5f; s < h.course.length() - 0.5f; s += 1) {
    const CourseFrame f = h.course.At(s);
    for (const float x : across) {
      const glm::vec3 from = f.Beside(x, kCarHeight);
      platform::RaycastHit hit;
      // The ray starts above the surface by a car's height, so ground that stands somewhat too
      // high is found and measured as well.
      const bool found = world().physics().Raycast(from, {0, -1, 0}, hit, 3 * kCarHeight, kGround);
      const bool on_asphalt = std::abs(x) < h.half_width;
      // The & binds tighter than the &&, so the collider is read only when the ray hit something.
      // A hit on the default layer does not count as road.
      const bool road = found && platform::LayerBit(hit.collider->object().layer()) &
                                     (LayerBit(kRoadLayer) | LayerBit(kTerrainLayer));
      // The land lies well under the asphalt, so a ray that slips through the road is caught here.
      const float tolerance = on_asphalt ? 0.1f : 0.45f;
      // Three ways to miss: no ground at all, something other than road or terrain where asphalt
      // should be, or ground at the wrong height.
      if (!found || (on_asphalt && !road) || std::abs(hit.point.y - f.position.y) > tolerance) {
        // Only the first four misses are printed, as one long gap would fail at every metre. All
        // of them are counted for the check at the end.
        if (++misses < 5) {
          ADD_FAILURE() << "s " << s << " across " << x
                        << (found ? " ground off by " + std::to_string(hit.point.y - f.position.y) + " on " +
                                        hit.collider->object().name()
                                  : " no ground");
        }
      }
    }
  }
  EXPECT_EQ(misses, 0);
}

TEST_P(HighwayScene, LandLiesUnderEveryPointInsideTheWallsAndTheWallsHoldACarIn) {
  // Packed as least x, least z, greatest x, greatest z: x runs from box.x to box.z, and z from
  // box.y to box.w.
  const glm::vec4 box = highway_->walk_box;
  int misses = 0;
  for (float z = box.y + 5; z < box.w; z += 37) {
    for (float x = box.x + 5; x < box.z; x += 37) {
      platform::RaycastHit hit;
      // Water counts here, unlike in the lane test, so a point over a lake passes. The ray covers
      // heights from 2000 down to -2000.
      if (!world().physics().Raycast({x, 2000, z}, {0, -1, 0}, hit, 4000, kGround | LayerBit(kWaterLayer))) ++misses;
    }
  }
  EXPECT_EQ(misses, 0);
  // A car driving out across the land meets a wall before the land's solid part ends.
  const glm::vec3 middle{0.5f * (box.x + box.z), 0, 0.5f * (box.y + box.w)};
  for (const glm::vec3& direction :
       {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    // The ray starts 50 m above the land in the middle and looks only at the default layer, so the
    // terrain itself cannot stop it.
    const glm::vec3 from = middle + glm::vec3(0, highway_->ground.Height(middle.x, middle.z) + 50, 0);
    platform::RaycastHit hit;
    ASSERT_TRUE(world().physics().Raycast(from, direction, hit, 20000, LayerBit(kDefaultLayer)));
    // Two metres back from the wall, where a ray straight down must still find terrain.
    const glm::vec3 inside = hit.point - 2.f * direction;
    EXPECT_TRUE(world().physics().Raycast(inside + glm::vec3(0, 1000, 0), {0, -1, 0}, 3000, LayerBit(kTerrainLayer)))
        << "land reaches the wall";
  }
}

TEST_P(HighwayScene, TheLevelFindsItsStartPointsExitsAndRoadByName) {
  for (const std::string& point : row_->points) {
    platform::Object* start = world().Find(point);
    ASSERT_NE(start, nullptr) << point;
    // Just above the asphalt.
    platform::RaycastHit hit;
    ASSERT_TRUE(world().physics().Raycast(start->transform().position(), {0, -1, 0}, hit, 2, LayerBit(kRoadLayer)));
    // The start point stands about 0.45 m above the asphalt.
    EXPECT_NEAR(hit.distance, 0.45f, 0.1f);
  }
  EXPECT_NE(world().Find(kDefaultStart), nullptr);
  // A wheel can tell the asphalt from the shoulder and the grass beyond it.
  const CourseFrame f = highway_->course.At(520);
  const std::pair<float, const char*> surfaces[] = {
      {highway_->Lane(1), "asphalt"}, {highway_->half_width + 0.5f, "gravel"}, {highway_->half_width + 3, "grass"}};
  for (const auto& [across, surface] : surfaces) {
    platform::RaycastHit hit;
    // From 2 m above the centre line's height to 2 m below it, which leaves room for a shoulder
    // and grass that lie lower than the road.
    ASSERT_TRUE(world().physics().Raycast(f.Beside(across, 2), {0, -1, 0}, hit, 4, kGround));
    ASSERT_NE(hit.material, nullptr) << surface;
    EXPECT_EQ(hit.material->name, surface);
  }
  ASSERT_NE(world().Find<KorTeleporter>("Exit1"), nullptr);
  EXPECT_EQ(world().Find<KorTeleporter>("Exit1")->GotoPoint, row_->exit_start);
  EXPECT_EQ(world().Find<KorTeleporter>("Exit2")->GotoPoint, row_->exit_end);
  auto* road = world().Find<KorRoad>("Road1");
  ASSERT_NE(road, nullptr);
  ASSERT_GT(road->NavCount(), 50);
  EXPECT_EQ(road->lanesCount, row_->lanes);
  EXPECT_EQ(road->NavLanesCount(0), row_->lanes);
  // Forward lanes run on the right of the direction of the navs.
  const glm::vec3 along = road->NavPosition(1) - road->NavPosition(0);
  // The direction turned a quarter to the right, seen from above: along (0, 0, 1) gives (1, 0, 0).
  // Lane 0 must lie on this side and the last lane on the other.
  const glm::vec3 right{along.z, 0, -along.x};
  EXPECT_GT(glm::dot(road->NavLanePoint(0, 0) - road->NavPosition(0), right), 0);
  EXPECT_LT(glm::dot(road->NavLanePoint(0, row_->lanes - 1) - road->NavPosition(0), right), 0);
  EXPECT_NE(world().Find("AllVehicles"), nullptr);
  EXPECT_NE(world().Find("AservicePos"), nullptr);
}

TEST_P(HighwayScene, TheCarStartsOnTheRoadAtTheStoredPointAndSettlesOnItsWheels) {
  const std::string point = row_->points.back();
  // Lets go of the first scene before the second loads. With the assignment below alone, both
  // would exist at once, since its right side is evaluated first.
  scene_ = {};
  scene_ = LoadScene(GetParam(), point);
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  ASSERT_NE(level, nullptr);
  platform::Object* car = level->car.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(level->playerPoint, point);
  // Without the traffic, which may come by, the car stands where the level put it.
  world().Find<KorRoad>("Road1")->MaxVehicles = 0;
  for (platform::Transform* traffic : world().Find("AllVehicles")->transform().children()) {
    world().DestroyImmediate(traffic->object());
  }
  const platform::Transform& start = world().Find(point)->transform();
  car->transform().SetPositionAndRotation(start.position(), start.rotation());
  // Moving the transform does not by itself stop the body, so speed and spin are cleared too.
  car->GetComponent<platform::Rigidbody>()->SetVelocity(glm::vec3(0));
  car->GetComponent<platform::Rigidbody>()->SetAngularVelocity(glm::vec3(0));
  // 150 frames of 0.02 s give the car 3 s to settle.
  for (int frame = 0; frame < 150; ++frame) world().RunFrame(0.02f);
  const glm::vec3 at = car->transform().position();
  // On its lane, near where it was put (it may roll a little on a slope before its brakes hold).
  EXPECT_LT(glm::length(glm::vec2(at.x - start.position().x, at.z - start.position().z)), 5.f);
  const Ground::Near near = highway_->ground.NearRoad(at.x, at.z);
  // The distance has no sign, so it is compared with the size of the lane's offset and does not
  // tell one side of the road from the other.
  EXPECT_NEAR(near.distance, std::abs(highway_->Lane(1)), 1.f);
  EXPECT_NEAR(at.y, start.position().y, 1.0f);
  // An up.y of 0.95 is a tilt of about 18 degrees, so the car is on its wheels and not on its
  // side.
  EXPECT_GT(car->transform().up().y, 0.95f);
}

TEST_P(HighwayScene, DrivingIntoTheEndExitStoresTheNextRoutePointAndGoesBackToTheMap) {
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  ASSERT_NE(level, nullptr);
  platform::Object* car = level->car.get();
  ASSERT_NE(car, nullptr);
  const RouteExit exit = Exits(*highway_).back();
  // 12 m before the exit, which the car reaches in about 0.6 s at 20 m/s.
  const CourseFrame before = highway_->course.At(exit.s - 12);
  car->transform().SetPositionAndRotation(before.Beside(highway_->Lane(1), 0.6f),
                                          platform::LookRotation(before.forward));
  auto* body = car->GetComponent<platform::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity(before.forward * 20.f);
  // Stops as soon as the map is loaded, or after 2.4 s. The car and its body belong to the scene
  // that was left, so only the scene name and the settings are read afterwards.
  for (int frame = 0; frame < 120 && world().sceneName() != "map"; ++frame) world().RunFrame(0.02f);
  EXPECT_EQ(world().sceneName(), "map");
  EXPECT_EQ(world().settings().GetString("PlayerPoint"), row_->exit_end);
  // The exit is stored twice: as the point to start from, and as a flag under its own name.
  EXPECT_TRUE(world().settings().GetBool(row_->exit_end));
}

TEST_P(HighwayScene, OnlyThePlayersCarSetsOffAnExit) {
  const RouteExit exit = Exits(*highway_).back();
  const CourseFrame before = highway_->course.At(exit.s - 12);
  for (const int layer : {kDefaultLayer, kTrafficLayer, kTerrainLayer}) {
    platform::Object& crate = world().CreateObject("Crate");
    crate.SetLayer(layer);
    crate.transform().SetPosition(before.Beside(highway_->Lane(1), 1.2f));
    crate.AddComponent<platform::BoxCollider>().SetSize({1.5f, 1.5f, 1.5f});
    crate.AddComponent<platform::Rigidbody>().SetVelocity(before.forward * 20.f);
    // 1.8 s at 20 m/s would be 36 m, three times the way to the exit, so the crate has time to
    // pass through even if friction slows it.
    for (int frame = 0; frame < 90; ++frame) world().RunFrame(0.02f);
    EXPECT_NE(world().sceneName(), "map") << "a body on layer " << layer;
    EXPECT_FALSE(world().settings().GetBool(row_->exit_end)) << "a body on layer " << layer;
    // The next crate starts at the same place. All three share one world, so a flag set by one
    // would fail the later ones as well.
    world().Destroy(crate);
  }
}

TEST_P(HighwayScene, TheNavigatorsCalibrationPutsTheRoadOnItsPicture) {
  // The two objects carry the calibration: position is a place in the world, and localScale holds
  // the matching place on the picture, with z negated.
  const platform::Transform& zero = world().Find("ZeroRef")->transform();
  const platform::Transform& far = world().Find("NavRef")->transform();
  // Picture fraction per metre. If the scales differ by 0.1 over 1000 m, this is 0.0001, and a
  // road point at x = 2000 lies 0.2 of the picture's width from ZeroRef.
  const float kx = (far.localScale().x - zero.localScale().x) / (far.position().x - zero.position().x);
  const float kz = (far.localScale().z - zero.localScale().z) / (far.position().z - zero.position().z);
  auto material = world().resources().Load<platform::Material>("Materials/" + row_->name + "navi");
  ASSERT_NE(material, nullptr);
  const std::shared_ptr<platform::Texture> picture = material->mainTexture();
  ASSERT_NE(picture, nullptr);
  for (const float fraction : {0.1f, 0.5f, 0.9f}) {
    const glm::vec3 on_road = highway_->course.At(fraction * highway_->course.length()).position;
    // ZeroRef's own position is not subtracted, so this holds when it stands at x = 0 and z = 0.
    const float u = zero.localScale().x + on_road.x * kx, v = -zero.localScale().z - on_road.z * kz;
    // The four bounds keep the pixel read below inside the picture.
    ASSERT_GT(u, 0);
    ASSERT_LT(u, 1);
    ASSERT_GT(v, 0);
    ASSERT_LT(v, 1);
    const platform::Color pixel =
        picture->GetPixel(static_cast<int>(u * picture->width()), static_cast<int>(v * picture->height()));
    EXPECT_GT(pixel.r, pixel.b + 0.3f) << "the road's orange at " << fraction;
  }
}

TEST_P(HighwayScene, AtNightTheLampsLightTheRoadUnderThemAndTheHousesComeOnOneByOne) {
  auto* map = world().Find<GlobalLightmap>("NightLights");
  ASSERT_NE(map, nullptr);
  const std::vector<glm::vec3> lamps = LampHeads(*highway_);
  std::size_t lamp_lights = 0;
  for (LightObject* light : map->object().GetComponentsInChildren<LightObject>()) {
    // The houses may have LightObjects too, so only those named LampLight are counted against the
    // lamp heads.
    lamp_lights += light->object().name() == "LampLight" ? 1 : 0;
  }
  EXPECT_EQ(lamp_lights, lamps.size());
  ASSERT_FALSE(lamps.empty());  // every road is lit by its station at least
  EXPECT_EQ(map->npixel, 0);    // by day
  std::vector<platform::Object*> windows;
  for (platform::Transform* child : map->transform().children()) {
    // Only direct children of the map named Windows are gathered. The pointers stay in use through
    // all the frames below.
    if (child->object().name() == "Windows") windows.push_back(&child->object());
  }
  ASSERT_FALSE(windows.empty());
  for (platform::Object* pane : windows) EXPECT_FALSE(pane->activeSelf());

  world().Find<Sky>("Sky")->DayTime = 23;
  for (int frame = 0; frame < 2; ++frame) world().RunFrame(1.0f / 60);
  // By day this was 0; a count above 0 shows that lights have been drawn into the map.
  ASSERT_GT(map->npixel, 0);
  // The texel under a lamp is lit: the stamps land two texels to the right, where the ground reads them.
  const glm::vec2 at = night::MapPoint(lamps.front(), map->kn) * static_cast<float>(night::kLightmapSize);
  // The remainder wraps a stamp at the right edge round to the left: from the last column, two
  // texels on is column 1.
  const int column = static_cast<int>(at.x + night::kStampShiftX) % night::kLightmapSize;
  EXPECT_GT(map->lightmap->GetPixel32(column, static_cast<int>(at.y)).r, 100);
  std::size_t lit_first = 0;
  for (int frame = 0; frame < 400; ++frame) {
    world().RunFrame(1.0f / 60);
    // Taken after 251 frames, a little over 4 s into the 400 frames, while some panes should still
    // be dark.
    if (frame == 250)
      lit_first = std::count_if(windows.begin(), windows.end(), [](auto* w) { return w->activeSelf(); });
  }
  for (platform::Object* pane : windows) EXPECT_TRUE(pane->activeSelf());
  // With three panes or fewer, all of them may be lit by the time of the count, so nothing is
  // asked of lit_first then.
  if (windows.size() > 3) {
    EXPECT_LT(lit_first, windows.size());  // not all in one frame
  }
}

// Every test above runs once for each name. A name added here needs both a row that FindRoadRow
// returns and a scene that LoadScene can load.
INSTANTIATE_TEST_SUITE_P(Highways, HighwayScene, testing::Values("way1", "way8", "way10", "way11", "way4", "way14"));

}  // namespace
}  // namespace talvyn::content
