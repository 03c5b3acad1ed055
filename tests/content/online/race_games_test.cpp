// The room games as a room map's race object carries them, met by a car with real physics.

#include <gtest/gtest.h>

#include "content/backgrounds/backgrounds.h"
#include "content/cars/car_template.h"
#include "content/plants/plants_content.h"
#include "content/sky/sky_content.h"
#include "garage/stars/local_user_r.h"
#include "online/room/games/dragzone.h"
#include "online/room/games/race_bonus.h"
#include "online/room/games/room_games_fixture.h"
#include "platform/physics/rigidbody.h"

namespace talvyn::testing {
namespace {

// Instantiates the race object from registered content, then puts a box-shaped car in its world
// and runs frames so that the star and the start area can react to it. The tests find those parts
// by name in the world, and they move the car only by setting its position.
class RaceObjectTest : public RoomGamesTest {
 protected:
  RaceObjectTest() {
    content::RegisterSky(world);
    content::RegisterPlants(world);
    content::RegisterCarTemplates(world);
    content::RegisterBackgrounds(world);
    // The templates are registered before this call. ASSERT macros cannot be used in a
    // constructor, so a null result is left for a test to check.
    race = world.Instantiate("Race/polygon_online/RaceFree");
  }

  // The own car as a body that the test carries about.
  TestRacer& OwnCar(glm::vec3 at) {
    TestRacer& car = Car(7, true, at);
    auto& body = car.object().AddComponent<platform::Rigidbody>();
    // Kinematic, so gravity and collisions do not shift the car from where the test puts it.
    body.SetIsKinematic(true);
    car.GetComponent<platform::BoxCollider>()->SetSize({1.8f, 1.6f, 4.2f});
    // With a height of 1.6, the box spans 0.1 to 1.7 above the car's origin.
    car.GetComponent<platform::BoxCollider>()->SetCenter({0, 0.9f, 0});
    return car;
  }

  platform::Object* race = nullptr;
};

TEST_F(RaceObjectTest, CarDrivingThroughAStarTakesIt) {
  ASSERT_TRUE(race);
  platform::Object* star = world.Find("bonus1");
  ASSERT_TRUE(star);
  const glm::vec3 at = star->transform().position();
  TestRacer& car = OwnCar(at + glm::vec3(0, 0, -20));
  Frames(2);
  EXPECT_FALSE(star->GetComponent<RaceBonus>()->completed());
  // One unit per frame, from z -20 to +19 relative to the star; the 4.2-long box covers the star's
  // centre for several frames, yet the total must end at exactly 1.
  for (int i = 0; i < 40; ++i) {
    car.transform().SetPosition(at + glm::vec3(0, 0, -20 + i));
    Frames(1);
  }
  EXPECT_TRUE(star->GetComponent<RaceBonus>()->completed());
  EXPECT_EQ(LocalUserR::GetR(), 1);
}

TEST_F(RaceObjectTest, StartAreaKnowsTheCarOnTheGrid) {
  platform::Object* start = world.Find("Dragzone1");
  ASSERT_TRUE(start);
  OwnCar(start->transform().position());
  Frames(3);
  EXPECT_TRUE(start->GetComponent<Dragzone>()->ThisPlayerIN);
}

}  // namespace
}  // namespace talvyn::testing
