// The garage's main menu and the title bar over every page.
#include <iterator>

#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

struct Entry {
  const char* name;
  const char* command;
  Words words;
};
// From the top down.
constexpr Entry kEntries[] = {
    {"CarsButton", "cars", {"Cars", "Машины"}},
    {"TuningButton", "carsettings", {"Tuning", "Тюнинг"}},
    {"PaintButton", "carpaint", {"Paint", "Покраска"}},
    {"DynoButton", "dynostand", {"Dynamometer", "Диностенд"}},
    {"BonusesButton", "bonuses", {"Bonuses", "Бонусы"}},
    {"MissionsButton", "tester", {"Missions", "Миссии"}},
    {"OptionsButton", "options", {"Options", "Настройки"}},
};

constexpr float kColumn = 256;  // canvas units, a menu button's width

}  // namespace

void BuildMenuPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trGUIMainMenu");
  hub.pages[GaragePages::trGUIMainMenu] = &page;

  // One column along the left edge, so that the car on its stand stays in sight.
  const auto rows = static_cast<float>(std::size(kEntries));
  const glm::vec2 card{kColumn + 2 * style::kPadding,
                       rows * style::kTouch + (rows - 1) * style::kStep + 2 * style::kPadding};
  Object& menu = Card(world, "MenuCard", page, card, {{0, 0}, {kMargin, kMargin}});
  float y = card.y - style::kPadding;
  for (const Entry& entry : kEntries) {
    y -= style::kTouch;
    MenuKey(world, entry.name, {menu, {style::kPadding, y}, {kColumn, style::kTouch}}, entry.command, entry.words);
    y -= style::kStep;
  }

  // The main action on the right, under the car, and the way out beside it.
  constexpr glm::vec2 kDrive{320, style::kTouchLarge};
  constexpr glm::vec2 kExit{160, style::kTouchLarge};
  Object& drive =
      MenuKey(world, "DriveButton", {page, {0, 0}, kDrive}, "start", {"Drive", "Поехали"}, kit::ButtonKind::kMain)
          .object();
  PinTo(drive, kDrive, {{1, 0}, {-kMargin, kMargin}});
  Object& exit = MenuKey(world, "ExitButton", {page, {0, 0}, kExit}, "exit", {"Exit", "Выход"}).object();
  PinTo(exit, kExit, {{1, 0}, {-kMargin - kDrive.x - style::kGap, kMargin}});
  // Online play over the drive button: the account, rooms and the leader board.
  constexpr glm::vec2 kOnline{kDrive.x, style::kTouch};
  Object& online =
      MenuKey(world, "OnlineButton", {page, {0, 0}, kOnline}, "online", {"Online", "Сетевая игра"}).object();
  PinTo(online, kOnline, {{1, 0}, {-kMargin, kMargin + kDrive.y + style::kGap}});
}

void BuildHeader(World& world, Object& canvas, garage& hub) {
  constexpr glm::vec2 kBar{480, kHeaderHeight};
  Object& bar = Card(world, "TitleBar", canvas, kBar, {{0, 1}, {kMargin, -kMargin}});
  hub.pages.header = &bar;
  platform::Text& title = Say(world, "Title", {bar, {style::kPadding, 0}, {200, kBar.y}}, style::kTitle,
                              TextAnchor::kMiddleLeft, {"Garage", "Гараж"});
  title.settings.fontStyle = platform::FontStyle::kBold;
  // The star balance and the stage points, filled by the hub.
  const float figures_x = style::kPadding + 200;
  const float width = kBar.x - figures_x - style::kPadding;
  Object& stars = kit::MakeRect(world, "Stars", {bar, {figures_x, kBar.y / 2}, {width, kBar.y / 2}}).object();
  Say(world, "StarsCaption", {stars, {0, 0}, {120, kBar.y / 2}}, style::kCaption, TextAnchor::kMiddleLeft,
      {"Stars", "Звёзды"});
  hub.stars.ratings.push_back(&Figure(world, "StarsValue", {stars, {120, 0}, {width - 120, kBar.y / 2}}, style::kBody,
                                      TextAnchor::kMiddleRight));
  Object& points = kit::MakeRect(world, "Stage", {bar, {figures_x, 0}, {width, kBar.y / 2}}).object();
  Say(world, "StageCaption", {points, {0, 0}, {120, kBar.y / 2}}, style::kCaption, TextAnchor::kMiddleLeft,
      {"Stage points", "Очки этапа"});
  hub.exps.push_back(&Figure(world, "StageValue", {points, {120, 0}, {width - 120, kBar.y / 2}}, style::kBody,
                             TextAnchor::kMiddleRight));
  // The web backend's word on the game's version opens its bubble here, beside the title bar.
  constexpr glm::vec2 kVersionNote{320, style::kTouch};
  Object& note = kit::MakeRect(world, "hms_version", {canvas, {0, 0}, kVersionNote}).object();
  PinTo(note, kVersionNote, {{0, 1}, {kMargin + kBar.x + style::kGap, -kMargin}});
}

}  // namespace talvyn::content::garage_pages
