/*
 * Renders small interface scenes and checks the resulting pixels: placement, masks, canvas order,
 * sprites, raw images and pictures drawn through a material. Most tests build widgets, call Draw
 * for a picture, then sample single pixels and count the lit ones inside and outside a rectangle.
 * Pixel coordinates start at the bottom left, like the interface's own. The last test needs no
 * picture: it runs NullRenderer over a scene and checks how many draw calls and triangles it
 * reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../render/render_fixture.h"
#include "interface_fixture.h"
#include "platform/render/null_renderer.h"
#include "platform/render/shader.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/sprite.h"
#include "support/logged_errors.h"

namespace ui_drawing_test {
namespace {

using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::Near;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(InterfaceDrawTest, AnImageCoversItsRectangleFromTheBottomLeft) {
  const Rect rect{20, 10, 60, 40};
  MakeImage("Red", rect.min(), rect.size()).color = kRed;
  Texture picture = Draw();
  // Samples just inside two opposite corners, then just left of and just above the rectangle,
  // which covers x 20 to 79 and y 10 to 49.
  EXPECT_TRUE(Near(picture.GetPixel(21, 11), kRed));
  EXPECT_TRUE(Near(picture.GetPixel(78, 48), kRed));
  EXPECT_TRUE(Near(picture.GetPixel(19, 11), kBlack));
  EXPECT_TRUE(Near(picture.GetPixel(21, 51), kBlack));
  // An exact count shows that the edges fall on whole pixels, with none missing or extra.
  EXPECT_EQ(LitPixels(picture, rect), 60 * 40);
  EXPECT_EQ(LitPixelsOutside(picture, rect), 0);
}

TEST_F(InterfaceDrawTest, TextsInBothLanguagesPutTheirGlyphsInsideTheirRectangles) {
  // The two boxes do not overlap, so their lit pixels can be added and compared with the whole
  // picture.
  const Rect english{10, 120, 300, 60};
  const Rect russian{10, 20, 300, 60};
  MakeText("English", english.min(), english.size(), "Garage and highway");
  MakeText("Russian", russian.min(), russian.size(), "Гараж и трасса");
  Texture picture = Draw();
  Keep(picture, "interface_texts");
  // A line of letters inks a good share of its box, and nothing falls outside the two boxes.
  EXPECT_GT(LitPixels(picture, english), 300);
  EXPECT_GT(LitPixels(picture, russian), 300);
  EXPECT_EQ(LitPixels(picture, {0, 0, 480, 320}), LitPixels(picture, english) + LitPixels(picture, russian));
}

TEST_F(InterfaceDrawTest, AMaskCutsWhatItsChildrenDrawOutsideIt) {
  const Rect mask{40, 40, 100, 80};
  RectTransform& masked = MakeRect("Mask", mask.min(), mask.size());
  masked.object().AddComponent<RectMask>();
  // Far wider and taller than the mask, in its parent's units.
  MakeImage("Wide", {-30, -30}, {200, 160}, &masked.object()).color = kGreen;
  MakeText("Long", {-30, 10}, {400, 40}, "A sentence much wider than its mask", 24, &masked.object());
  Texture picture = Draw();
  // On screen the wide image spans x 10 to 210 and y 10 to 170, so it fills the mask completely;
  // exactly 100 * 80 lit pixels means that it is cut at the mask's edges and nowhere inside.
  EXPECT_EQ(LitPixels(picture, mask), 100 * 80);
  EXPECT_EQ(LitPixelsOutside(picture, mask), 0);
}

TEST_F(InterfaceDrawTest, CanvasesDrawInSortingOrderWhateverTheirCreation) {
  // Overlapping squares, each one 20 px right of the one below it in sorting order.
  for (auto [name, order, color] : {std::tuple{"Front", 5, kBlue}, {"Back", -1, kRed}, {"Middle", 2, kGreen}}) {
    Canvas& layer = MakeCanvas(name, order);
    // The squares span x 50 to 130, 70 to 150 and 90 to 170. Of the sampled pixels, x 60 lies in
    // the back one alone, 80 in the two lower ones and 120 in all three.
    const float left = order == -1 ? 50.f : order == 2 ? 70.f : 90.f;
    MakeImage(std::string(name) + "Image", {left, 50}, {80, 80}, &layer.object()).color = color;
  }
  Texture picture = Draw();
  EXPECT_TRUE(Near(picture.GetPixel(60, 90), kRed));
  EXPECT_TRUE(Near(picture.GetPixel(80, 90), kGreen));
  EXPECT_TRUE(Near(picture.GetPixel(120, 90), kBlue));
}

TEST_F(InterfaceDrawTest, SpritesComeFromTheWorldsTexturesAndGlyphPagesFollowTheAtlas) {
  // Point filtering keeps the four texels sharp when stretched to 100 by 100, so each fills a
  // plain 50 by 50 quarter.
  auto texture = std::make_shared<Texture>(2, 2, TextureOptions{.mipmaps = false, .filter = FilterMode::kPoint});
  texture->Fill({0, 1, 0, 1});
  texture->SetPixel(1, 1, {0, 0, 1, 1});
  texture->Apply();
  world.resources().AddAsset<Texture>("Sprites/Checker", [texture] { return texture; });
  Image& image = MakeImage("Picture", {0, 0}, {100, 100});
  // The sprite holds only a key; the texture behind it is the one registered with the world's
  // resources above.
  image.sprite =
      std::make_shared<Sprite>(Sprite{.texture = "Sprites/Checker", .textureSize = {2, 2}, .rect = {0, 0, 2, 2}});
  Text& text = MakeText("Label", {150, 0}, {170, 100}, "A");
  Image& lost = MakeImage("Lost", {0, 200}, {50, 50});
  lost.sprite = std::make_shared<Sprite>(Sprite{.texture = "Sprites/Nowhere"});
  Texture first = Draw();
  // A key nobody registered draws nothing and is reported once.
  EXPECT_EQ(LitPixels(first, {0, 200, 50, 50}), 0);
  // Draws the same scene again, so an error logged on every frame would show up as a second entry.
  Draw();
  EXPECT_THAT(test_support::CurrentErrors().Take(), ElementsAre(HasSubstr("Sprites/Nowhere")));
  EXPECT_TRUE(Near(first.GetPixel(25, 25), kGreen));
  EXPECT_TRUE(Near(first.GetPixel(75, 75), kBlue));
  // Taken before the text changes, as the measure for the longer one.
  const int ink = LitPixels(first, {150, 0, 170, 100});
  // New letters land in the atlas after its first upload; they must show too.
  text.SetText("A Ж Ы Щ");
  Texture second = Draw();
  // The added letters are wider than the first, so four of them must ink more than three times as
  // much; letters missing from the uploaded page would leave it short.
  EXPECT_GT(LitPixels(second, {150, 0, 170, 100}), 3 * ink);
}

TEST_F(InterfaceDrawTest, ARawImageShowsItsOwnTexturesPartTintedByItsColour) {
  // Four quarters: red, green at the bottom; blue, white at the top.
  auto texture = std::make_shared<Texture>(2, 2, TextureOptions{.mipmaps = false, .filter = FilterMode::kPoint});
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, kGreen);
  texture->SetPixel(0, 1, kBlue);
  texture->SetPixel(1, 1, {1, 1, 1, 1});
  RawImage& whole = MakeRect("Whole", {0, 0}, {100, 100}).object().AddComponent<RawImage>();
  whole.texture = texture;
  RawImage& part = MakeRect("Part", {200, 0}, {100, 100}).object().AddComponent<RawImage>();
  part.texture = texture;
  // The offset and the size are both half the texture, which selects texel (1, 1).
  part.uvRect = {0.5f, 0.5f, 0.5f, 0.5f};  // the white quarter alone
  part.color = {1, 1, 0, 1};
  RawImage& blank = MakeRect("Blank", {350, 0}, {50, 50}).object().AddComponent<RawImage>();
  blank.color = kBlue;
  Texture picture = Draw();
  Keep(picture, "raw_images");
  EXPECT_TRUE(Near(picture.GetPixel(25, 25), kRed));
  EXPECT_TRUE(Near(picture.GetPixel(75, 25), kGreen));
  EXPECT_TRUE(Near(picture.GetPixel(25, 75), kBlue));
  // White times the tint (1, 1, 0) gives yellow, and both sampled corners agree because a single
  // texel fills the rectangle.
  EXPECT_TRUE(Near(picture.GetPixel(225, 25), {1, 1, 0, 1}));
  EXPECT_TRUE(Near(picture.GetPixel(275, 75), {1, 1, 0, 1}));
  EXPECT_TRUE(Near(picture.GetPixel(375, 25), kBlue));  // no texture: a plain rectangle
  whole.SetNativeSize();
  EXPECT_EQ(whole.rectTransform().rect().size(), glm::vec2(2, 2));
  part.SetNativeSize();
  // The native size counts only the part shown: 2 texels * 0.5 = 1 on each side.
  EXPECT_EQ(part.rectTransform().rect().size(), glm::vec2(1, 1));
}

TEST_F(InterfaceDrawTest, AnImmediatePictureWithAMaterialShowsACamerasPictureThroughItInItsRectangle) {
  // What another camera drew: orange, from its clear colour.
  auto target = std::make_shared<Texture>(32, 32, TextureOptions{.mipmaps = false, .renderTarget = true});
  Camera& eye = render_test::AddCamera(world);
  eye.object().SetTag("Untagged");
  eye.targetTexture = target;
  eye.backgroundColor = {1, 0.5f, 0, 1};
  eye.depth = -1;
  std::string error;
  // Swaps red and blue, so a picture that passed through the material cannot be mistaken for one
  // drawn directly.
  auto swap = Shader::FromSource("swap", R"(#include "common.glsl"
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv).bgra; }
#endif
)",
                                 &error);
  ASSERT_TRUE(swap) << error;
  const Rect through{40, 40, 100, 120}, plain{300, 40, 60, 60};
  ui().immediate().Picture(through, target, std::make_shared<Material>(swap));
  // Drawn after it, as the interface draws everything else: the pass leaves nothing of its own behind.
  ui().immediate().Picture(plain, target);
  Texture picture = Draw();
  Keep(picture, "immediate_material");
  // Orange (1, 0.5, 0) comes out as (0, 0.5, 1).
  EXPECT_TRUE(Near(picture.GetPixel(41, 41), {0, 0.5f, 1, 1})) << "blue and red changed places";
  EXPECT_TRUE(Near(picture.GetPixel(138, 158), {0, 0.5f, 1, 1}));
  // The picture without a material keeps its orange, so the shader did not stay bound for it.
  EXPECT_TRUE(Near(picture.GetPixel(330, 70), {1, 0.5f, 0, 1}));
  EXPECT_EQ(LitPixels(picture, through), 100 * 120);
  // The two rectangles account for every lit pixel, so the material pass did not spill over the
  // rest of the screen.
  EXPECT_EQ(LitPixels(picture, {0, 0, 480, 320}), 100 * 120 + 60 * 60);
}

using InterfaceCounting = ui_test::UiTest;

// Consecutive quads share a call while texture and clip stay the same. The first two images merge,
// the clipped one needs its own call, the label uses an atlas page, and the last image cannot
// rejoin the first two because others were drawn in between: 4 calls.
TEST_F(InterfaceCounting, TheDoNothingRendererCountsACallPerRunOfOneTextureAndClip) {
  MakeImage("First", {0, 0}, {10, 10});
  MakeImage("Second", {20, 0}, {10, 10});
  MakeImage("Clipped", {0, 0}, {10, 10},
            &MakeRect("Mask", {100, 100}, {5, 5}).object().AddComponent<RectMask>().object());
  MakeRect("Label", {0, 50}, {100, 40}).object().AddComponent<Text>().SetText("II");
  MakeImage("Last", {40, 0}, {10, 10});
  NullRenderer renderer;
  renderer.Render(world);
  // Two plain quads, the clipped one, the two letters on their atlas page, the last plain one.
  EXPECT_EQ(renderer.stats().drawCalls, 4);
  // Six quads, the four images and two letters, at two triangles each.
  EXPECT_EQ(renderer.stats().triangles, 2 * 6);
  // Pictures through a material are a pass each, even through the same one.
  auto picture = std::make_shared<Texture>(2, 2);
  auto material = std::make_shared<Material>(Shader::FromFile("blit"));
  ui().immediate().Picture({0, 0, 10, 10}, picture, material);
  ui().immediate().Picture({20, 0, 10, 10}, picture, material);
  renderer.Render(world);
  // Six and not ten: the counts start again with each Render.
  EXPECT_EQ(renderer.stats().drawCalls, 4 + 2);
}

}  // namespace
}  // namespace ui_drawing_test
