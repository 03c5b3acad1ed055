// The missions' note on the controls: its Missions key is grey while the chosen scheme shifts by itself, and
// takes a tap once a scheme with a manual gearbox is chosen.

#include <gtest/gtest.h>

#include "../roads/road_world_fixture.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/button.h"
#include "world/hud/image_active_scheme_index.h"

namespace talvyn::content {
namespace {

TEST(ControlPages, TheMissionsKeyWaitsForAManualGearbox) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* hub = world.Find<garage>("garage");
  ASSERT_NE(hub, nullptr);
  world.settings().SetInt("ActiveSchemeIndex", 3);  // tilt with the automatic gearbox
  hub->ButonClick("tester");
  for (int frame = 0; frame < 30; ++frame) world.RunFrame(0.02f);
  ASSERT_EQ(hub->mode, GarageMode::FactoryControlAware);
  auto* key = world.Find<platform::Button>("trFactoryControlTypeAware/Card/MissionsButton");
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->interactable());
  for (const auto& [scheme, manual] : {std::pair{0, false}, {4, false}, {1, true}, {2, true}, {5, true}}) {
    auto* picture =
        world.Find<ImageActiveSchemeIndex>("trFactoryControlTypeAware/Card/imControl" + std::to_string(scheme));
    ASSERT_NE(picture, nullptr);
    picture->OnPointerClick({});
    EXPECT_EQ(key->interactable(), manual) << "scheme " << scheme;
  }
  // Chosen elsewhere while the note was closed: the key follows when it opens again.
  hub->ButonClick("back");
  for (int frame = 0; frame < 30; ++frame) world.RunFrame(0.02f);
  world.settings().SetInt("ActiveSchemeIndex", 4);
  hub->ButonClick("tester");
  for (int frame = 0; frame < 30; ++frame) world.RunFrame(0.02f);
  ASSERT_EQ(hub->mode, GarageMode::FactoryControlAware);
  EXPECT_FALSE(key->interactable());
}

}  // namespace
}  // namespace talvyn::content
