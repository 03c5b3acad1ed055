/*
 * Slides a test car with locked wheels over track and over grass, then checks the skid marks,
 * smoke and grip of its first wheel. SlidingCar does the whole slide in its constructor, so the
 * test only reads the state left behind. MarkRecorder takes the place of the scene's mark layer,
 * and the indices it returns link a wheel's last mark to the marks before it.
 */
#include "vehicle/wheel/wheel_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/test_car.h"
#include "platform/render/particle_system.h"
#include "vehicle/body/physic_materials.h"

namespace {

using namespace talvyn;
using vehicle_test::TestCar;

// The scene's skid-mark mesh, noting each mark.
struct MarkRecorder : platform::Component, SkidMarkLayer {
  struct Mark {
    glm::vec3 point;
    float width, intensity;
    int joinedTo;
  };
  int AddSkidMark(glm::vec3 point, glm::vec3, float intensity, int lastIndex) override {
    marks.push_back({point, markWidth, intensity, lastIndex});
    // The index is the mark's place in `marks`, so a wheel's lastSkid and a mark's joinedTo can
    // both be used to look a mark up.
    return static_cast<int>(marks.size()) - 1;
  }
  std::vector<Mark> marks;
};

struct SlidingCar {
  explicit SlidingCar(bool onGrass) {
    // One material object is shared by PhysicMaterials and, on grass, by the ground.
    const auto grass = std::make_shared<platform::PhysicMaterial>();
    t = std::make_unique<TestCar>(vehicle_test::CarSetUp{
        .root = [grass](platform::Object& root) { root.AddComponent<PhysicMaterials>().grass = grass; },
        .scene =
            [this](platform::World& world) {
              recorder = &world.CreateObject("Skidmarks").AddComponent<MarkRecorder>();
              world.resources().AddTemplate("Effects/TireSmoke", [](platform::Object& smoke) {
                smoke.AddComponent<platform::ParticleSystem>().playOnAwake = false;
              });
            }});
    if (onGrass) t->ground->SetSharedMaterial(grass);
    // The car settles on its springs before it is set moving at 15 m/s and the wheels are braked.
    t->Simulate(1.5f);
    t->body->SetVelocity(glm::vec3(0, 0, 15));
    for (Wheel* wheel : t->wheels) wheel->brake = 1;
    t->Simulate(0.3f);
  }
  MarkRecorder* recorder = nullptr;
  std::unique_ptr<TestCar> t;
};

TEST(WheelEffects, ALockedWheelLaysJoinedMarksAndSmokesOnlyOnTheTrack) {
  for (bool onGrass : {false, true}) {
    SlidingCar car(onGrass);
    const Wheel& wheel = *car.t->wheels[0];
    ASSERT_GT(wheel.slipVelo, wheel.slipVeloThreshold) << onGrass;
    ASSERT_GE(wheel.lastSkid, 0);
    ASSERT_LT(wheel.lastSkid, static_cast<int>(car.recorder->marks.size()));
    const auto& last = car.recorder->marks[static_cast<std::size_t>(wheel.lastSkid)];
    EXPECT_FLOAT_EQ(last.width, wheel.width);
    // A slip 7.5 above the threshold gives an intensity of 0.5.
    EXPECT_FLOAT_EQ(last.intensity, (wheel.slipVelo - wheel.slipVeloThreshold) / 15);
    ASSERT_GE(last.joinedTo, 0);  // the trail goes on, from this wheel's own previous mark
    const glm::vec3 previous = car.recorder->marks[static_cast<std::size_t>(last.joinedTo)].point;
    EXPECT_LT(glm::distance(previous, last.point), 0.5f);  // one step behind; the next wheel is 1.6 m away
    // The smoke object is there on both surfaces; on grass it holds no particles.
    ASSERT_TRUE(wheel.skidSmoke);
    EXPECT_EQ(wheel.isSkidSmoke, !onGrass);
    EXPECT_EQ(wheel.skidSmoke->particleCount() > 0, !onGrass) << onGrass;
    EXPECT_FLOAT_EQ(wheel.gripMaterial, onGrass ? 0.6f : 1);
  }
}

}  // namespace
