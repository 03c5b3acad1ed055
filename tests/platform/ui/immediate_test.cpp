#include <gtest/gtest.h>

#include <memory>

#include "fixed_width_text_layout.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Shows a readout and a marker for as many frames as it is told.
struct Readout : Component {
  int frames_left = 1;
  void Update() override {
    if (frames_left-- <= 0) return;
    ImmediateLayer& layer = UiSystem::Of(world()).immediate();
    TextSettings settings;
    settings.fontSize = 10;
    layer.Label({20, 680, 200, 20}, "FPS 60", settings, {1, 1, 0, 1});
    layer.Picture({600, 300, 80, 80}, "marker", {1, 1, 1, 0.5f});
  }
};

class ImmediateTest : public UiTest {};

TEST_F(ImmediateTest, LabelsAndPicturesLastOneFrameOverEveryCanvas) {
  ui().SetTextLayout(std::make_shared<FixedWidthTextLayout>());
  MakeImage("page", {0, 0}, {1280, 720});
  world.CreateObject("readout").AddComponent<Readout>();
  Frame();

  std::vector<DrawList> lists = ui().BuildDrawLists();
  ASSERT_EQ(lists.size(), 2u);
  const std::vector<UiQuad>& top = lists.back().quads;
  ASSERT_EQ(top.size(), 7u);                          // six glyphs (the space too) and the picture
  EXPECT_EQ(top[0].position[1], glm::vec2(20, 700));  // the first glyph hangs from the top left
  EXPECT_EQ(top[0].color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(top[6].texture, "marker");
  EXPECT_EQ(top[6].position[0], glm::vec2(600, 300));
  EXPECT_EQ(top[6].position[2], glm::vec2(680, 380));

  Frame();
  lists = ui().BuildDrawLists();
  EXPECT_TRUE(lists.back().quads.empty());
}

}  // namespace
}  // namespace ui_test
