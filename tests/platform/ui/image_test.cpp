#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/image_mesh.h"
#include "platform/ui/graphics/rect_mask.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

namespace mesh = platform::image_mesh;

// Twice the signed area of a quad's outline, clockwise positive (quads run bottom-left, top-left,
// top-right, bottom-right, so a proper one is clockwise on a y-up screen).
float ClockwiseArea(const UiQuad& q) {
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = q.position[i], b = q.position[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return -twice / 2;
}

float TotalArea(const std::vector<UiQuad>& quads) {
  float total = 0;
  for (const UiQuad& quad : quads) total += ClockwiseArea(quad);
  return total;
}

TEST(ImageMesh, RadialFillsCoverTheirShareAndStartAtTheirOrigin) {
  const Rect area{0, 0, 200, 100};
  const Rect uv{0, 0, 1, 1};
  for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    std::vector<UiQuad> quads;
    mesh::Filled(area, uv, mesh::FillMethod::kRadial360, 0, true, amount, quads);
    EXPECT_NEAR(TotalArea(quads), amount * 20000, 0.5f) << amount;
  }
  // A quarter clockwise from the bottom covers the bottom-left quarter only.
  std::vector<UiQuad> quarter;
  mesh::Filled(area, uv, mesh::FillMethod::kRadial360, 0, true, 0.25f, quarter);
  for (const UiQuad& quad : quarter) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_LE(quad.position[i].x, 100.001f);
      EXPECT_LE(quad.position[i].y, 50.001f);
      EXPECT_NEAR(quad.uv[i].x, quad.position[i].x / 200, 1e-5f);
    }
  }
  // Counter-clockwise from the top, the same share lies top-left.
  std::vector<UiQuad> other_way;
  mesh::Filled(area, uv, mesh::FillMethod::kRadial360, 2, false, 0.25f, other_way);
  for (const UiQuad& quad : other_way) {
    for (int i = 0; i < 4; ++i) EXPECT_GE(quad.position[i].y, 49.999f);
  }
}

TEST(ImageMesh, LinearFillsCutTheQuadAndItsTextureFromTheOrigin) {
  std::vector<UiQuad> quads;
  mesh::Filled({10, 0, 100, 20}, {0.5f, 0, 0.5f, 1}, mesh::FillMethod::kHorizontal, 1, true, 0.3f, quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].position[0].x, 80, 1e-4f);
  EXPECT_NEAR(quads[0].position[2].x, 110, 1e-4f);
  EXPECT_NEAR(quads[0].uv[0].x, 0.85f, 1e-5f);
  quads.clear();
  mesh::Filled({0, 0, 100, 20}, {0, 0, 1, 1}, mesh::FillMethod::kVertical, 0, true, -1, quads);
  EXPECT_TRUE(quads.empty());
}

TEST(ImageMesh, SlicedCornersKeepTheirSizeUntilTheRectangleIsTooSmall) {
  const glm::vec4 border(10, 10, 10, 10);                 // units
  const glm::vec4 uv_border(0.25f, 0.25f, 0.25f, 0.25f);  // of the sprite
  std::vector<UiQuad> quads;
  mesh::Sliced({0, 0, 300, 100}, {0, 0, 1, 1}, border, uv_border, false, quads);
  ASSERT_EQ(quads.size(), 8u);  // no centre
  EXPECT_EQ(quads[0].position[2], glm::vec2(10, 10));
  EXPECT_EQ(quads[0].uv[2], glm::vec2(0.25f, 0.25f));
  EXPECT_NEAR(TotalArea(quads), 300 * 100 - 280 * 80, 1e-2f);

  quads.clear();
  mesh::Sliced({0, 0, 10, 100}, {0, 0, 1, 1}, border, uv_border, true, quads);
  EXPECT_EQ(quads[0].position[2], glm::vec2(5, 10));  // the two side borders share the width
  EXPECT_NEAR(TotalArea(quads), 1000, 1e-2f);
}

class ImageTest : public UiTest {};

TEST_F(ImageTest, PointsOnAnAspectKeepingPictureAndItsAlphaHitTest) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = "paint";
  sprite->textureSize = {200, 100};
  sprite->rect = {0, 0, 200, 100};
  sprite->alphaAt = [](glm::vec2 uv) { return uv.x < 0.5f ? 1.0f : 0.0f; };  // only the left half is solid
  Image& image = MakeImage("picture", {100, 100}, {400, 400});
  image.sprite = sprite;
  image.preserveAspect = true;
  image.rectTransform().SetPivot({0.5f, 0.5f});
  image.rectTransform().SetAnchoredPosition({300, 300});  // the same place, pivot at the centre

  // The 2:1 picture fills the width and sits in the middle: y 200..400.
  glm::vec2 at;
  ASSERT_TRUE(image.ScreenPointToPicture01({200, 250}, at));
  EXPECT_NEAR(at.x, 0.25f, 1e-5f);
  EXPECT_NEAR(at.y, 0.25f, 1e-5f);
  ASSERT_TRUE(image.ScreenPointToPicture01({500, 150}, at));
  EXPECT_LT(at.y, 0);

  image.alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_EQ(ui().Raycast({200, 300}), &image);
  EXPECT_EQ(ui().Raycast({400, 300}), nullptr);  // clear half
  EXPECT_EQ(ui().Raycast({200, 150}), nullptr);  // inside the rectangle, outside the picture

  const std::vector<DrawList> lists = ui().BuildDrawLists();
  ASSERT_EQ(lists.size(), 2u);  // the canvas, then the one-frame layer
  ASSERT_EQ(lists[0].quads.size(), 1u);
  const UiQuad& drawn = lists[0].quads[0];
  EXPECT_EQ(drawn.texture, "paint");
  EXPECT_EQ(drawn.position[0], glm::vec2(100, 200));
  EXPECT_EQ(drawn.position[2], glm::vec2(500, 400));
}

TEST_F(ImageTest, GroupsFadeAndMasksClipWhatTheyHold) {
  Object& viewport = MakeRect("viewport", {100, 100}, {200, 200}).object();
  viewport.AddComponent<RectMask>();
  viewport.AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& row = MakeImage("row", {0, 150}, {200, 100}, &viewport);  // its top half sticks out
  row.color = {1, 0, 0, 0.8f};

  const std::vector<DrawList> lists = ui().BuildDrawLists();
  ASSERT_EQ(lists[0].quads.size(), 1u);
  const UiQuad& quad = lists[0].quads[0];
  EXPECT_TRUE(quad.clipped);
  EXPECT_EQ(quad.clip, (Rect{100, 100, 200, 200}));
  EXPECT_NEAR(quad.color.a, 0.4f, 1e-6f);
  EXPECT_EQ(ui().Raycast({150, 270}), &row);
  EXPECT_EQ(ui().Raycast({150, 320}), nullptr);  // clipped away

  viewport.GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(ui().Raycast({150, 270}), nullptr);
}

}  // namespace
}  // namespace ui_test
