/*
 * Paints interface elements from a list of themes and checks the resulting colours. The manager
 * takes its active index from the settings, and each element picks a theme colour by its kind,
 * changes the alpha by its own flags and writes it to the graphic on its object. Tests therefore
 * build the manager first, then the elements with their graphics, and run a frame before they read
 * a colour. The help bubble adds a second party: it keeps the painted colours for later and holds
 * its graphics at alpha 0 until a message is shown.
 */
#include <gtest/gtest.h>

#include "core/ui/help_message.h"
#include "core/ui/ui_color_element.h"
#include "core/ui/ui_theme_manager.h"
#include "platform/scene/bound_call.h"
#include "platform/ui/graphics/raw_image.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

// The button's alpha of 0.5 and the icon's of 0.99 lie on either side of the limit at which an
// element hides for being see-through. The panel colour is what sets one theme apart from another.
UITheme Theme(const std::string& name, platform::Color panel) {
  UITheme theme{.name = name};
  theme.Panel = panel;
  theme.Button = {0.1f, 0.2f, 0.3f, 0.5f};
  theme.Icon = {0.1f, 0.2f, 0.3f, 0.99f};
  theme.ButtonText = {0, 0, 1, 0.5f};
  return theme;
}

class ThemesTest : public UiGameTest {
 protected:
  // The index is stored before the manager exists, and the themes are filled in before any frame
  // runs. The caller runs that frame after adding its elements.
  void Build(int stored_index) {
    settings().SetInt("ActiveThemeIndex", stored_index);
    manager = &world.CreateObject("ThemeManager").AddComponent<UIThemeManager>();
    manager->Themes = {Theme("day", {1, 0, 0, 1}), Theme("night", {0, 1, 0, 1}), Theme("sand", {0, 0, 1, 1})};
  }
  // Adds no graphic: the caller puts an image, picture or text on the same object before the next
  // frame.
  UIColorElement& Element(const std::string& name, UiColorKind kind, platform::Object* parent = nullptr) {
    UIColorElement& element = MakeUi(name, parent).AddComponent<UIColorElement>();
    element.UIType = kind;
    return element;
  }

  UIThemeManager* manager = nullptr;
};

TEST_F(ThemesTest, TheNextThemeWrapsToTheFirstIsStoredAndRecoloursHiddenPagesToo) {
  // Index 2 is the last of three themes, so the next one has to wrap to 0.
  Build(2);
  platform::Object& page = MakeUi("page");
  platform::Image& shown = Element("panel", UiColorKind::uitPanel).object().AddComponent<platform::Image>();
  platform::Image& on_page = Element("on page", UiColorKind::uitPanel, &page).object().AddComponent<platform::Image>();
  // Hidden before the first frame, so the colour found on it later has to come from NextTheme
  // reaching inactive objects.
  page.SetActive(false);
  Frame();
  EXPECT_EQ(shown.color, (platform::Color{0, 0, 1, 1}));

  // The menu's theme button.
  platform::Button& theme_button = MakeButton("theme", nullptr, {600, 300});
  theme_button.onClick.AddListener(platform::BindCall(*manager, &UIThemeManager::NextTheme));
  Frame();
  ASSERT_TRUE(Tap(theme_button.object()));
  EXPECT_EQ(manager->ActiveThemeIndex, 0);
  EXPECT_EQ(settings().GetInt("ActiveThemeIndex", -1), 0);
  EXPECT_EQ(shown.color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(on_page.color, (platform::Color{1, 0, 0, 1}));
  // The theme changes again while the page is hidden; once shown, it must wear theme 1, not the
  // colour it had when last checked.
  manager->NextTheme();
  page.SetActive(true);
  Frame();
  EXPECT_EQ(on_page.color, (platform::Color{0, 1, 0, 1}));
}

TEST_F(ThemesTest, AnElementPaintsItsGraphicByGreyTransparencyAndKind) {
  struct Case {
    const char* name;
    UiColorKind kind;
    bool gray, hide_when_clear, force;
    platform::Color expected;
  };
  // The button's alpha of 0.5 drops to 0 under the hiding rule, while the icon's 0.99 passes
  // unchanged; red, green and blue stay in both cases.
  const Case cases[] = {
      {"grey ignores the theme", UiColorKind::uitButton, true, false, false, {0.5f, 0.5f, 0.5f, 1}},
      {"grey, forced clear", UiColorKind::uitButton, true, false, true, {0.5f, 0.5f, 0.5f, 0.3f}},
      {"half clear vanishes", UiColorKind::uitButton, false, true, false, {0.1f, 0.2f, 0.3f, 0}},
      {"nearly opaque stays", UiColorKind::uitIcon, false, true, false, {0.1f, 0.2f, 0.3f, 0.99f}},
      {"white", UiColorKind::uiWhite, false, false, false, platform::kWhite},
  };
  Build(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIColorElement& element = Element(c.name, c.kind);
    platform::Image& image = element.object().AddComponent<platform::Image>();
    element.isGray = c.gray;
    element.HideWhenHasTransparency = c.hide_when_clear;
    element.force_image_transparency = c.force;
    // Set in each case but visible only in the forced one, which shows that the value has no
    // effect on these images without the flag.
    element.transparency = 0.3f;
    Frame();
    EXPECT_EQ(image.color, c.expected);
  }
  platform::Text& text = Element("label", UiColorKind::uiButtonText).object().AddComponent<platform::Text>();
  Frame();
  EXPECT_EQ(text.color, (platform::Color{0, 0, 1, 0.5f}));  // texts keep the theme's alpha
  UIColorElement& picture_element = Element("picture", UiColorKind::uitButton);
  picture_element.HideWhenHasTransparency = true;  // a rule of plain images only
  platform::RawImage& picture = picture_element.object().AddComponent<platform::RawImage>();
  Frame();
  EXPECT_EQ(picture.color, (platform::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(ThemesTest, AHiddenHelpBubbleTakesTheThemeColoursButStaysInvisibleUntilShown) {
  Build(0);
  platform::Object& bubble_object = MakeUi("HelpMessage");
  platform::Image& image = bubble_object.AddComponent<platform::Image>();
  platform::Text& label = MakeUi("lblMessage", &bubble_object).AddComponent<platform::Text>();
  HelpMessage& bubble = bubble_object.AddComponent<HelpMessage>();
  UIColorElement& image_element = bubble_object.AddComponent<UIColorElement>();
  // The element's kind is left at its default, which paints with the panel colour. The bubble's
  // kept colour thus becomes the red of theme 0 with this alpha.
  image_element.transparency = 0.8f;
  UIColorElement& label_element = label.object().AddComponent<UIColorElement>();
  label_element.UIType = UiColorKind::uiButtonText;
  Frame();
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(label.color.a, 0);
  EXPECT_EQ(bubble.startImageColor, (platform::Color{1, 0, 0, 0.8f}));
  // The kept label colour has alpha 1, not the theme's 0.5; its element's transparency was left
  // untouched.
  EXPECT_EQ(bubble.startLabelColor, (platform::Color{0, 0, 1, 1}));

  bubble.ShowMessage("Hi");
  // Checked without a frame in between, so ShowMessage has to restore both colours itself.
  EXPECT_EQ(image.color, (platform::Color{1, 0, 0, 0.8f}));
  EXPECT_EQ(label.color, (platform::Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace talvyn::testing
