// The pages of bonuses and star videos, the one-time note on adverts, the promotion page and the modal
// message page.
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "core/ads/btn_bonus_check.h"
#include "core/ads/sub_texts.h"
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
using platform::World;
using platform::typeset::TextAnchor;

// The bonuses page and the stars page both use this card. Positions inside it are measured up from
// its bottom edge: rows come down from the caption while the Back button stays at the foot.
// Nothing checks that the two don't meet, so compare the heights when adding a row.
constexpr glm::vec2 kListCard{640, 600};
constexpr float kInner = kListCard.x - 2 * style::kPadding;

// Returns the top of the free area under the caption, one gap below it. Callers subtract a row's
// height before placing anything, because a widget's y is its bottom edge. On the 600-high card
// the caption's bottom is at 556 - kPadding, so the result is 556 - kPadding - kGap.
float CardCaption(World& world, Object& card, Words words) {
  const float y = kListCard.y - style::kPadding - 44;
  Say(world, "Caption", {card, {style::kPadding, y}, {kInner, 44}}, style::kHeading, TextAnchor::kMiddleLeft, words)
      .settings.fontStyle = platform::FontStyle::kBold;
  return y - style::kGap;
}

// One line of the bonuses page. `kind` goes to the row's readiness check and `command` to its
// button; neither is derived from the other, so they have to be kept in agreement by hand.
struct BonusRow {
  const char* name;
  AdBonusType kind;
  const char* command;
  Words words;
};
constexpr BonusRow kBonuses[] = {
    {"BonusUpgrade", AdBonusType::abRandomUpgrade, "bonus:rndUpgrade", {"A random part", "Случайная деталь"}},
    {"BonusRide",
     AdBonusType::abRandomRide,
     "bonus:rndRide",
     {"A drive in a random car", "Поездка на случайной машине"}},
    {"BonusMap",
     AdBonusType::abRandomMap,
     "bonus:rndMap",
     {"A drive from a random place", "Поездка со случайного места"}},
    {"BonusStars", AdBonusType::abRandomStars, "bonus:rndStars", {"A few random stars", "Немного звёзд"}},
    {"BonusWheels", AdBonusType::abRandomWheels, "bonus:rndWheels", {"A random wheel set", "Случайные диски"}},
};

void BuildBonusesPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trBonuses");
  hub.pages[GaragePages::trBonuses] = &page;
  Object& card = Card(world, "BonusCard", page, kListCard, {{0, 1}, {kMargin, -kBelowHeader}});
  float y = CardCaption(world, card, {"Bonuses for a video", "Бонусы за видео"});
  for (const BonusRow& bonus : kBonuses) {
    // Stepping down first turns the running top edge into the bottom edge of this row.
    y -= style::kRowStep;
    Object& row = kit::MakeRect(world, bonus.name, {card, {style::kPadding, y}, {kInner, style::kTouch}}).object();
    Object& button =
        MenuKey(world, "Take", {row, {0, 0}, {kInner, style::kTouch}}, bonus.command, bonus.words).object();
    // The note fills the same rectangle as the button, so the two are alternatives for one place.
    // Neither is hidden here; the check below is handed both objects.
    platform::Text& later =
        Say(world, "NotReady", {row, {0, 0}, {kInner, style::kTouch}}, style::kBody, TextAnchor::kMiddleCenter,
            {"Ready again in a few hours", "Снова через несколько часов"});
    later.color = style::kMuted;
    // The check sits on the row rather than on the button or the note, so switching either of
    // those off leaves the object that carries it active.
    auto& check = row.AddComponent<BtnBonusCheck>();
    check.bonusKind = bonus.kind;
    check.btn_bonus = &button;
    check.lb_not_ready = &later.object();
  }
  MenuKey(world, "BackButton", {card, {style::kPadding, style::kPadding}, {kInner, style::kTouch}}, "back",
          {"Back", "Назад"});
}

void BuildStarsPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trAdsAward");
  hub.pages[GaragePages::trAdsAward] = &page;
  Object& card = Card(world, "StarsCard", page, kListCard, {{0, 1}, {kMargin, -kBelowHeader}});
  float y = CardCaption(world, card, {"Stars for videos", "Звёзды за видео"});
  // The 3 is the number of entries in kOffers. The list, the task message and the line of views
  // left are all placed from this height, so a new offer means changing it too.
  const float list_height = 3 * style::kRowStep;
  Object& list =
      kit::MakeRect(world, "StarsAdLists", {card, {style::kPadding, y - list_height}, {kInner, list_height}}).object();
  struct Offer {
    const char* name;
    const char* command;
    Words words;
  };
  constexpr Offer kOffers[] = {{"Stars20", "getstars:20", {"One video", "Одно видео"}},
                               {"Stars50", "getstars:50", {"Two videos", "Два видео"}},
                               {"Stars100", "getstars:100", {"Three videos", "Три видео"}}};
  // Rows are placed inside the list, counted from its top: their bottoms come to 2, 1 and 0 row
  // steps, each raised by kStep.
  float row_y = list_height;
  for (const Offer& offer : kOffers) {
    row_y -= style::kRowStep;
    MenuKey(world, offer.name, {list, {0, row_y + style::kStep}, {kInner, style::kTouch}}, offer.command, offer.words);
  }
  hub.stars.StarsAdLists = &list;
  // The task message has exactly the list's rectangle and starts hidden. The hub holds both
  // objects, so that it can swap one for the other; showing both would draw them over each other.
  Object& task =
      kit::MakeRect(world, "AdTaskMessage", {card, {style::kPadding, y - list_height}, {kInner, list_height}}).object();
  hub.stars.AdTaskLabel =
      &Figure(world, "AdTaskLabel", {task, {0, 0}, {kInner, list_height}}, style::kHeading, TextAnchor::kMiddleCenter);
  hub.stars.AdTaskMessage = &task;
  task.SetActive(false);
  hub.AdViewsLeft = &Figure(world, "AdViewsLeft",
                            {card, {style::kPadding, y - list_height - style::kRowStep}, {kInner, style::kTouch}},
                            style::kBody, TextAnchor::kMiddleLeft);
  MenuKey(world, "BackButton", {card, {style::kPadding, style::kPadding}, {kInner, style::kTouch}}, "back",
          {"Back", "Назад"});
}

void BuildSubsInfoPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trSubsInfo");
  hub.pages[GaragePages::trSubsInfo] = &page;
  // The empty text makes MessageCard leave out the LangLabel, so SubTexts is the one component
  // added here that deals with the wording. The card is larger than the default 640 by 360 to hold
  // a longer text.
  MessageParts parts =
      MessageCard(world, page, {"Why videos", "Зачем видео"}, {"", ""},
                  {{"OkButton", "back_from_si", {"Got it", "Понятно"}, kit::ButtonKind::kMain}}, 0, {760, 560});
  parts.text.object().AddComponent<SubTexts>();
}

void BuildCrossPromoPage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trCrossPromo");
  hub.pages[GaragePages::trCrossPromo] = &page;
  MessageCard(world, page, {"A new version", "Новая версия"},
              {"A new version of the game is out. Take a look before you drive on.",
               "Вышла новая версия игры. Посмотрите, прежде чем ехать дальше."},
              {{"OpenButton", "vupd", {"Open", "Открыть"}, kit::ButtonKind::kMain},
               {"LaterButton", "exit", {"Later", "Позже"}}});
}

void BuildModalMessagePage(World& world, Object& canvas, garage& hub) {
  Object& page = PageRoot(world, canvas, "trModalMessage");
  hub.pages[GaragePages::trModalMessage] = &page;
  MessageParts parts = MessageCard(world, page, {"Message", "Сообщение"}, {"", ""},
                                   {{"OkButton", "back_from_message", {"OK", "ОК"}, kit::ButtonKind::kMain}});
  // The label has no LangLabel because its text was passed empty, so a message written through
  // this pointer has no fixed pair of translations competing with it.
  hub.lbModalMessageText = &parts.text;
}

}  // namespace

// Each builder makes its own hidden root and registers it in hub.pages under its own key. None of
// them reads what another has set, so a new page can be added at any place in this list.
void BuildNoticePages(World& world, Object& canvas, garage& hub) {
  BuildBonusesPage(world, canvas, hub);
  BuildStarsPage(world, canvas, hub);
  BuildSubsInfoPage(world, canvas, hub);
  BuildCrossPromoPage(world, canvas, hub);
  BuildModalMessagePage(world, canvas, hub);
}

}  // namespace talvyn::content::garage_pages
