/*
 * Builds the mission menus' interface as three pages under one stretched root and wires the parts
 * into a MissionMenu hub. BuildMissionMenu makes the database and the hub, looks up the stored
 * mission number and its record, then hands both down to the page builders. Those write their page
 * roots, the start button and its level caption into the hub's fields, so the hub has to exist
 * before them. The two menus differ here only in title and hub type.
 */
#include "content/mission_menus/mission_menu_pages.h"

#include <string>

#include "content/garage/page_kit.h"
#include "content/scenes/theme_button.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/menu_button.h"
#include "core/ui/ui_pages.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "world/level/factory_mode_widgets.h"
#include "world/missions/factory_database.h"
#include "world/missions/factory_mission.h"
#include "world/missions/mission_menu.h"
#include "world/missions/stored_mission.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using garage_pages::Card;
using garage_pages::Figure;
using garage_pages::kMargin;
using garage_pages::MenuKey;
using garage_pages::PageRoot;
using garage_pages::Say;
using garage_pages::Words;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr float kColumn = 256;                // canvas units, a menu button's width
constexpr glm::vec2 kMissionCard{520, 300};   // the next mission's card, bottom right
constexpr glm::vec2 kProgressCard{480, 112};  // the title and the series' bar, top left
constexpr float kBarHeight = 14;              // canvas units
constexpr platform::Color kBarBack{0.24f, 0.28f, 0.36f, 1};

Words TitleOf(MissionMenuKind kind) {
  return kind == MissionMenuKind::kFactory ? Words{"Factory missions", "Заводские испытания"}
                                           : Words{"Drift garage", "Дрифт-гараж"};
}

// Two returns rather than one conditional expression, as the components are different classes that
// each convert to MissionMenu. The hub's object takes its name from the component's own constant.
MissionMenu& AddHub(World& world, MissionMenuKind kind) {
  if (kind == MissionMenuKind::kFactory) return world.CreateObject(factory::kObjectName).AddComponent<factory>();
  return world.CreateObject(Drift::kObjectName).AddComponent<Drift>();
}

// The title over the bar that fills as the fifteen missions are won.
void AddProgress(World& world, Object& page, MissionMenuKind kind, int done) {
  // The first pair is the page corner the card hangs from, the second its offset, so the signs
  // point inward: right and down from the top left here, left and up for the mission card at {1,
  // 0}.
  Object& card = Card(world, "ProgressCard", page, kProgressCard, {{0, 1}, {kMargin, -kMargin}});
  const float inner = kProgressCard.x - 2 * style::kPadding;
  // Rows stack from the card's bottom: bar 10 to 24, count 24 to 48, title 48 to 96, which leaves
  // 16 of the 112 units free above. Changing one height means moving the rows over it.
  Say(world, "Title", {card, {style::kPadding, 48}, {inner, 48}}, style::kTitle, TextAnchor::kMiddleLeft, TitleOf(kind))
      .settings.fontStyle = platform::FontStyle::kBold;
  const std::string count = std::to_string(done) + " / " + std::to_string(FactoryMission::kMissionCount);
  Say(world, "Done", {card, {style::kPadding, 24}, {inner, 24}}, style::kCaption, TextAnchor::kMiddleLeft,
      {"Missions won", "Пройдено испытаний"});
  // Shares its rectangle with the words before it; left and right alignment keep the two apart.
  Figure(world, "DoneCount", {card, {style::kPadding, 24}, {inner, 24}}, style::kCaption, TextAnchor::kMiddleRight)
      .SetText(count);
  auto& back = kit::MakeRect(world, "StatusBack", {card, {style::kPadding, 10}, {inner, kBarHeight}})
                   .object()
                   .AddComponent<platform::Image>();
  back.color = kBarBack;
  auto& fill = kit::MakeRect(world, "StatusFill", {back.object(), {0, 0}, {inner, kBarHeight}})
                   .object()
                   .AddComponent<platform::Image>();
  fill.color = style::kAccent;
  platform::RectTransform& fill_rect = platform::RectTransform::Of(fill.object());
  fill_rect.SetAnchors({0, 0}, {1, 1});
  fill_rect.SetOffsetMin({0, 0});
  auto& status = card.AddComponent<ShowFactoryStatus>();
  status.image_back = &platform::RectTransform::Of(back.object());
  status.image = &fill_rect;
}

// The next mission: its brief in the player's language and the button that starts it, captioned with its
// level; once the series is won, a word of congratulation in its place.
void AddMissionCard(World& world, Object& page, MissionMenu& hub, const FactoryMissionDescription* next) {
  Object& card = Card(world, "MissionCard", page, kMissionCard, {{1, 0}, {-kMargin, kMargin}});
  const float inner = kMissionCard.x - 2 * style::kPadding;
  // The upper edge inside the padding. The caption takes the 36 units below it and the brief ends
  // 44 below, leaving a gap of 8.
  const float top = kMissionCard.y - style::kPadding;
  Say(world, "Caption", {card, {style::kPadding, top - 36}, {inner, 36}}, style::kHeading, TextAnchor::kMiddleLeft,
      next ? Words{"Next mission", "Следующее испытание"} : Words{"All missions won", "Все испытания пройдены"})
      .settings.fontStyle = platform::FontStyle::kBold;
  const float brief_bottom = style::kPadding + style::kTouchLarge + style::kGap;
  platform::Text& brief =
      Figure(world, "Brief", {card, {style::kPadding, brief_bottom}, {inner, top - 44 - brief_bottom}}, style::kBody,
             TextAnchor::kUpperLeft);
  brief.settings.wrap = true;
  // The brief comes from the mission record, not from fixed Words, so the label gets both
  // languages by hand. The record is read only behind the check, since next may be null.
  auto& words = brief.object().AddComponent<LangLabel>();
  if (next) {
    words.EN = next->description_en;
    words.RU = next->description_ru;
  } else {
    words.EN = "Every factory test is passed. The championship car is yours to drive.";
    words.RU = "Все заводские испытания пройдены. Чемпионская машина ждёт вас.";
  }
  brief.SetText(words.EN);
  constexpr glm::vec2 kStart{300, style::kTouchLarge};
  // The button's right edge lands on the card's padding: x is 520 - kPadding - 300, and adding the
  // width of 300 gives 520 - kPadding.
  kit::KitButton start = kit::MakeButton(
      world, "btnStart", {card, {inner + style::kPadding - kStart.x, style::kPadding}, kStart}, kit::ButtonKind::kMain);
  start.button.object().AddComponent<MenuButton>().command = "start";
  // The button says what it does over the level it starts at.
  platform::RectTransform& label = platform::RectTransform::Of(start.label.object());
  // The label keeps the upper 55 percent of the button, and zero offsets make it fill that band
  // exactly. The level caption sits low, from 6 to 36 units.
  label.SetAnchors({0, 0.45f}, {1, 1});
  label.SetOffsetMin({0, 0});
  label.SetOffsetMax({0, 0});
  auto& go = start.label.object().AddComponent<LangLabel>();
  go.EN = "Start";
  go.RU = "Начать";
  start.label.SetText(go.EN);
  platform::Text& level = kit::MakeLabel(world, "LevelCaption", {start.button.object(), {0, 6}, {kStart.x, 30}},
                                         style::kCaption, TextAnchor::kMiddleCenter, style::kInk);
  hub.btnStart = &start.button.object();
  hub.buttonMissionText = &level;
}

void BuildMenuPage(World& world, Object& canvas, MissionMenu& hub, MissionMenuKind kind,
                   const FactoryMissionDescription* next, int done) {
  Object& page = PageRoot(world, canvas, "trMenu");
  hub.trMenu = &page;
  AddProgress(world, page, kind, done);
  AddMissionCard(world, page, hub, next);
  // Options and the way back to the garage, bottom left, clear of the showcase.
  const glm::vec2 card{kColumn + 2 * style::kPadding, 2 * style::kTouch + style::kStep + 2 * style::kPadding};
  Object& menu = Card(world, "MenuCard", page, card, {{0, 0}, {kMargin, kMargin}});
  // y is the bottom edge of a key. The card's height is two keys, one step and two paddings, so
  // after one step down y equals kPadding and the last key rests on the lower padding.
  float y = card.y - style::kPadding - style::kTouch;
  MenuKey(world, "OptionsButton", {menu, {style::kPadding, y}, {kColumn, style::kTouch}}, "options",
          {"Options", "Настройки"});
  y -= style::kTouch + style::kStep;
  MenuKey(world, "ExitButton", {menu, {style::kPadding, y}, {kColumn, style::kTouch}}, "exit",
          {"To the garage", "В гараж"});
}

void BuildOptionsPage(World& world, Object& canvas, MissionMenu& hub) {
  Object& page = PageRoot(world, canvas, "trOptionsPnl");
  hub.trOptionsPnl = &page;
  // Three keys with two steps between them; a further key needs one more kTouch and kStep here.
  const glm::vec2 card{kColumn + 2 * style::kPadding, 3 * style::kTouch + 2 * style::kStep + 2 * style::kPadding};
  Object& options = Card(world, "OptionsCard", page, card, {{0, 0}, {kMargin, kMargin}});
  float y = card.y - style::kPadding - style::kTouch;
  // Built by hand instead of with MenuKey, because ThemeButton needs a pointer to the label that
  // MakeButton returns.
  kit::KitButton theme =
      kit::MakeButton(world, "ThemeButton", {options, {style::kPadding, y}, {kColumn, style::kTouch}});
  theme.button.object().AddComponent<MenuButton>().command = "theme";
  theme.button.object().AddComponent<ThemeButton>().label = &theme.label;
  y -= style::kTouch + style::kStep;
  MenuKey(world, "ConsoleButton", {options, {style::kPadding, y}, {kColumn, style::kTouch}}, "console",
          {"Console", "Консоль"});
  y -= style::kTouch + style::kStep;
  MenuKey(world, "BackButton", {options, {style::kPadding, y}, {kColumn, style::kTouch}}, "back", {"Back", "Назад"},
          kit::ButtonKind::kMain);
}

// The console's "exit" goes back to the menu.
void BuildConsolePage(World& world, Object& canvas, MissionMenu& hub) {
  Object& root = PageRoot(world, canvas, "trConsole");
  hub.trConsole = &root;
  garage_pages::ConsoleCard(world, root, {"factorymission", "quality", "fps", "hands", "steerbuttons"});
}

}  // namespace

void BuildMissionMenu(World& world, Object& canvas, MissionMenuKind kind) {
  // The result is checked for null before each use; without a database the pages are still built,
  // with no record.
  Object* database = world.Instantiate(MissionMenu::kDatabaseTemplate);
  if (database) database->SetName(FactoryDatabase::kObjectName);
  MissionMenu& hub = AddHub(world, kind);
  hub.fDb = database ? database->GetComponent<FactoryDatabase>() : nullptr;
  // One number serves twice: as the key of the next mission and as the count of those won. A
  // stored 4 asks for Mission(4) and shows as 4 over the mission count in the progress card.
  const int next = StoredFactoryMission(world.settings());
  const FactoryMissionDescription* record = hub.fDb ? hub.fDb->Mission(next) : nullptr;

  Object& pages = world.CreateObject("Pages", &canvas.transform());
  platform::RectTransform& whole = platform::RectTransform::Of(pages);
  // Anchors over the whole canvas with a zero size delta make the root as large as the canvas,
  // whatever its size.
  whole.SetAnchors({0, 0}, {1, 1});
  whole.SetSizeDelta({0, 0});
  hub.PageHidden = &pages.AddComponent<UIPageHidden>();
  BuildMenuPage(world, pages, hub, kind, record, next);
  BuildOptionsPage(world, pages, hub);
  BuildConsolePage(world, pages, hub);
}

}  // namespace talvyn::content
