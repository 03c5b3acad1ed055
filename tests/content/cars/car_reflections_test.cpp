// A car's reflections follow the hour's light: the paint the car starts in, whichever coat its paint put on
// it, and the rear-view mirror, which shows the scene's picture while the live mirror is off.

#include <gtest/gtest.h>

#include "car_world.h"
#include "content/cars/car_rows.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/transform.h"
#include "world/reflection/reflection_materials.h"

namespace talvyn::content {
namespace {

std::shared_ptr<platform::Material> DrawnMaterial(platform::Object& car, const char* path) {
  platform::Transform* part = car.transform().Find(path);
  auto* renderer = part ? part->object().GetComponent<platform::MeshRenderer>() : nullptr;
  return renderer ? renderer->sharedMaterial() : nullptr;
}

TEST(CarReflections, ThePaintAndTheMirrorsDimWithTheNight) {
  car_test::CarWorld w(*FindCarRow("Vesta"));
  auto& sun = w.world.CreateObject("Sunlight").AddComponent<platform::Light>();
  sun.color = platform::kBlack;
  platform::RenderScene::Of(w.world).settings().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  w.Simulate(0.1f);
  auto* reflections = w.car->GetComponent<ReflectionMaterials>();
  ASSERT_NE(reflections, nullptr);
  const platform::Color night =
      ReflectionMaterials::Tint(platform::kBlack, {0.2f, 0.2f, 0.2f, 1}, reflections->followedReflectionColor);
  EXPECT_LT(night.r, 0.2f);
  for (const char* part : {"Body/Paint", "Body/Chrome", "Body/MirrorGlass"}) {
    auto material = DrawnMaterial(*w.car, part);
    ASSERT_NE(material, nullptr) << part;
    EXPECT_NEAR(material->GetColor("_ReflectColor").r, night.r, 1e-5f) << part;
  }
  ASSERT_NE(reflections->mirrorMaterial(), nullptr);  // "mirror" is 0 unless the player chose the live one
  EXPECT_EQ(DrawnMaterial(*w.car, "Mirror"), reflections->mirrorMaterial());
}

}  // namespace
}  // namespace talvyn::content
