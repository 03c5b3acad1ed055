// The off-roaders' and lorries' running gear: beams across the axles, a drive shaft and coil springs that
// follow the wheels; the other cars carry none.

#include <gtest/gtest.h>

#include "car_world.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/axle_model.h"
#include "vehicle/parts/cardan_model.h"
#include "vehicle/parts/kor_intake.h"
#include "vehicle/parts/spring_model.h"

namespace talvyn {
namespace {

using content::CarKind;
using content::CarRow;

TEST(RunningGear, OffRoadersAndLorriesCarryItAndFollowTheirWheelsOnTheMove) {
  int carried = 0;
  for (const CarRow& row : content::CarRows()) {
    car_test::CarWorld t(row);
    const auto beams = t.car->GetComponentsInChildren<AxleModel>();
    const auto springs = t.car->GetComponentsInChildren<SpringModel>();
    const auto shafts = t.car->GetComponentsInChildren<CardanModel>();
    const auto intakes = t.car->GetComponentsInChildren<KorIntake>(true);
    ASSERT_EQ(intakes.size(), 1u) << row.name << ": every car breathes";
    // A snorkel moves the car's "Intake" to its mouth: the engine must breathe there.
    EXPECT_EQ(t.car->transform().Find("Intake"), &intakes[0]->transform()) << row.name;
    if (row.kind != CarKind::kOffRoader && !row.lorry()) {
      EXPECT_TRUE(beams.empty() && springs.empty() && shafts.empty()) << row.name;
      continue;
    }
    ++carried;
    ASSERT_EQ(beams.size(), 2u) << row.name;
    ASSERT_EQ(springs.size(), 4u) << row.name;
    ASSERT_EQ(shafts.size(), 1u) << row.name;
    t.drivetrain->automatic = true;  // as the HUD switches it on
    t.driver->throttle = 1;
    t.Simulate(3);
    ASSERT_GT(t.ForwardSpeed(), 3) << row.name;
    for (const AxleModel* beam : beams) {
      const glm::vec3 middle = (beam->wheel1->position() + beam->wheel2->position()) / 2.0f;
      EXPECT_LT(glm::distance(beam->transform().position(), middle), 1e-3f) << row.name;
    }
    for (const SpringModel* spring : springs) {
      EXPECT_NEAR(spring->transform().localScale().z, 1, 0.35f) << row.name << ": about its length at rest";
      EXPECT_LT(glm::distance(spring->transform().position(), spring->jointDown->position()), 1e-3f) << row.name;
    }
    EXPECT_GT(shafts[0]->rot_angle, 1) << row.name << ": the shaft turns as the car drives off";
  }
  EXPECT_EQ(carried, 6);
}

}  // namespace
}  // namespace talvyn
