/*
 * Steps animated interface parts frame by frame and compares their positions and alphas with the
 * curve each should follow. The map test loads a whole scene and watches its objects through
 * pointers that the scene's builder fills in. The others build single elements on the fixture's
 * canvas and choose the frame length so that each step moves a known distance. Their loop limits
 * and frame counts follow from that distance, so a change of speed means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/map_scene.h"
#include "core/ui/ui_decorations.h"
#include "core/ui/ui_out.h"
#include "core/ui/ui_pages.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/ui/graphics/raw_image.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

class PageAnimationTest : public UiGameTest {
 protected:
  static constexpr float kStep = 0.02f;  // s: one fixed step per frame
};

// The route map: its first page waits off screen, one element slides right and comes back from the left.
TEST_F(PageAnimationTest, TheMapSlidesOutAndBackAndItsFirstPageAppearsAtTheTurn) {
  platform::Object* page = nullptr;
  platform::RectTransform* slider = nullptr;
  // The builder writes to the locals above through references, so they hold nothing until
  // LoadScene has run and must outlive it.
  world.resources().AddScene("map", [&](platform::World& w) {
    platform::Object& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    page = &w.CreateObject("page", &canvas.transform());
    page->AddComponent<UIPageAlignToScreen>();
    page->SetActive(false);
    canvas.AddComponent<UIPageHidden>().pages = {page};
    platform::Object& element = w.CreateObject("button", &canvas.transform());
    slider = &platform::RectTransform::Of(element);
    UIOut& out = element.AddComponent<UIOut>();
    // A positive offset with the inverse flag gives a slide to x = 100 on the way out and a return
    // from negative x.
    out.kd = {100, 0};
    out.back_inverse = true;
    w.CreateObject("MapScene").AddComponent<MapScene>();
  });
  world.LoadScene("map");
  Frame(kStep);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(platform::RectTransform::Of(*page).anchoredPosition(), glm::vec2(-2000));

  float furthest_out = 0, furthest_back = 0;
  bool page_shown_half_way_out = true;
  for (int frame = 0; frame < 30; ++frame) {
    Frame(kStep);
    const float x = slider->anchoredPosition().x;
    // Taken after five steps of the loop, 0.1 s in, while the map is still on its way out.
    if (frame == 4) page_shown_half_way_out = page->activeSelf();
    // furthest_back stays 0 until x first turns negative, so the peak is taken from the way out
    // alone.
    if (furthest_back == 0) furthest_out = std::max(furthest_out, x);
    furthest_back = std::min(furthest_back, x);
  }
  // The wide tolerance allows for the peak falling between two steps.
  EXPECT_NEAR(furthest_out, 100, 10);
  EXPECT_LT(furthest_back, -50);  // on the way back it comes from the other side
  EXPECT_FALSE(page_shown_half_way_out);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(platform::RectTransform::Of(*page).anchoredPosition(), glm::vec2(0));
  // The loop covers 30 * 0.02 = 0.6 s, by which time the switch has ended and the slider rests
  // exactly at its start.
  EXPECT_FALSE(world.Find<MapScene>("MapScene")->mode.switching_mode);
  EXPECT_EQ(slider->anchoredPosition(), glm::vec2(0));
}

TEST_F(PageAnimationTest, ARisingCaptionStaysOpaqueUntilItsBorderAndFadesOverThirtyUnits) {
  platform::Object& caption = MakeUi("caption");
  platform::Text& text = caption.AddComponent<platform::Text>();
  caption.AddComponent<TitleLabel>();
  caption.transform().SetLocalPosition({0, -200, 0});
  const float frame = 0.1f;  // s: 1.5 units
  // Steps of 1.5 from -200 reach -152, and the last frame here ends at -150.5, still short of the
  // border at -150.
  while (caption.transform().localPosition().y < -151) {
    Frame(frame);
    EXPECT_EQ(text.color, platform::kWhite);
  }
  while (caption.transform().localPosition().y < -135) Frame(frame);
  // The loop stops at about -134, where the alpha is 1 - 16 / 30, or about 0.47. The next one ends
  // at about -119, beyond the point where the fade reaches zero.
  EXPECT_NEAR(text.color.a, 1 - (caption.transform().localPosition().y + 150) / 30, 1e-3f);
  EXPECT_GT(text.color.a, 0.4f);
  while (caption.transform().localPosition().y < -120) Frame(frame);
  EXPECT_LE(text.color.a, 1e-3f);
}

TEST_F(PageAnimationTest, ABlinkingLabelTakesTheSizeOfASineAsItsAlpha) {
  platform::Object& label = MakeUi("blink");
  platform::Image& image = label.AddComponent<platform::Image>();
  label.AddComponent<SinusAlphaLabel>();
  Frame(0.1f);
  // Read after the frame, so it is the time the label has just used. At 0.1 s the alpha would be
  // sin 0.8, about 0.72.
  const float t = static_cast<float>(world.time().timeSinceLevelLoad);
  EXPECT_NEAR(image.color.a, std::abs(std::sin(8 * t)), 1e-4f);
  EXPECT_EQ(image.color.r, 1);
}

TEST_F(PageAnimationTest, TheGlossSweepsOverItsMaterialsFlashingAtTheMiddleAndRestartsAfterElevenThirdsOfASecond) {
  platform::Object& bare = MakeUi("no materials");
  // Has an image but no materials; the checks at the end show that the sweep leaves it at zero.
  UIGlossMaterials& without = bare.AddComponent<UIGlossMaterials>();
  without.images = {&MakeUi("dull", &bare).AddComponent<platform::Image>()};
  platform::Object& glossy = MakeUi("glossy");
  UIGlossMaterials& gloss = glossy.AddComponent<UIGlossMaterials>();
  std::shared_ptr<platform::Shader> shader = platform::Shader::FromFile("unlit");
  ASSERT_NE(shader, nullptr);
  auto material = std::make_shared<platform::Material>(shader);
  gloss.GlossMaterials = {material};
  platform::Image& shine = MakeUi("shine", &glossy).AddComponent<platform::Image>();
  gloss.images = {&shine};
  platform::RawImage& shine_picture = MakeUi("shine picture", &glossy).AddComponent<platform::RawImage>();
  // Red rather than white, so that overwriting the whole colour instead of the alpha alone would
  // show.
  shine_picture.color = {1, 0, 0, 1};
  gloss.raw_images = {&shine_picture};

  const float frame = 1.0f / 30;  // s: 0.1 units of sweep
  float brightest = 0;
  for (int i = 0; i < 50; ++i) {  // from 2 down to -3
    Frame(frame);
    brightest = std::max(brightest, shine.color.a);
  }
  EXPECT_NEAR(gloss.x, -3, 1e-3f);
  EXPECT_NEAR(material->GetFloat("_XPos"), -3, 1e-3f);
  EXPECT_NEAR(brightest, 1, 1e-3f);
  EXPECT_EQ(shine_picture.color, (platform::Color{1, 0, 0, shine.color.a}));  // keeps its colour, takes the flash
  for (int i = 0; i < 10; ++i) Frame(frame);
  EXPECT_NEAR(shine.color.a, 0, 1e-3f);  // at -4 the flash is over
  // At about -4, twenty frames lead to -6 and one more passes it, which puts the sweep back at 5.
  // The 11 units from 5 to -6 take 11/3 s at 3 units a second.
  for (int i = 0; i < 21; ++i) Frame(frame);
  EXPECT_NEAR(gloss.x, 5, 1e-3f);  // wrapped after passing -6
  EXPECT_EQ(without.a, 0);
  EXPECT_EQ(without.images[0]->color.a, 0);
}

}  // namespace
}  // namespace talvyn::testing
