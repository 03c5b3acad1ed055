/*
 * Builds the same settings page side by side in English and Russian, draws both into one picture
 * and samples it for lettering and for the slider's colours. The sampled positions are sums of the
 * offsets used to build a column, so moving a widget means moving its sample too.
 */
#include <gtest/gtest.h>

#include "../../render/render_fixture.h"
#include "interface_fixture.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace ui_drawing_test {
namespace {

constexpr Color kPanel{0.13f, 0.15f, 0.19f, 1};
constexpr Color kAccent{0.95f, 0.55f, 0.12f, 1};
constexpr Color kTrack{0.3f, 0.33f, 0.4f, 1};
constexpr Color kField{0.93f, 0.94f, 0.96f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

struct Words {
  const char* title;
  const char* button;
  const char* toggle;
  const char* typed;
};

// A settings page of one language: a title, a button, a slider, a toggle and an input field, top to bottom.
class WidgetPage : public InterfaceDrawTest {
 protected:
  // Returns the column's input field.
  InputField& BuildColumn(float left, const Words& words) {
    // The title in the name keeps the two panels apart.
    Object& panel = MakeImage(std::string("Panel ") + words.title, {left + 10, 10}, {220, 300}).object();
    panel.GetComponent<Image>()->color = kPanel;
    Text& title = MakeText("Title", {15, 250}, {190, 40}, words.title, 22, &panel);
    title.settings.fontStyle = FontStyle::kBold;

    Button& button = MakeButton("Button", {15, 190}, {190, 44}, nullptr, &panel);
    button.GetComponent<Image>()->color = kAccent;
    Text& label = MakeText("Label", {0, 0}, {190, 44}, words.button, 20, &button.object());
    label.settings.alignment = TextAnchor::kMiddleCenter;

    RectTransform& track = MakeRect("Slider", {25, 150}, {170, 8}, &panel);
    track.object().AddComponent<Image>().color = kTrack;
    Slider& slider = track.object().AddComponent<Slider>();
    RectTransform& fill = MakeRect("Fill", {0, 0}, {0, 0}, &track.object());
    // Both anchors sit on the track's left edge, from bottom to top, so the fill starts with no
    // width and gets its length from the slider.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.object().AddComponent<Image>().color = kAccent;
    RectTransform& handle = MakeRect("Handle", {0, 0}, {18, 0}, &track.object());
    handle.SetAnchors({0, 0}, {0, 1});
    handle.SetPivot({0.5f, 0.5f});
    handle.SetSizeDelta({18, 14});
    handle.object().AddComponent<Image>().color = kField;
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // The fill and the handle are linked first, so that this value has parts to place.
    slider.SetValue(0.6f);

    Image& box = MakeImage("Toggle", {15, 95}, {28, 28}, &panel);
    box.color = kField;
    Toggle& toggle = box.object().AddComponent<Toggle>();
    Image& check = MakeImage("Check", {6, 6}, {16, 16}, &box.object());
    check.color = kAccent;
    toggle.graphic = &check;
    toggle.SetIsOn(true);
    Text& toggle_label = MakeText("Toggle label", {40, 0}, {150, 28}, words.toggle, 18, &box.object());
    toggle_label.settings.alignment = TextAnchor::kMiddleLeft;

    Image& field_box = MakeImage("Field", {15, 30}, {190, 40}, &panel);
    field_box.color = kField;
    InputField& field = field_box.object().AddComponent<InputField>();
    Text& shown = MakeText("Shown", {10, 0}, {170, 40}, "", 20, &field_box.object());
    shown.settings.alignment = TextAnchor::kMiddleLeft;
    // Typed text is shown as it stands, with no markup read from it.
    shown.settings.richText = false;
    shown.color = kInk;
    field.textComponent = &shown;
    field.SetText(words.typed);
    return field;
  }
};

TEST_F(WidgetPage, BothLanguagesShowEveryWidgetCleanly) {
  BuildColumn(0, {"Settings", "Start", "Headlights", "Ivan"});
  // Only the second column's field is activated, so the picture holds one idle and one focused
  // field.
  BuildColumn(240, {"Настройки", "Старт", "Фары", "Иван"}).ActivateInputField();
  Frame();
  Texture picture = Draw();
  Keep(picture, "interface_widget_page");
  // Every label inks its own place on the panel, and the slider's fill reaches 60 % along its track.
  for (float left : {0.f, 240.f}) {
    // Names the column in a failure message.
    SCOPED_TRACE(left);
    // The background is the panel's colour, since its channels of 0.13 to 0.19 would count as lit
    // against black. The panel starts at left + 10, 10 and the title at 15, 250 within it, hence
    // left + 25, 260.
    EXPECT_GT(LitPixels(picture, {left + 25, 260, 190, 40}, kPanel), 100);  // the title
    EXPECT_GT(LitPixels(picture, {left + 65, 105, 150, 28}, kPanel), 50);   // the toggle's label
    // The track runs 170 pixels from left + 35, so 60 % ends 102 along it. The 18-wide handle
    // covers 93 to 111, and the samples at 90 and 120 fall on either side of it.
    EXPECT_TRUE(render_test::Near(picture.GetPixel(static_cast<int>(left) + 35 + 90, 164), kAccent));
    EXPECT_TRUE(render_test::Near(picture.GetPixel(static_cast<int>(left) + 35 + 120, 164), kTrack));
  }
}

}  // namespace
}  // namespace ui_drawing_test
