// The car page (the car's name, rated and measured figures, fitted parts, price and purchase, stepping
// through the cars) and the messages that send the player to another car.
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::Text;
using platform::World;
using platform::typeset::TextAnchor;

// Builds the car page and four message pages that lead to another car, and registers each in
// hub.pages. The car page is only a frame: its figures are empty labels whose pointers go into
// hub.carLabels, to be filled for the car on show. Lines stacks them from the card's top while the
// price panel stands at the bottom, and the list of fitted parts takes the height left between.
// The keys act through command strings, so no listener is added here. BuildCarPages is the entry
// to both builders.
constexpr glm::vec2 kCarCard{456, 584};
constexpr float kInner = kCarCard.x - 2 * style::kPadding;
constexpr float kLine = 30;       // canvas units of one line of figures
constexpr float kTitleLine = 48;  // the car's name

// Lays the card's lines out from its top down.
struct Lines {
  // Starts at the inner top edge of kCarCard, so this struct suits that card alone.
  float y = kCarCard.y - style::kPadding;
  // Returns the line's bottom edge and, unlike a form's rows, adds no space of its own. Space
  // between groups is taken by a call with kStep whose result is dropped.
  float Next(float height) { return y -= height; }
};

// Takes the next line on each call, so the order of the calls in BuildCarSelectPage is the order
// on the card.
Text& Line(World& world, Object& card, Lines& lines, const char* name, int size = style::kBody) {
  return Figure(world, name, {card, {style::kPadding, lines.Next(kLine)}, {kInner, kLine}}, size,
                TextAnchor::kMiddleLeft);
}

// The price offer: the price in stars, and the buy button or the note that stars are short.
void AddPricePanel(World& world, Object& card, float y, garage& hub) {
  constexpr float kPriceWidth = 200;
  // One parent for the price and the offer, so that a single switch shows or hides them together.
  Object& panel = kit::MakeRect(world, "CarPrice", {card, {style::kPadding, y}, {kInner, style::kTouch}}).object();
  hub.carLabels.CarPrice = &panel;
  Say(world, "PriceCaption", {panel, {0, style::kTouch / 2}, {kPriceWidth, style::kTouch / 2}}, style::kCaption,
      TextAnchor::kMiddleLeft, {"Price, stars", "Цена, звёзд"});
  // The price stands in the lower half of the panel and its caption in the upper half; both are
  // 200 units wide, and the offer starts right after them.
  hub.carLabels.CarPriceText = &Figure(world, "CarPriceText", {panel, {0, 0}, {kPriceWidth, style::kTouch / 2}},
                                       style::kHeading, TextAnchor::kMiddleLeft);
  const glm::vec2 offer{kInner - kPriceWidth, style::kTouch};
  // The key and the note below fill the same place. Both are left switched on here, so whoever
  // shows the panel has to choose one and hide the other.
  hub.carLabels.btnBuyCar = &MenuKey(world, "BuyCarButton", {panel, {kPriceWidth, 0}, offer}, "buy_car",
                                     {"Buy", "Купить"}, kit::ButtonKind::kMain)
                                 .object();
  Text& short_of = Say(world, "NotEnoughMoney", {panel, {kPriceWidth, 0}, offer}, style::kBody,
                       TextAnchor::kMiddleCenter, {"Not enough stars", "Не хватает звёзд"});
  short_of.color = style::kMuted;
  hub.carLabels.NotEnoughMoney = &short_of.object();
  // Hidden until a price applies to the car. The space at the card's bottom stays reserved, so
  // nothing moves when it appears.
  panel.SetActive(false);
}

void BuildCarSelectPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trGUICarSelection");
  hub.pages[GaragePages::trGUICarSelection] = &page;
  Object& card = Card(world, "CarCard", page, kCarCard, {{0, 1}, {kMargin, -kBelowHeader}});
  Lines lines;
  // A reference into the hub, so the assignments below fill the hub's own labels. Building the
  // page again would point them at the new widgets.
  GarageCarLabels& labels = hub.carLabels;
  labels.car_title = &Figure(world, "CarTitle", {card, {style::kPadding, lines.Next(kTitleLine)}, {kInner, kTitleLine}},
                             style::kTitle, TextAnchor::kMiddleLeft);
  labels.car_title->settings.fontStyle = platform::FontStyle::kBold;
  // Space only; without it the engine figures would stand directly under the title.
  lines.Next(style::kStep);
  labels.engine_caption = &Line(world, card, lines, "EngineCaption");
  labels.engine_power = &Line(world, card, lines, "EnginePower");
  labels.engine_torque = &Line(world, card, lines, "EngineTorque");
  labels.weight_label = &Line(world, card, lines, "Weight");
  labels.drive_label = &Line(world, card, lines, "Drive");
  lines.Next(style::kStep);
  Say(world, "DynoCaption", {card, {style::kPadding, lines.Next(kLine)}, {kInner, kLine}}, style::kCaption,
      TextAnchor::kMiddleLeft, {"Measured on the dyno", "Замер на стенде"})
      .color = style::kMuted;
  labels.engine_power_dyno = &Line(world, card, lines, "DynoPower");
  labels.engine_torque_dyno = &Line(world, card, lines, "DynoTorque");
  lines.Next(style::kStep);
  Say(world, "PartsCaption", {card, {style::kPadding, lines.Next(kLine)}, {kInner, kLine}}, style::kCaption,
      TextAnchor::kMiddleLeft, {"Fitted parts", "Установлено"})
      .color = style::kMuted;
  // Top of the price panel plus a gap. The panel is kTouch high and stands at kPadding, so the
  // parts never reach into it.
  const float parts_bottom = style::kPadding + style::kTouch + style::kGap;
  // Reads lines.y without taking a line. By then y is 584 - kPadding less the title's 48, eight
  // lines of 30 for the figures and the dyno caption, one of 30 for the parts caption and three
  // steps: 266 - kPadding - 3 * kStep. A further line above makes this text 30 units shorter.
  labels.specs_label =
      &Figure(world, "Specs", {card, {style::kPadding, parts_bottom}, {kInner, lines.y - parts_bottom}},
              style::kCaption, TextAnchor::kUpperLeft);
  AddPricePanel(world, card, style::kPadding, hub);

  // Stepping through the cars, back and driving off, on the right under the car.
  constexpr glm::vec2 kDrive{368, style::kTouchLarge};
  constexpr glm::vec2 kArrow{style::kTouchLarge, style::kTouchLarge};
  // What the two arrows and two gaps leave of the drive key's 368, so the upper row is exactly as
  // wide as the key below it.
  constexpr glm::vec2 kBack{kDrive.x - 2 * kArrow.x - 2 * style::kGap, style::kTouchLarge};
  // Bottom edge of the upper row: the margin, the drive key's height and a gap.
  constexpr float kUpperRow = kMargin + kDrive.y + style::kGap;
  Object& drive =
      MenuKey(world, "DriveButton", {page, {0, 0}, kDrive}, "start", {"Drive", "Поехали"}, kit::ButtonKind::kMain)
          .object();
  // Offsets are counted from the page's lower right corner, so a negative x goes to the left. The
  // keys are made at the origin and get their real place here.
  PinTo(drive, kDrive, {{1, 0}, {-kMargin, kMargin}});
  Object& next = MenuIconKey(world, "NextCar", {page, {0, 0}, kArrow}, "car+", kit::IconKind::kArrowRight).object();
  PinTo(next, kArrow, {{1, 0}, {-kMargin, kUpperRow}});
  Object& previous =
      MenuIconKey(world, "PreviousCar", {page, {0, 0}, kArrow}, "car-", kit::IconKind::kArrowLeft).object();
  // One arrow and one gap further left than the next key, which puts the two arrows in reading
  // order.
  PinTo(previous, kArrow, {{1, 0}, {-kMargin - kArrow.x - style::kGap, kUpperRow}});
  Object& back = MenuKey(world, "BackButton", {page, {0, 0}, kBack}, "back", {"Back", "Назад"}).object();
  // Two arrows and two gaps from the right margin. With the width of kBack its left edge falls at
  // -kMargin - 368, in line with the drive key.
  PinTo(back, kBack, {{1, 0}, {-kMargin - 2 * (kArrow.x + style::kGap), kUpperRow}});
}

// One message page: the root it is registered under, then its caption and text as pairs in English
// and Russian.
struct OtherCarMessage {
  GaragePages::Root root;
  Words caption, text;
};

// The four pages differ in words alone; the loop gives each the same two keys. A new message needs
// one more entry here and a root of its own, as two entries with one root would leave just the
// later page in hub.pages.
void BuildOtherCarMessages(World& world, Object& canvas, garage& hub) {
  const OtherCarMessage kMessages[] = {
      {GaragePages::trMessageBuy,
       {"Buy this car first", "Сначала купите машину"},
       {"This car is sold for stars. Buy it on the car page, then drive it anywhere.",
        "Эта машина продаётся за звёзды. Купите её на странице машин и езжайте куда угодно."}},
      {GaragePages::trMessage,
       {"Choose another car", "Выберите другую машину"},
       {"This car does not go there. Choose another one on the car page.",
        "Эта машина туда не поедет. Выберите другую на странице машин."}},
      {GaragePages::trMessageVesta,
       {"The race car is locked", "Гоночная машина закрыта"},
       {"The racing Vesta opens later. Until then choose another car.",
        "Гоночная Веста откроется позже. А пока выберите другую машину."}},
      {GaragePages::trMessageCarBeInFuture,
       {"Coming soon", "Скоро"},
       {"This car comes in a later version of the game. Choose another one for now.",
        "Эта машина появится в следующей версии игры. А пока выберите другую."}},
  };
  for (const OtherCarMessage& message : kMessages) {
    // The page's name is looked up from the same root that keys it in hub.pages, so an entry has
    // no name to keep in step.
    Object& page = PageRoot(world, canvas, GaragePages::RootName(message.root));
    hub.pages[message.root] = &page;
    MessageCard(world, page, message.caption, message.text,
                {{"CarsButton", "cars", {"Cars", "Машины"}, kit::ButtonKind::kMain},
                 {"BackButton", "back", {"Back", "Назад"}}});
  }
}

}  // namespace

// Needs nothing but the hub: neither builder uses the other's results, so their order is free.
void BuildCarPages(World& world, Object& canvas, garage& hub) {
  BuildCarSelectPage(world, canvas, hub);
  BuildOtherCarMessages(world, canvas, hub);
}

}  // namespace talvyn::content::garage_pages
