/*
 * Builds a column of three buttons in a panel at the canvas's lower left and, at its lower right,
 * a console page that starts hidden. AddHallServices sizes the panel for its rows, then fills them
 * from the top: theme, language, console. Each click listener holds a handle to its target and
 * tests it first, so a click on an empty handle does nothing. The console page has to be built
 * before its button, because that button's listener captures the page.
 */
#include "content/scenes/hall_services.h"

#include "content/scenes/theme_button.h"
#include "content/scenes/ui_build.h"
#include "core/console/talvyn_console.h"
#include "core/ui/lang_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::TextAnchor;
using platform::World;

// The stored settings that the console reads and writes: the graphics settings and a few developer values.
const std::vector<std::string> kConsoleWords = {
    "quality", "farclip", "fps",         "clouds",         "hands",         "shadows",      "autodetail",    "sky",
    "trees",   "grass",   "under_plant", "mincutdistance", "mirrorquality", "steerbuttons", "factorymission"};

// Two buttons in one place: the one that offers the language not shown now.
void AddLanguageButton(World& world, Object& panel, glm::vec2 position) {
  struct Choice {
    const char* name;
    const char* lang;      // chosen by a click
    const char* shown_in;  // the language the button is offered in
    const char* caption;   // the chosen language's own name
  };
  // While English is shown, the entry with shown_in "EN" is the one on offer: it reads "Русский"
  // and its click chooses "RU". Both entries get the same position, so their shown_in values must
  // differ or the buttons would overlap.
  for (const Choice& choice :
       {Choice{"RussianButton", "RU", "EN", "Русский"}, Choice{"EnglishButton", "EN", "RU", "English"}}) {
    // The caption is passed as both the English and the Russian text, so a language keeps its own
    // name whichever one is shown.
    platform::Button& button =
        PlaceButton(world, choice.name, panel, position, kButtonSize, choice.caption, choice.caption);
    auto& chooser = button.object().AddComponent<LangButton>();
    chooser.lang = choice.lang;
    button.object().AddComponent<BtnFromLang>().usedLang = choice.shown_in;
    platform::Handle<LangButton> target = chooser;
    button.onClick.AddListener([target] {
      if (target) target->OnClick();
    });
  }
}

// The console's page on the right: the replies above, the input line below. Hidden until its button opens it.
Object& AddConsolePage(World& world, Object& canvas) {
  constexpr glm::vec2 kPage{600, 560};
  constexpr float kInputHeight = 52;
  constexpr float kCaptionHeight = 40;
  Object& page = PlacePanel(world, "ConsolePage", canvas, glm::vec2(0), kPage, kPaper).object();
  platform::RectTransform& corner = platform::RectTransform::Of(page);  // in the bottom-right corner
  // Anchors and pivot all sit on the lower right corner, so the negative x moves the page inwards
  // and the margin holds at any canvas width.
  corner.SetAnchors({1, 0}, {1, 0});
  corner.SetPivot({1, 0});
  corner.SetAnchoredPosition({-kScreenMargin, kScreenMargin});
  Themed(page, UiColorKind::uitSpecPanel);
  // Clips the children to the page's rectangle, so a long run of replies can't draw outside it.
  page.AddComponent<platform::RectMask>();

  const float row = kPage.x - 2 * kGap;
  platform::Text& caption = PlaceLabel(world, "Caption", page, {kGap, kPage.y - kGap - kCaptionHeight},
                                       {row, kCaptionHeight}, 24, TextAnchor::kMiddleLeft);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  auto& words = caption.object().AddComponent<LangLabel>();
  words.EN = "Developer console";
  words.RU = "Консоль разработчика";
  Themed(caption.object(), UiColorKind::uiLogoText);

  // The list takes what the input line and the caption leave. Its height is 560 - (52 + 2 gaps) -
  // 2 gaps - 40, that is 468 less four gaps, which puts its upper edge one gap below the caption.
  const float list_bottom = kGap + kInputHeight + kGap;
  platform::Text& list = PlaceLabel(world, "Lines", page, {kGap, list_bottom},
                                    {row, kPage.y - list_bottom - 2 * kGap - kCaptionHeight}, 18,
                                    TextAnchor::kLowerLeft);  // the newest line stays in sight at the bottom
  Themed(list.object(), UiColorKind::uiLogoText);

  Object& field = PlacePanel(world, "Input", page, {kGap, kGap}, {row, kInputHeight}, kPaper).object();
  Themed(field, UiColorKind::uitReliefDown);
  auto& input = field.AddComponent<platform::InputField>();
  platform::Text& typed =
      PlaceLabel(world, "Text", field, {kGap, 0}, {row - 2 * kGap, kInputHeight}, 22, TextAnchor::kMiddleLeft);
  // Markup in a typed command stays visible as plain characters instead of styling the line.
  typed.settings.richText = false;
  Themed(typed.object(), UiColorKind::uiLogoText);
  input.textComponent = &typed;
  platform::Text& hint =
      PlaceLabel(world, "Placeholder", field, {kGap, 0}, {row - 2 * kGap, kInputHeight}, 22, TextAnchor::kMiddleLeft);
  hint.settings.fontStyle = platform::FontStyle::kItalic;
  hint.SetText("Type a command");
  auto& hint_words = hint.object().AddComponent<LangLabel>();
  hint_words.EN = "Type a command";
  hint_words.RU = "Введите команду";
  Themed(hint.object(), UiColorKind::uitReliefUp);  // quieter than the typed text on the sunk field
  input.placeholder = &hint;
  auto& console = field.AddComponent<TalvynConsole>();
  console.textList = &list;
  console.vars = kConsoleWords;

  page.SetActive(false);
  return page;
}

}  // namespace

void AddHallServices(World& world, Object& canvas) {
  constexpr int kButtons = 3;
  // Three button heights and four gaps: one under each row and one above the top row. A further
  // row needs kButtons raised too, or it lands outside the panel.
  constexpr glm::vec2 kPanel{kButtonSize.x + 2 * kGap, kButtons * kButtonSize.y + (kButtons + 1) * kGap};
  Object& panel = PlacePanel(world, "ServicePanel", canvas, {kScreenMargin, kScreenMargin}, kPanel, kPaper).object();
  Themed(panel, UiColorKind::uitPanel);
  // Row 0 is the lowest. Row 2 starts at two button heights plus three gaps, so its upper edge
  // ends one gap below the panel's.
  const auto row = [](int from_bottom) { return glm::vec2(kGap, kGap + from_bottom * (kButtonSize.y + kGap)); };

  platform::Button& themes = PlaceButton(world, "ThemeButton", panel, row(2), kButtonSize, "Theme", "Тема");
  auto& theme_button = themes.object().AddComponent<ThemeButton>();
  // Relies on PlaceButton giving the button a child named "Label"; the result of Find is used at
  // once, so the two names must stay in step.
  theme_button.label = themes.object().transform().Find("Label")->object().GetComponent<platform::Text>();
  platform::Handle<ThemeButton> theme_target = theme_button;
  themes.onClick.AddListener([theme_target] {
    if (theme_target) theme_target->OnClick();
  });

  AddLanguageButton(world, panel, row(1));

  Object& console = AddConsolePage(world, canvas);
  platform::Button& opener = PlaceButton(world, "ConsoleButton", panel, row(0), kButtonSize, "Console", "Консоль");
  opener.onClick.AddListener([page = platform::Handle<Object>(console)] {
    // Flips the page's own switch, so the first click shows the hidden page and the next one hides
    // it again.
    if (page) page->SetActive(!page->activeSelf());
  });
}

}  // namespace talvyn::content
