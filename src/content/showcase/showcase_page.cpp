#include "content/showcase/showcase_page.h"

#include <array>
#include <string>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::World;

constexpr Color kPanel{0.1f, 0.12f, 0.16f, 0.88f};
constexpr Color kAccent{0.96f, 0.56f, 0.12f, 1};
constexpr Color kQuiet{0.26f, 0.3f, 0.38f, 1};
constexpr Color kLight{0.93f, 0.94f, 0.96f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr glm::vec2 kReference{1280, 720};  // canvas units of the page's layout
constexpr float kGap = 16;                  // canvas units between the page's rows

// The page's texts in both languages, English first.
struct Words {
  const char* title;
  const char* language;
  const char* drive;
  const char* answer;
  const char* lights;
  const char* name;
};
constexpr std::array<Words, 2> kWords = {{
    {"Talvyn", "Русский", "Drive", "Ready to drive", "Headlights", "Driver"},
    {"Талвин", "English", "Поехали", "Готов ехать", "Фары", "Водитель"},
}};

RectTransform& Rect(World& world, const char* name, Object& parent, glm::vec2 position, glm::vec2 size) {
  Object& object = world.CreateObject(name, &parent.transform());
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

platform::Image& Panel(World& world, const char* name, Object& parent, glm::vec2 position, glm::vec2 size,
                       Color color) {
  platform::Image& image = Rect(world, name, parent, position, size).object().AddComponent<platform::Image>();
  image.color = color;
  return image;
}

Text& Label(World& world, const char* name, Object& parent, glm::vec2 position, glm::vec2 size, int font_size,
            TextAnchor alignment, Color color = kLight) {
  Text& text = Rect(world, name, parent, position, size).object().AddComponent<Text>();
  text.settings.fontSize = font_size;
  text.settings.alignment = alignment;
  text.color = color;
  return text;
}

// The page's parts that change with the language.
struct Page {
  platform::Handle<Text> title, language, drive, answer, lights, name;
  int language_index = 0;
  bool answered = false;

  void Show() {
    const Words& words = kWords[static_cast<std::size_t>(language_index)];
    title->SetText(words.title);
    language->SetText(words.language);
    drive->SetText(words.drive);
    answer->SetText(answered ? words.answer : "");
    lights->SetText(words.lights);
    name->SetText(words.name);
  }
};

}  // namespace

void BuildShowcasePage(World& world) {
  Object& canvas_object = world.CreateObject("Canvas");
  canvas_object.AddComponent<platform::Canvas>();
  auto& scaler = canvas_object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode = platform::CanvasScaler::ScaleMode::kScaleWithScreenSize;
  scaler.referenceResolution = kReference;
  scaler.matchWidthOrHeight = 1;  // the page keeps its height on wide and narrow screens

  constexpr glm::vec2 kPanelSize{330, 440};
  Object& panel =
      Panel(world, "Panel", canvas_object, {24, (kReference.y - kPanelSize.y) / 2}, kPanelSize, kPanel).object();
  const float row_width = kPanelSize.x - 2 * kGap;
  auto page = std::make_shared<Page>();
  float y = kPanelSize.y - kGap - 48;
  page->title = Label(world, "Title", panel, {kGap, y}, {row_width, 48}, 34, TextAnchor::kMiddleLeft);
  page->title->settings.fontStyle = platform::FontStyle::kBold;

  y -= kGap + 52;
  auto& language = Panel(world, "LanguageButton", panel, {kGap, y}, {row_width, 52}, kQuiet).object();
  page->language = Label(world, "Label", language, {0, 0}, {row_width, 52}, 22, TextAnchor::kMiddleCenter);
  language.AddComponent<platform::Button>().onClick.AddListener([page] {
    page->language_index = 1 - page->language_index;
    page->Show();
  });

  y -= kGap + 60;
  auto& drive = Panel(world, "DriveButton", panel, {kGap, y}, {row_width, 60}, kAccent).object();
  page->drive = Label(world, "Label", drive, {0, 0}, {row_width, 60}, 26, TextAnchor::kMiddleCenter, kInk);
  page->drive->settings.fontStyle = platform::FontStyle::kBold;
  drive.AddComponent<platform::Button>().onClick.AddListener([page] {
    page->answered = true;
    page->Show();
  });
  y -= 40;
  page->answer = Label(world, "Answer", panel, {kGap, y}, {row_width, 32}, 20, TextAnchor::kMiddleCenter, kAccent);

  y -= kGap + 36;
  auto& box = Panel(world, "LightsToggle", panel, {kGap, y}, {36, 36}, kLight);
  auto& toggle = box.object().AddComponent<platform::Toggle>();
  toggle.graphic = &Panel(world, "Check", box.object(), {8, 8}, {20, 20}, kAccent);
  toggle.SetIsOn(true);
  page->lights = Label(world, "Label", box.object(), {50, 0}, {row_width - 50, 36}, 22, TextAnchor::kMiddleLeft);

  y -= kGap + 24;
  RectTransform& track = Rect(world, "TimeSlider", panel, {kGap + 6, y + 8}, {row_width - 12, 8});
  track.object().AddComponent<platform::Image>().color = kQuiet;
  auto& slider = track.object().AddComponent<platform::Slider>();
  RectTransform& fill = Rect(world, "Fill", track.object(), {0, 0}, {0, 0});
  fill.SetAnchors({0, 0}, {0, 1});
  fill.object().AddComponent<platform::Image>().color = kAccent;
  RectTransform& handle = Rect(world, "Handle", track.object(), {0, 0}, {22, 22});
  handle.SetAnchors({0, 0.5f}, {0, 0.5f});
  handle.SetPivot({0.5f, 0.5f});
  handle.object().AddComponent<platform::Image>().color = kLight;
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetValue(0.6f);

  y -= kGap + 48;
  auto& field_box = Panel(world, "NameField", panel, {kGap, y}, {row_width, 48}, kLight).object();
  auto& field = field_box.AddComponent<platform::InputField>();
  Text& shown = Label(world, "Text", field_box, {12, 0}, {row_width - 24, 48}, 22, TextAnchor::kMiddleLeft, kInk);
  shown.settings.richText = false;
  field.textComponent = &shown;
  field.characterLimit = 16;
  page->name = Label(world, "Caption", panel, {kGap, y + 50}, {row_width, 26}, 16, TextAnchor::kMiddleLeft);

  page->Show();
}

}  // namespace talvyn::content
