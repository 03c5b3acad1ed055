// Text in the world: where the block sits against the object's origin, what its lines and colours are, and
// that a camera in front reads it the right way round.
#include "platform/render/text_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/mesh.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using namespace platform;
using typeset::TextAnchor;

TextMesh& AddText(World& world, const std::string& text, glm::vec3 position = {0, 0, 0}) {
  Object& object = world.CreateObject("label");
  object.transform().SetPosition(position);
  auto& mesh = object.AddComponent<TextMesh>();
  mesh.SetText(text);
  return mesh;
}

TEST(TextMesh, TheAnchorPointOfTheBlockSitsOnTheOrigin) {
  World world;
  TextMesh& label = AddText(world, "Speed 120");
  struct Case {
    TextAnchor anchor;
    glm::vec2 share;  // of the block's size from its lower left corner that lands on the origin
  };
  for (Case c : {Case{TextAnchor::kUpperLeft, {0, 1}}, Case{TextAnchor::kMiddleCenter, {0.5f, 0.5f}},
                 Case{TextAnchor::kLowerRight, {1, 0}}, Case{TextAnchor::kMiddleLeft, {0, 0.5f}}}) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    label.SetAnchor(c.anchor);
    const Rect block = label.bounds();
    ASSERT_GT(block.width, 0);
    const glm::vec2 at_origin = block.min() + block.size() * c.share;
    EXPECT_NEAR(at_origin.x, 0, 1e-4f);
    EXPECT_NEAR(at_origin.y, 0, 1e-4f);
  }
}

TEST(TextMesh, CharacterSizeScalesTheBlockAndFontSizeOnlyItsSharpness) {
  World world;
  TextMesh& label = AddText(world, "Двигатель 1.6");
  label.SetCharacterSize(0.1f);
  const Rect small = label.bounds();
  label.SetCharacterSize(0.2f);
  const Rect twice = label.bounds();
  EXPECT_NEAR(twice.width, small.width * 2, small.width * 0.01f);
  EXPECT_NEAR(twice.height, small.height * 2, small.height * 0.01f);
  // An em of 0.2 m holds a line of about that height.
  EXPECT_GT(twice.height, 0.18f);
  EXPECT_LT(twice.height, 0.3f);
  label.SetFontSize(96);
  EXPECT_NEAR(label.bounds().width, twice.width, twice.width * 0.05f);
}

TEST(TextMesh, LineBreaksAlignmentAndColourTagsShapeTheMesh) {
  World world;
  TextMesh& label = AddText(world, "Мощность\n<color=#FF0000>1</color> с");
  label.SetColor({0, 1, 0, 1});
  EXPECT_EQ(label.lineCount(), 2);
  const Mesh& mesh = *label.mesh();
  // A quad per visible character: 8 letters, then "1" and "с" (the blank has no picture).
  EXPECT_EQ(mesh.vertexCount(), 4 * (8 + 1 + 1));
  const auto& colors = mesh.colors();
  EXPECT_EQ(std::count(colors.begin(), colors.end(), Color32{0, 255, 0, 255}), 4 * (8 + 1));
  // The tag's red times the text's green.
  EXPECT_EQ(std::count(colors.begin(), colors.end(), Color32{0, 0, 0, 255}), 4 * 1);

  // The short second line starts at the block's left edge, or ends at its right edge.
  auto second_line_left = [&] {
    float left = 1e9f;
    for (std::size_t i = 4 * 8; i < label.mesh()->vertices().size(); ++i) {
      left = std::min(left, label.mesh()->vertices()[i].x);
    }
    return left;
  };
  label.SetAlignment(TextAlignment::kLeft);
  EXPECT_NEAR(second_line_left(), label.bounds().x, label.characterSize() * 0.2f);
  label.SetAlignment(TextAlignment::kRight);
  EXPECT_GT(second_line_left(), label.bounds().x + label.bounds().width * 0.3f);

  label.SetRichText(false);
  EXPECT_GT(label.mesh()->vertexCount(), 4 * (8 + 1 + 1));  // the tags show as typed
}

TEST(TextMesh, AnOutlineIsAnEdgeUnderEveryLetterInItsColour) {
  World world;
  TextMesh& label = AddText(world, "bob");
  const Color green{0, 1, 0, 1};
  label.SetOutline(3, green);
  const Mesh& mesh = *label.mesh();
  // The three edges come first, so that the letters are drawn over them.
  ASSERT_EQ(mesh.vertexCount(), 4 * (3 + 3));
  const auto& colors = mesh.colors();
  EXPECT_TRUE(
      std::all_of(colors.begin(), colors.begin() + 4 * 3, [&](const Color32& c) { return c == ToColor32(green); }));
  EXPECT_TRUE(
      std::all_of(colors.begin() + 4 * 3, colors.end(), [](const Color32& c) { return c == ToColor32(kWhite); }));
  label.SetOutline(0, green);
  EXPECT_EQ(label.mesh()->vertexCount(), 4 * 3);
}

TEST(TextMesh, AnEmptyTextDrawsNothing) {
  World world;
  TextMesh& label = AddText(world, "");
  EXPECT_EQ(label.mesh()->triangleCount(), 0);
}

using TextPicture = DrawTest;

// The box of the lit pixels.
struct Ink {
  int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
  bool Lit(const Texture& picture, float x_share, float y_share) const {
    int x = left + static_cast<int>(x_share * static_cast<float>(right - left));
    int y = bottom + static_cast<int>(y_share * static_cast<float>(top - bottom));
    return picture.GetPixel(x, y).r > 0.5f;
  }
};

Ink FindInk(const Texture& picture) {
  Ink ink;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.GetPixel(x, y).r <= 0.5f) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::min(ink.bottom, y);
      ink.top = std::max(ink.top, y);
    }
  }
  return ink;
}

TEST_F(TextPicture, ACameraInFrontReadsTheTextTheRightWayRound) {
  World world;
  AddCamera(world);
  TextMesh& label = AddText(world, "L", {0, 0, 2});
  label.SetColor(kRed);
  label.SetFontStyle(typeset::FontStyle::kBold);
  label.SetCharacterSize(1.6f);
  label.SetAnchor(TextAnchor::kMiddleCenter);
  world.RunFrame(1 / 60.f);  // its late update lays it out
  Texture picture = DrawFrame(world);
  Keep(picture, "text-mesh");
  const Ink ink = FindInk(picture);
  ASSERT_GT(ink.right - ink.left, 10);
  ASSERT_GT(ink.top - ink.bottom, 20);
  EXPECT_TRUE(ink.Lit(picture, 0.1f, 0.6f)) << "the stem stands on the left";
  EXPECT_FALSE(ink.Lit(picture, 0.9f, 0.6f)) << "nothing on the right half way up";
  EXPECT_TRUE(ink.Lit(picture, 0.9f, 0.05f)) << "the foot runs along the bottom";
  EXPECT_FALSE(ink.Lit(picture, 0.9f, 0.95f)) << "nothing at the top right";
}

}  // namespace
}  // namespace render_test
