/*
 * Checks that fitting a panel through CarEffects changes the mesh's material, its tag or the car's
 * paint, and that reverting the panel undoes the change. A test builds a car, hangs a part under a
 * new "Upgradable" holder, fills in the part's component by hand, and then calls Install and
 * Revert with the same part and kind.
 */
#include <gtest/gtest.h>

#include "../paint/paint_fixture.h"
#include "garage/effects/car_effects.h"
#include "garage/effects/part_data.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"

namespace talvyn::testing {
namespace {

class PaintParts : public PaintTest {
 protected:
  // Also builds the effects over the new holder, so a test has to call this before it uses
  // effects. A second call would replace them with effects for another holder.
  platform::Object& Part(Car& car, const char* name) {
    platform::Object& holder = world.CreateObject("Upgradable", &car.root->transform());
    effects = std::make_unique<CarEffects>(holder);
    return world.CreateObject(name, &holder.transform());
  }
  std::unique_ptr<CarEffects> effects;
};

TEST_F(PaintParts, CarbonPanelsKeepTheirCarbonUntilRemovedThenTakeTheirPaintAgain) {
  Car car = MakeCar(PaintPartType::ptBody);
  platform::Object& part = Part(car, "carbon_hood");
  auto& carbon = part.AddComponent<UpgradeCarbon>();
  carbon.parts = {*car.mesh};
  carbon.myCarbon = std::make_shared<platform::Material>(platform::Shader::FromSource("carbon", ""));

  effects->Install(part, "hood");
  EXPECT_EQ(car.mesh->sharedMaterial(), carbon.myCarbon);
  EXPECT_TRUE(car.mesh->object().CompareTag("Carbon"));
  effects->Revert(part, "hood");
  EXPECT_FALSE(car.mesh->object().CompareTag("Carbon"));
  EXPECT_EQ(car.mesh->sharedMaterial(), car.paint->material);
}

TEST_F(PaintParts, ABodyColouredPanelTakesTheBodyPaintAndGetsItsOwnMaterialBack) {
  Car car = MakeCar(PaintPartType::ptNone);
  // Taken before the install, as the mesh must end up with this very material object again.
  const auto own = car.mesh->sharedMaterial();
  platform::Object& part = Part(car, "bumper");
  auto& colour = part.AddComponent<UpgradePartColor>();
  colour.partPaint = car.paint;
  colour.old_mat = own;

  effects->Install(part, "bumper");
  EXPECT_EQ(car.paint->partType, PaintPartType::ptBody);
  EXPECT_TRUE(car.paint->loaded);
  effects->Revert(part, "bumper");
  EXPECT_EQ(car.paint->partType, PaintPartType::ptNone);
  EXPECT_FALSE(car.paint->loaded);
  EXPECT_EQ(car.mesh->sharedMaterial(), own);
}

}  // namespace
}  // namespace talvyn::testing
