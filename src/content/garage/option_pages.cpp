// The options page (language, graphics quality, volume, theme, the old garage hall, wheel spacers, hints) and the
// pages it leads to: the developer console, the version information and the player's personal data.
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/scenes/theme_button.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/t4.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/menu_button.h"
#include "core/ui/option_widgets.h"
#include "garage/hints/help_message_control.h"
#include "garage/hub/garage.h"
#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr glm::vec2 kOptionsCard{704, 528};
// Width between the card's side paddings. Full-width rows use it directly; the halves, thirds and
// choice buttons further down are divided out of it.
constexpr float kInner = kOptionsCard.x - 2 * style::kPadding;
constexpr float kCaptionWidth = 200;  // canvas units of a row's caption on the left
// Used only when no volume is stored, and only for what the slider and its figure show: building
// the page neither stores it nor sends it to the audio.
constexpr float kDefaultVolume = 0.9f;

// The stored settings that the console reads and writes: the graphics settings and a few developer values.
const std::vector<std::string> kConsoleWords = {
    "quality", "farclip", "fps",         "clouds",         "hands",         "shadows",      "autodetail",    "sky",
    "trees",   "grass",   "under_plant", "mincutdistance", "mirrorquality", "steerbuttons", "factorymission"};

// Lays a card's rows out from its top down.
struct Rows {
  // Holds the bottom edge of the last row handed out. Next() steps down before returning, so the
  // starting value is the top of the first row and each call uses up one row, even if its result
  // is ignored.
  float y;
  float Next() { return y -= style::kRowStep; }
};

void RowCaption(World& world, Object& card, float y, Words words) {
  Say(world, "Caption", {card, {style::kPadding, y}, {kCaptionWidth, style::kTouch}}, style::kBody,
      TextAnchor::kMiddleLeft, words);
}

// Buttons side by side after the row's caption.
glm::vec2 ChoiceSize(int count) {
  // Every button has a gap on its left, the first one included, hence `count` gaps. Two buttons
  // get (kInner - 200 - 2 * kGap) / 2 each, and the last one then ends exactly at kPadding +
  // kInner. `count` must not be zero.
  const float width = (kInner - kCaptionWidth - count * style::kGap) / static_cast<float>(count);
  return {width, style::kTouch};
}
float ChoiceX(int index, float width) {
  // `index` starts at 0, and `width` has to be the one ChoiceSize gave for the same row, or the
  // buttons overlap or drift apart.
  return style::kPadding + kCaptionWidth + style::kGap + index * (width + style::kGap);
}

void AddLanguageRow(World& world, Object& card, float y) {
  // The row starts at x = 0 and is as wide as the card, so ChoiceX and the caption's padding mean
  // the same inside it as they do on the card.
  Object& row = kit::MakeRect(world, "LanguageRow", {card, {0, y}, {kOptionsCard.x, style::kTouch}}).object();
  RowCaption(world, row, 0, {"Language", "Язык"});
  const glm::vec2 size = ChoiceSize(2);
  // Each language is named in itself in both texts, so the captions stay the same whichever
  // language is on.
  MenuKey(world, "EnglishButton", {row, {ChoiceX(0, size.x), 0}, size}, "en", {"English", "English"});
  MenuKey(world, "RussianButton", {row, {ChoiceX(1, size.x), 0}, size}, "ru", {"Русский", "Русский"});
}

// Three choices of the stored "quality", each with a mark under it while it is the chosen one.
void AddQualityRow(World& world, Object& card, float y) {
  Object& row = kit::MakeRect(world, "QualityRow", {card, {0, y}, {kOptionsCard.x, style::kTouch}}).object();
  RowCaption(world, row, 0, {"Graphics", "Графика"});
  struct Choice {
    const char* name;
    int level;
    Words words;
  };
  // The levels are the numbers compared with the stored "quality"; they are not positions in this
  // table, so 1 and 3 have no button.
  constexpr Choice kChoices[] = {{"QualityLow", 0, {"Low", "Низкое"}},
                                 {"QualityMedium", 2, {"Medium", "Среднее"}},
                                 {"QualityHigh", 4, {"High", "Высокое"}}};
  const glm::vec2 size = ChoiceSize(3);
  // Gathered during the loop because every option needs the full list of marks, which is complete
  // only once the last button has been built.
  std::vector<OptionButton*> options;
  std::vector<Object*> marks;
  int index = 0;
  for (const Choice& choice : kChoices) {
    // Built by hand instead of with MenuKey: a press goes to the OptionButton on the same object,
    // and no command is sent to the hub.
    kit::KitButton key = kit::MakeButton(world, choice.name, {row, {ChoiceX(index++, size.x), 0}, size});
    key.label.SetText(choice.words[0]);
    auto& both = key.label.object().AddComponent<LangLabel>();
    both.EN = choice.words[0];
    both.RU = choice.words[1];
    constexpr float kMarkHeight = 6;  // canvas units: the chosen level's bar along the button's foot
    Object& mark =
        kit::MakeRect(world, "Mark",
                      {key.button.object(), {style::kStep, style::kStep / 2}, {size.x - 2 * style::kStep, kMarkHeight}})
            .object();
    auto& bar = mark.AddComponent<platform::Image>();
    bar.color = style::kAccent;
    // The bar lies on top of the button, so it must not catch presses meant for the button.
    bar.raycastTarget = false;
    auto& option = key.button.object().AddComponent<OptionButton>();
    option.KeyName = "quality";
    option.value = choice.level;
    option.valueDefault = -1;  // nothing marked while no level is stored
    option.MyOption = &mark;
    // The handle is tested first because the option may be gone by the time the listener runs. The
    // option handles the press before the graphics settings are told to update, so they don't
    // refresh ahead of the new choice. A world without a TalvynSettings object just skips the
    // refresh.
    key.button.onClick.AddListener([target = platform::Handle<OptionButton>(option)] {
      if (!target) return;
      target->OnClick();
      if (auto* graphics = target->world().Find<TalvynSettings>("TalvynSettings")) graphics->UpdateSettings();
    });
    options.push_back(&option);
    marks.push_back(&mark);
  }
  for (OptionButton* option : options) option->AllOptions = marks;
  // No mark is lit from here, since this function doesn't read the stored level. Hiding them all
  // keeps three bars from showing at once before an option has picked one.
  for (Object* mark : marks) mark->SetActive(false);
}

// Takes a level where 1 is full volume. Rounding matters because a plain cast would cut the
// fraction off: 0.556 shows as "56%", not "55%".
void ShowVolume(platform::Text& value, float volume) { value.SetText(fmt::format("{}%", std::lround(volume * 100))); }

// The master volume, stored as "volume" and heard at once.
void AddVolumeRow(World& world, Object& card, float y) {
  // The slider brings its own label and figure, so this row has no RowCaption and takes the full
  // inner width.
  kit::KitSlider volume = kit::MakeSlider(world, "VolumeSlider", {card, {style::kPadding, y}, {kInner, style::kTouch}});
  volume.label.SetText("Volume");
  auto& both = volume.label.object().AddComponent<LangLabel>();
  both.EN = "Volume";
  both.RU = "Громкость";
  const float stored = world.settings().GetFloat("volume", kDefaultVolume);
  // Set silently and before the listener is added, so opening the page doesn't write the setting
  // back.
  volume.slider.SetValueWithoutNotify(stored);
  ShowVolume(volume.value, stored);
  // Runs on every change of the slider, so the setting, the sound and the figure move together.
  // The world is reached through the figure's handle, which also ends the listener's work once the
  // page is gone.
  volume.slider.onValueChanged.AddListener([value = platform::Handle<platform::Text>(volume.value)](float level) {
    if (!value) return;
    platform::World& game = value->world();
    game.settings().SetFloat("volume", level);
    game.audio().SetVolume(level);
    ShowVolume(*value, level);
  });
}

// A switch bound to a stored yes/no option, shown as `on` while nothing is stored.
platform::Toggle& AddOptionSwitch(World& world, Object& card, const char* name, glm::vec2 at, float width,
                                  const char* key, Words words, bool on = false) {
  // `on` sets only the first look of the switch. The CheckButton is given the key but not this
  // default, so the two have to be kept in step where the option is read.
  kit::KitToggle option = kit::MakeToggle(world, name, {card, at, {width, style::kTouch}});
  option.label.SetText(words[0]);
  auto& both = option.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  option.toggle.SetIsOnWithoutNotify(on);
  auto& saver = option.toggle.object().AddComponent<CheckButton>();
  saver.KeyName = key;
  // The new state is ignored here: the CheckButton is only told that a press happened. The toggle
  // is returned so that a caller can add a further listener of its own, as the hints switch does.
  option.toggle.onValueChanged.AddListener([target = platform::Handle<CheckButton>(saver)](bool) {
    if (target) target->OnClick();
  });
  return option.toggle;
}

// The garage's help hints: stored for the next visits, and on or off for the rest of this one at once.
void AddHintsSwitch(World& world, Object& card, glm::vec2 at, float width) {
  platform::Toggle& toggle = AddOptionSwitch(world, card, "HintsSwitch", at, width, HelpMessageControl::kStoredKey,
                                             {"Hints", "Подсказки"}, true);
  // A second listener beside the one that calls the CheckButton. It looks the hints object up on
  // each change, so it works whether or not that object exists at the moment. It keeps a reference
  // to the world, which must therefore outlive the toggle.
  toggle.onValueChanged.AddListener([&world](bool on) {
    if (auto* hints = world.Find<HelpMessageControl>(HelpMessageControl::kObjectName)) hints->active = on ? 1 : 0;
  });
}

// The theme button says which theme is on ("Theme 2 of 3"); the hub moves to the next.
void AddThemeButton(World& world, Object& card, glm::vec2 at, float width) {
  // No text and no LangLabel are set, because the caption depends on the current theme;
  // ThemeButton gets the label to write it.
  kit::KitButton key = kit::MakeButton(world, "ThemeButton", {card, at, {width, style::kTouch}});
  key.button.object().AddComponent<MenuButton>().command = "theme";
  key.button.object().AddComponent<ThemeButton>().label = &key.label;
}

void BuildOptionsPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trOptionsPnl");
  hub.pages[GaragePages::trOptionsPnl] = &page;
  Object& card = Card(world, "OptionsCard", page, kOptionsCard, {{0, 1}, {kMargin, -kBelowHeader}});
  // Starts kStep above the padded top, so the first row's bottom is at 528 - kPadding + kStep -
  // kRowStep. The page takes six rows in all; another one needs a taller card.
  Rows rows{kOptionsCard.y - style::kPadding + style::kStep};
  AddLanguageRow(world, card, rows.Next());
  AddQualityRow(world, card, rows.Next());
  AddVolumeRow(world, card, rows.Next());
  // Two columns with one gap between them: kPadding + half + kGap + half ends at kPadding +
  // kInner.
  const float half = (kInner - style::kGap) / 2;
  const float right = style::kPadding + half + style::kGap;
  // One call serves both columns. Calling Next() for each switch would put them on different rows.
  float y = rows.Next();
  AddThemeButton(world, card, {style::kPadding, y}, half);
  AddOptionSwitch(world, card, "OldGarageSwitch", {right, y}, half, "oldgarage", {"Old garage", "Старый гараж"});
  y = rows.Next();
  AddOptionSwitch(world, card, "SpacersSwitch", {style::kPadding, y}, half, "useSpacers",
                  {"Wheel spacers", "Проставки колёс"});
  AddHintsSwitch(world, card, {right, y}, half);
  y = rows.Next();
  // Three columns have two gaps between them, so column n starts at kPadding + n * (third + kGap).
  const float third = (kInner - 2 * style::kGap) / 3;
  MenuKey(world, "PersonalDataButton", {card, {style::kPadding, y}, {third, style::kTouch}}, "pdata",
          {"Personal data", "Личные данные"});
  MenuKey(world, "ConsoleButton", {card, {style::kPadding + third + style::kGap, y}, {third, style::kTouch}}, "console",
          {"Console", "Консоль"});
  MenuKey(world, "BackButton", {card, {style::kPadding + 2 * (third + style::kGap), y}, {third, style::kTouch}}, "back",
          {"Back", "Назад"}, kit::ButtonKind::kMain);
}

// The console on the right: the replies above, the input line below.
void BuildConsolePage(World& world, Object& canvas, garage& hub) {
  Object& root = PageRoot(world, canvas, "trConsole");
  hub.pages[GaragePages::trConsole] = &root;
  ConsoleCard(world, root, kConsoleWords);
}

void BuildVersionPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trVerInfo");
  hub.pages[GaragePages::trVerInfo] = &page;
  platform::Text& text =
      MessageCard(world, page, {"What is new", "Что нового"}, {"", ""}, {{"OkButton", "versioninfo:ok", {"OK", "ОК"}}})
          .text;
  // The text holds the version, which is put together at run time, while Words carries plain
  // character pointers. So the card is made with an empty text, and the LangLabel is added here
  // with the finished strings.
  auto& words = text.object().AddComponent<LangLabel>();
  words.EN = "Version " + T4::VersionText() + ": the garage is the game's hub. Choose a car, tune it and drive.";
  words.RU = "Версия " + T4::VersionText() + ": гараж стал центром игры. Выберите машину, настройте её и езжайте.";
}

void BuildPersonalDataPages(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trPersonalData");
  hub.pages[GaragePages::trPersonalData] = &page;
  // The last argument keeps one row free above the Back button. The switch goes there at
  // MessageRowY(0), and the text ends above it; without the reserved row they would overlap.
  MessageParts parts =
      MessageCard(world, page, {"Personal data", "Личные данные"},
                  {"The game keeps your account's name, picture and place on the leader board on its server. "
                   "Switch it off to have them deleted.",
                   "Игра хранит на своём сервере имя вашего аккаунта, его картинку и место в таблице лидеров. "
                   "Выключите, чтобы их удалить."},
                  {{"BackButton", "back", {"Back", "Назад"}, kit::ButtonKind::kMain}}, 1);
  kit::KitToggle keep = kit::MakeToggle(
      world, "ProfileStore",
      {parts.card, {style::kPadding, MessageRowY(0)}, {kMessageCard.x - 2 * style::kPadding, style::kTouch}});
  keep.label.SetText("Keep my data");
  auto& both = keep.label.object().AddComponent<LangLabel>();
  both.EN = "Keep my data";
  both.RU = "Хранить мои данные";
  // On is only the starting look, set without calling listeners. No stored value is read here; the
  // hub gets the toggle through ProfileStore and can set it from there.
  keep.toggle.SetIsOnWithoutNotify(true);
  // Unlike the switches on the options page, this one has no stored key: it carries a command,
  // because a change concerns data on the server.
  keep.toggle.object().AddComponent<MenuButton>().command = "ToggleProfileStore";
  hub.ProfileStore = &keep.toggle;

  // The question is a page of its own with its own entry in hub.pages, not a part of the personal
  // data page. Keep is the main button and Delete a plain one, so the highlighted choice is the
  // one that loses nothing.
  Object& question = PageRoot(world, canvas, "trDeleteProfile");
  hub.pages[GaragePages::trDeleteProfile] = &question;
  MessageCard(world, question, {"Delete your data?", "Удалить ваши данные?"},
              {"Your account, its picture and its place on the leader board will be deleted from the server for good.",
               "Ваш аккаунт, его картинка и место в таблице лидеров будут навсегда удалены с сервера."},
              {{"DeleteButton", "DeleteProfileNow", {"Delete", "Удалить"}},
               {"KeepButton", "ReturnPersonalDataStore", {"Keep", "Оставить"}, kit::ButtonKind::kMain}});
}

}  // namespace

// The pages don't refer to each other directly: their buttons carry command strings, and the hub
// finds each page through the entry its builder put in hub.pages.
void BuildOptionPages(World& world, Object& canvas, garage& hub) {
  BuildOptionsPage(world, canvas, hub);
  BuildConsolePage(world, canvas, hub);
  BuildVersionPage(world, canvas, hub);
  BuildPersonalDataPages(world, canvas, hub);
}

}  // namespace talvyn::content::garage_pages
