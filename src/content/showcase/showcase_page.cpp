/*
 * Lays out the page's widgets and ties them to one shared Page record that holds the player's
 * choices and handles to the texts. A widget's listener changes a field of the record and calls
 * Page::Show, which writes the whole state out again to the texts, the dropdown, the car's plate
 * and its materials. The page finds the car by object name, so the showcase scene has to be built
 * first for the name, paint and lamps to reach it. Rows are placed by running a y coordinate down
 * from the top of the panel or of a tab's page.
 */
#include "content/showcase/showcase_page.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/shapes.h"
#include "content/kit/widgets/widgets.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using kit::Spot;
using platform::Color;
using platform::Handle;
using platform::Object;
using platform::Text;
using platform::World;
using platform::typeset::TextAnchor;

constexpr glm::vec2 kReference{1280, 720};  // canvas units of the page's layout
constexpr glm::vec2 kPanelSize{456, 672};
// A row spans the panel less the padding on both sides. The header, the tabs and the widgets of
// both pages share this width, so their edges line up.
constexpr float kInner = kPanelSize.x - 2 * style::kPadding;  // width of the panel's rows
constexpr float kLanguageWidth = 20 * style::kStep;
constexpr float kPageHeight = 56 * style::kStep;  // a tab's page
constexpr float kSliderRow = 13 * style::kStep;   // its line of text and a finger's height under it
constexpr int kPicturePixels = 96;
constexpr float kEarliestHour = 6, kLatestHour = 21;
constexpr const char* kHeadlightsKey = "Headlights";  // stored 1 or 0
constexpr Color kLampGlow{0.95f, 0.9f, 0.7f, 1};

// A text in both languages, English first.
using Words = std::array<const char*, 2>;

constexpr Words kTitle{"Talvyn", "Талвин"};
// Names the language a click switches to, not the one in use: while English is on (index 0) the
// button says "Русский".
constexpr Words kLanguage{"Русский", "English"};
constexpr Words kDriveTab{"Drive", "Езда"};
constexpr Words kGarageTab{"Garage", "Гараж"};
constexpr Words kDrive{"Let's go", "Поехали"};
constexpr Words kAnswer{"Ready to drive", "Готов ехать"};
constexpr Words kLights{"Headlights", "Фары"};
constexpr Words kTime{"Time of day", "Время суток"};
constexpr Words kDriver{"Driver", "Водитель"};
constexpr Words kNamePrompt{"Your name", "Ваше имя"};
constexpr Words kChosen{"Chosen: ", "Выбрано: "};
// The order is that of the dropdown's options; Show writes entry i into option i.
constexpr std::array<Words, 2> kGearboxes{
    {{"Automatic gearbox", "Автоматическая коробка"}, {"Manual gearbox", "Механическая коробка"}}};

struct Part {
  kit::IconKind icon;
  Words name;
  int price;
  Color tint;  // the picture's backdrop
};
// A part is known by its index here: Page::part, the entries of part_names and part_prices and the
// list's rows all count in this order.
const std::array<Part, 5> kParts{{
    {kit::IconKind::kWheel, {"Sport wheels", "Спортивные диски"}, 800, {0.2f, 0.45f, 0.85f, 1}},
    {kit::IconKind::kPaintCan, {"Metallic paint", "Краска металлик"}, 450, {0.75f, 0.2f, 0.45f, 1}},
    {kit::IconKind::kGear, {"Short gearbox", "Короткая коробка"}, 1200, {0.3f, 0.6f, 0.35f, 1}},
    {kit::IconKind::kStar, {"Turbo", "Турбина"}, 2500, {0.85f, 0.55f, 0.1f, 1}},
    {kit::IconKind::kLock, {"Alarm", "Сигнализация"}, 300, {0.45f, 0.45f, 0.55f, 1}},
}};

struct Paint {
  Words name;
  Color color;
};
// The first entry has the same colour as the body paint that the scene gives the car, so showing
// the page with paint 0 leaves the car as it was.
const std::array<Paint, 4> kPaints{{
    {{"Red", "Красный"}, {0.72f, 0.06f, 0.05f, 1}},
    {{"Blue", "Синий"}, {0.08f, 0.2f, 0.62f, 1}},
    {{"Silver", "Серебристый"}, {0.62f, 0.64f, 0.67f, 1}},
    {{"Green", "Зелёный"}, {0.1f, 0.4f, 0.2f, 1}},
}};

// A part's picture: its icon on a rounded, shaded backdrop of its colour.
std::shared_ptr<platform::Texture> PartPicture(const Part& part) {
  kit::Picture picture(kPicturePixels, kPicturePixels);
  const float size = static_cast<float>(kPicturePixels);
  // The backdrop brightens from the tint to 1.3 times the tint, with each channel held at 1. For
  // the wheels' blue, 0.2, 0.45 and 0.85 become 0.26, 0.585 and, instead of 1.105, 1.
  const Color top{std::min(1.f, part.tint.r * 1.3f), std::min(1.f, part.tint.g * 1.3f),
                  std::min(1.f, part.tint.b * 1.3f), 1};
  // The backdrop keeps one pixel free on every side. The sizes are shares of the picture, so they
  // follow kPicturePixels: at 96 the corner radius is about 21 pixels and the icon is about 58
  // across, centred at 48, 48.
  kit::Draw(picture, kit::RoundedRect({1, 1}, {size - 1, size - 1}, size * 0.22f),
            kit::LinearGradient({0, 0}, {0, size}, {{0, part.tint}, {1, top}}));
  kit::Draw(picture, kit::IconShape(part.icon, glm::vec2(size / 2), size * 0.6f), kit::Solid(platform::kWhite));
  return kit::ToTexture(
      picture, {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
}

// Rounds to whole minutes before splitting into hours and minutes, so the minutes can't come out
// as 60: 13.999 h is 839.94 minutes, rounded to 840, and reads "14:00". Minutes below ten get a
// leading zero, hours don't: 9.1 gives "9:06".
std::string Clock(float hours) {
  const int minutes = static_cast<int>(std::lround(hours * 60));
  const int h = minutes / 60, m = minutes % 60;
  return std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

// Everything on the page that follows the language or the player's choices.
struct Page {
  // Index into Words, 0 for English and 1 for Russian. Say uses it unchecked, so it must hold no
  // other value.
  int lang = 0;
  bool answered = false;
  int part = -1;  // the chosen row; none yet
  int paint = 0;
  float hours = 14;
  std::string name;

  // Show goes through these text handles without a check, so a new one has to be filled by a
  // builder before Show runs. The gearbox and the plate, by contrast, are tested first.
  Handle<Text> title, language, drive_tab, garage_tab, drive, answer, lights, time, time_value, driver, prompt;
  Handle<Text> chosen, paint_name;
  // Entry i belongs to kParts[i]; both lists need as many entries as there are parts.
  std::vector<Handle<Text>> part_names, part_prices;
  Handle<platform::Dropdown> gearbox;
  Handle<platform::TextMesh> plate;
  // The car's own materials, shared with its renderer. They stay null when no suitable body is
  // found, and Show then leaves out the repainting.
  std::shared_ptr<platform::Material> car_paint, car_lamps;
  bool headlights = true;

  const char* Say(const Words& words) const { return words[static_cast<std::size_t>(lang)]; }

  // Rewrites everything from the fields and doesn't ask what changed, so a listener needs no
  // knowledge of which widgets depend on its field. A new text that follows the language needs a
  // handle above and a line here.
  void Show() {
    title->SetText(Say(kTitle));
    language->SetText(Say(kLanguage));
    drive_tab->SetText(Say(kDriveTab));
    garage_tab->SetText(Say(kGarageTab));
    drive->SetText(Say(kDrive));
    answer->SetText(answered ? Say(kAnswer) : "");
    lights->SetText(Say(kLights));
    time->SetText(Say(kTime));
    time_value->SetText(Clock(hours));
    driver->SetText(Say(kDriver));
    prompt->SetText(Say(kNamePrompt));
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      part_names[i]->SetText(Say(kParts[i].name));
      part_prices[i]->SetText(std::to_string(kParts[i].price));
    }
    // The std::string is needed because two character pointers can't be added. With part 3 in
    // English the line reads "Chosen: Turbo"; with -1 it is empty, and the test also keeps -1 from
    // being used as an index.
    chosen->SetText(part >= 0 ? std::string(Say(kChosen)) + Say(kParts[static_cast<std::size_t>(part)].name) : "");
    paint_name->SetText(Say(kPaints[static_cast<std::size_t>(paint)].name));
    // The options' texts are replaced in place and not added anew, which leaves the list's length
    // and order alone. As they are edited directly, the box is then told to refresh the value it
    // shows.
    if (platform::Dropdown* box = gearbox.get()) {
      for (std::size_t i = 0; i < kGearboxes.size() && i < box->options.size(); ++i) {
        box->options[i].text = Say(kGearboxes[i]);
      }
      box->RefreshShownValue();
    }
    // An empty name puts the page's title on the plate, in the current language, so the plate is
    // never blank.
    if (platform::TextMesh* shown = plate.get()) shown->SetText(name.empty() ? Say(kTitle) : name);
    if (car_paint) car_paint->SetColor(kPaints[static_cast<std::size_t>(paint)].color);
    // Black emission adds no light, which is how the lamps go dark; their base colour is left
    // alone.
    if (car_lamps) car_lamps->SetColor("_Emission", headlights ? kLampGlow : platform::kBlack);
  }
};

// A transparent rectangle that groups a tab's widgets.
Object& Group(World& world, const std::string& name, const Spot& spot) {
  return kit::MakeRect(world, name, spot).object();
}

// `top` is the upper edge of the row, in the panel's units counted from its bottom. The title
// takes the width that the language button leaves, so the two don't overlap.
void BuildHeader(World& world, Object& panel, const std::shared_ptr<Page>& page, float top) {
  const float y = top - style::kTouch;
  page->title = kit::MakeLabel(world, "Title", {panel, {style::kPadding, y}, {kInner - kLanguageWidth, style::kTouch}},
                               style::kTitle, TextAnchor::kMiddleLeft);
  page->title->settings.fontStyle = platform::FontStyle::kBold;
  kit::KitButton language =
      kit::MakeButton(world, "LanguageButton",
                      {panel, {style::kPadding + kInner - kLanguageWidth, y}, {kLanguageWidth, style::kTouch}});
  page->language = language.label;
  // The listener holds the shared pointer by value. This keeps the Page alive after
  // BuildShowcasePage has returned; a reference to the local pointer would dangle.
  language.button.onClick.AddListener([page] {
    page->lang = 1 - page->lang;
    page->Show();
  });
}

// Stacks the rows downwards: y is the bottom edge of the current row, and each step takes off the
// next row's height, mostly with a gap of one kStep. To insert a row, subtract its gap and height
// before making it, and those below move down.
void BuildDrivePage(World& world, Object& group, const std::shared_ptr<Page>& page) {
  float y = kPageHeight - style::kTouchLarge;
  kit::KitButton drive =
      kit::MakeButton(world, "DriveButton", {group, {0, y}, {kInner, style::kTouchLarge}}, kit::ButtonKind::kMain);
  page->drive = drive.label;
  // Nothing sets `answered` back, so after the first click the answer stays and only its language
  // changes.
  drive.button.onClick.AddListener([page] {
    page->answered = true;
    page->Show();
  });
  y -= style::kStep + 4 * style::kStep;
  page->answer = kit::MakeLabel(world, "Answer", {group, {0, y}, {kInner, 4 * style::kStep}}, style::kBody,
                                TextAnchor::kMiddleCenter, style::kAccent);

  y -= style::kStep + style::kTouch;
  kit::KitToggle lights = kit::MakeToggle(world, "LightsToggle", {group, {0, y}, {kInner, style::kTouch}});
  page->lights = lights.label;
  // The world is captured as a plain pointer, unlike the page, so it must outlive the toggle's
  // listener.
  lights.toggle.onValueChanged.AddListener([page, world = &world](bool on) {
    world->settings().SetInt(kHeadlightsKey, on ? 1 : 0);
    page->headlights = on;
    page->Show();
  });
  lights.toggle.SetIsOn(true);

  y -= style::kStep + kSliderRow;
  kit::KitSlider time = kit::MakeSlider(world, "TimeSlider", {group, {0, y}, {kInner, kSliderRow}});
  page->time = time.label;
  page->time_value = time.value;
  // The range 6 to 21 goes in before the starting value, so 14 is set on a slider that already
  // spans it. The value is set without notifying, because Show also needs the widgets made further
  // down.
  time.slider.minValue = kEarliestHour;
  time.slider.maxValue = kLatestHour;
  time.slider.SetValueWithoutNotify(page->hours);
  time.slider.onValueChanged.AddListener([page](float hours) {
    page->hours = hours;
    page->Show();
  });

  y -= style::kStep + 4 * style::kStep;
  page->driver = kit::MakeLabel(world, "Caption", {group, {0, y}, {kInner, 4 * style::kStep}}, style::kCaption,
                                TextAnchor::kMiddleLeft, style::kMuted);
  y -= style::kTouch;
  kit::KitField name = kit::MakeField(world, "NameField", {group, {0, y}, {kInner, style::kTouch}});
  name.field.characterLimit = 16;
  // The hint inside the empty field is a text like the others here, so it changes with the
  // language through the page's handle.
  page->prompt = name.placeholder;
  // Runs on every change of the text and not just at the end of typing, so the plate over the car
  // follows letter by letter.
  name.field.onValueChanged.AddListener([page](const std::string& typed) {
    page->name = typed;
    page->Show();
  });
}

// Places the dropdown at the top and the paint and chosen-part rows at the bottom, then gives the
// list the height between them. A change to the page's height or to one of those rows is thus
// taken up by the list.
void BuildGaragePage(World& world, Object& group, const std::shared_ptr<Page>& page) {
  float y = kPageHeight - style::kTouch;
  kit::KitDropdown gearbox = kit::MakeDropdown(world, "GearboxDropdown", {group, {0, y}, {kInner, style::kTouch}});
  // Show only renames options that exist, so both have to be added here; the English texts are
  // there until it does.
  gearbox.dropdown.AddOptions({kGearboxes[0][0], kGearboxes[1][0]});
  page->gearbox = &gearbox.dropdown;

  // From the bottom: the paint row, the chosen part, then the list fills what is left.
  kit::MakeIconButton(world, "PaintBack", {group, {0, 0}, {style::kTouch, style::kTouch}}, kit::IconKind::kArrowLeft)
      .onClick.AddListener([page] {
        // The count is added before the 1 is taken off because % keeps the sign in C++: from paint
        // 0, (0 + 4 - 1) % 4 gives 3, while (0 - 1) % 4 would give -1, no valid index into
        // kPaints.
        page->paint = (page->paint + static_cast<int>(kPaints.size()) - 1) % static_cast<int>(kPaints.size());
        page->Show();
      });
  kit::MakeIconButton(world, "PaintNext", {group, {kInner - style::kTouch, 0}, {style::kTouch, style::kTouch}},
                      kit::IconKind::kArrowRight)
      .onClick.AddListener([page] {
        page->paint = (page->paint + 1) % static_cast<int>(kPaints.size());
        page->Show();
      });
  page->paint_name =
      kit::MakeLabel(world, "PaintName", {group, {style::kTouch, 0}, {kInner - 2 * style::kTouch, style::kTouch}},
                     style::kBody, TextAnchor::kMiddleCenter);
  const float chosen_y = style::kTouch + style::kStep;
  page->chosen = kit::MakeLabel(world, "Chosen", {group, {0, chosen_y}, {kInner, 4 * style::kStep}}, style::kBody,
                                TextAnchor::kMiddleLeft, style::kAccent);
  // One kStep over the chosen part's line, which is itself 4 steps high. The list's height is the
  // difference between list_top and this value, so it must stay below list_top.
  const float list_bottom = chosen_y + 4 * style::kStep + style::kStep;
  const float list_top = y - style::kGap;
  kit::KitScrollList list =
      kit::MakeScrollList(world, "PartsList", {group, {0, list_bottom}, {kInner, list_top - list_bottom}});
  list.Fit(static_cast<int>(kParts.size()));
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    kit::KitListRow row = kit::MakeListRow(world, "Part" + std::to_string(i + 1), list.RowSpot(static_cast<int>(i)));
    row.picture.texture = PartPicture(kParts[i]);
    // Appended in the loop's order, which is what makes entry i the text of kParts[i] in Show.
    page->part_names.emplace_back(row.title);
    page->part_prices.emplace_back(row.detail);
    // The index is captured by value, so each row's listener keeps its own; by reference they
    // would refer to a loop variable that is gone.
    row.button.onClick.AddListener([page, i] {
      page->part = static_cast<int>(i);
      page->Show();
    });
  }
}

}  // namespace

// Builds the canvas, the panel and both tabs, then connects the page to the car if there is one.
// Without a car the page still works: the plate and the materials stay null and Show passes over
// them.
void BuildShowcasePage(World& world) {
  Object& canvas_object = world.CreateObject("Canvas");
  canvas_object.AddComponent<platform::Canvas>();
  auto& scaler = canvas_object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode = platform::CanvasScaler::ScaleMode::kScaleWithScreenSize;
  scaler.referenceResolution = kReference;
  scaler.matchWidthOrHeight = 1;  // the page keeps its height on wide and narrow screens

  auto page = std::make_shared<Page>();
  // Centres the panel vertically: (720 - 672) / 2 = 24 units above and below. The same 24 serves
  // as the distance from the left edge.
  const float margin = (kReference.y - kPanelSize.y) / 2;
  Object& panel = kit::MakePanel(world, "Panel", {canvas_object, {margin, margin}, kPanelSize}).object();
  float top = kPanelSize.y - style::kPadding;
  BuildHeader(world, panel, page, top);
  top -= style::kTouch + style::kGap;

  const float tabs_y = top - style::kTouch;
  const float pages_y = tabs_y - style::kGap - kPageHeight;
  // Both groups take the same rectangle, as one tab's page is seen at a time. They go to MakeTabs
  // in the order drive, garage, and the labels taken from tabs[0] and tabs[1] below rely on that
  // order.
  Object& drive = Group(world, "DrivePage", {panel, {style::kPadding, pages_y}, {kInner, kPageHeight}});
  Object& garage = Group(world, "GaragePage", {panel, {style::kPadding, pages_y}, {kInner, kPageHeight}});
  BuildDrivePage(world, drive, page);
  BuildGaragePage(world, garage, page);
  std::vector<kit::KitTab> tabs =
      kit::MakeTabs(world, "Tabs", {panel, {style::kPadding, tabs_y}, {kInner, style::kTouch}}, {&drive, &garage});
  page->drive_tab = tabs[0].label;
  page->garage_tab = tabs[1].label;

  if (Object* plate = world.Find("Car/NamePlate")) page->plate = plate->GetComponent<platform::TextMesh>();
  if (Object* body = world.Find("Car/body")) {
    if (auto* renderer = body->GetComponent<platform::MeshRenderer>()) {
      const auto& materials = renderer->sharedMaterials();
      // A body with too few materials is left alone, since indexing past the end of the vector
      // would be undefined. The pointers copied here lead to the renderer's own materials, so a
      // colour set in Show appears on the car itself.
      if (materials.size() > static_cast<std::size_t>(kit::kBodyHeadlamp)) {
        page->car_paint = materials[kit::kBodyPaint];
        page->car_lamps = materials[kit::kBodyHeadlamp];
      }
    }
  }
  // Comes last because it writes through the handles of the header, both pages and the tabs. It
  // also gives the plate its first text.
  page->Show();
}

}  // namespace talvyn::content
