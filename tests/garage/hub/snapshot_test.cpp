#include <gtest/gtest.h>

#include "garage/hub/hub_fixture.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

namespace talvyn::testing {
namespace {

// A car with two body panels painted red and then blue, and nothing of neon.
class SnapshotTest : public HubTest {
 protected:
  SnapshotTest() {
    world.resources().AddTemplate("TwoBodies", [](platform::Object& root) {
      platform::World& w = root.world();
      w.CreateObject("Upgradable", &root.transform());
      for (const platform::Color colour : {platform::Color{1, 0, 0, 1}, platform::Color{0, 0, 1, 1}}) {
        platform::Object& panel = w.CreateObject("panel", &root.transform());
        auto material = NewBodyMaterial(w, "Metallic3");
        material->SetColor(colour);
        panel.AddComponent<platform::MeshRenderer>().SetSharedMaterials({material});
        auto& paint = panel.AddComponent<Paint>();
        paint.partType = PaintPartType::ptBody;
        paint.material = material;
      }
    });
  }
};

TEST_F(SnapshotTest, TheLaterOfTwoBodyPanelsIsSentAndAMissingKindSendsAnEmptyRecord) {
  garage& g = HubOnMenu();
  settings().SetString("CarName", "TwoBodies");
  g.LoadPlayerCar();
  Run(kFrame * 2);
  g.SaveCurrentCarParamsToString();
  const std::optional<PaintSetup> body = PaintSetup::FromJson(g.paint_body_setup);
  ASSERT_TRUE(body);
  EXPECT_EQ(T4::IntToColor(body->color).b, 1);  // blue, the later panel
  EXPECT_EQ(g.paint_neon_setup, PaintSetup{}.ToJson());
  EXPECT_EQ(g.paint_racer_setup, PaintSetup{}.ToJson());
}

// A car that was never painted wears its model's own look, which no record can name: it publishes nothing of its
// body, and the others keep the template's look instead of painting it black.
TEST_F(SnapshotTest, ABodyInItsModelsOwnLookSendsNoRecord) {
  world.resources().AddTemplate("ModelLook", [](platform::Object& root) {
    platform::World& w = root.world();
    w.CreateObject("Upgradable", &root.transform());
    platform::Object& panel = w.CreateObject("panel", &root.transform());
    auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("lit"));
    material->SetName("ModelLook_body");
    material->SetColor({0.3f, 0.5f, 0.2f, 1});
    panel.AddComponent<platform::MeshRenderer>().SetSharedMaterials({material});
    panel.AddComponent<Paint>().partType = PaintPartType::ptBody;
  });
  garage& g = HubOnMenu();
  settings().SetString("CarName", "ModelLook");
  g.LoadPlayerCar();
  Run(kFrame * 2);
  g.SaveCurrentCarParamsToString();
  EXPECT_EQ(g.paint_body_setup, "");
}

}  // namespace
}  // namespace talvyn::testing
