// The user rows and the leader page. A row shows the user's picture in a ring (the status halo, coloured by
// the user's status) and the name beside it.
#include "content/garage/account_rows.h"

#include <string>

#include "content/garage/page_kit.h"
#include "content/garage/web_pictures.h"
#include "core/ui/lang_widgets.h"
#include "garage/hub/garage.h"
#include "online/pages/online_pages.h"
#include "online/web/user_record.h"
#include "online/web/user_record_simple.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_rect.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

// Builds the user rows and the leader page, and hands their widgets to the record components and
// to OnlinePages. RegisterUserRows stores two row builders as named templates, each of which turns
// a bare root object into a complete row. BuildOwnUserRow makes the player's row directly, with a
// larger picture and no score. BuildLeaderPage gives OnlinePages the list's content and the
// template's name, so both have to be in place before leaders are listed. The rows start with
// default pictures and carry no user data of their own.
constexpr float kHaloWidth = 4;  // canvas units of the status ring around the picture

// Loads the texture from the world's resources at once, so a row has a picture before a user's own
// one is known.
platform::RawImage& Picture(World& world, const char* name, const kit::Spot& spot, const char* texture) {
  auto& image = kit::MakeRect(world, name, spot).object().AddComponent<platform::RawImage>();
  image.texture = world.resources().Load<platform::Texture>(texture);
  image.raycastTarget = false;
  return image;
}

// The picture in its ring, `side` units square, at `at` in `parent`.
struct Portrait {
  platform::RawImage& picture;
  platform::RawImage& halo;
};
// Ring and picture are siblings under `parent`, so hiding the ring leaves the picture visible.
// With a side of 88 the ring is 88 square and the picture is 80 square, 4 units in from each edge.
// A side of 8 or less would leave no picture.
Portrait MakePortrait(World& world, Object& parent, glm::vec2 at, float side) {
  platform::RawImage& halo = Picture(world, "imgHalo", {parent, at, glm::vec2(side)}, UserRecord::kHaloPicture);
  platform::RawImage& picture =
      Picture(world, "imgUser", {parent, at + glm::vec2(kHaloWidth), glm::vec2(side - 2 * kHaloWidth)},
              UserRecord::kDefaultPicture);
  halo.object().SetActive(false);  // until a status colours it
  return {picture, halo};
}

// A user row of the paged lists: the picture, the name and the score on the right.
void BuildListRow(Object& root) {
  World& world = root.world();
  constexpr glm::vec2 kSize{560, style::kTouch};
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  rect.SetSizeDelta(kSize);
  root.AddComponent<platform::Image>().color = style::kRaised;
  // Half a step is left on each side: the portrait is kTouch - kStep high and starts at kStep / 2,
  // which centres it in the row.
  const Portrait portrait = MakePortrait(world, root, {style::kStep / 2, style::kStep / 2}, kSize.y - style::kStep);
  const float name_x = kSize.y + style::kStep;
  platform::Text& name = kit::MakeLabel(world, "Username", {root, {name_x, 0}, {kSize.x - name_x - 120, kSize.y}},
                                        style::kBody, TextAnchor::kMiddleLeft);
  platform::Text& score = kit::MakeLabel(world, "Score", {root, {kSize.x - 120 - style::kStep, 0}, {120, kSize.y}},
                                         style::kBody, TextAnchor::kMiddleRight, style::kAccent);
  auto& row = root.AddComponent<UserRecord>();
  // Has to be set on each row, since a row has no user of its own until the list names one.
  row.custom_load = true;  // the list tells it which user to load
  row.txtUsername = {&name};
  row.txtScore = {&score};
  row.imgUser = &portrait.picture;
  row.imgHalo = &portrait.halo;
}

// A leader row: the place, the picture, the name and the points.
void BuildLeaderRow(Object& root) {
  World& world = root.world();
  constexpr float kWidth = 620;
  constexpr float kPlace = 64;
  constexpr float kPoints = 120;
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  // Anchor and pivot are both the top left corner, so a row's position is counted from the top of
  // the content. With rows 48 apart, the third one stands at y = -96.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({kWidth, kLeaderRowHeight});
  root.AddComponent<platform::Image>().color = style::kRaised;
  auto& row = root.AddComponent<UserRecordSimple>();
  row.lbPlace = &kit::MakeLabel(world, "lbPlace", {root, {style::kStep, 0}, {kPlace - style::kStep, kLeaderRowHeight}},
                                style::kBody, TextAnchor::kMiddleRight, style::kMuted);
  // 36 units: the picture keeps 4 units above and below within the 44 of the row.
  constexpr float kSide = kLeaderRowHeight - 8;
  // A plain picture without the ring; UserRecordSimple is given no halo here.
  auto& picture =
      Picture(world, "imgUser", {root, {kPlace + style::kStep, 4}, glm::vec2(kSide)}, UserRecord::kDefaultPicture);
  row.imgUser = &picture;
  // 64 for the place, a step, 36 for the picture and another step: 100 + 2 * kStep. The name's
  // width is what then remains before the points, so it ends exactly where they begin.
  const float name_x = kPlace + 2 * style::kStep + kSide;
  row.lbUsername = &kit::MakeLabel(world, "lbUsername",
                                   {root, {name_x, 0}, {kWidth - name_x - kPoints - style::kGap, kLeaderRowHeight}},
                                   style::kBody, TextAnchor::kMiddleLeft);
  row.lbUserPts =
      &kit::MakeLabel(world, "lbUserPts", {root, {kWidth - kPoints - style::kGap, 0}, {kPoints, kLeaderRowHeight}},
                      style::kBody, TextAnchor::kMiddleRight, style::kAccent);
}

}  // namespace

void RegisterUserRows(World& world) {
  // Runs on each call, without a test like the ones below, so RegisterWebPictures has to bear
  // being repeated.
  RegisterWebPictures(world);
  platform::Resources& resources = world.resources();
  // The lookup makes repeated calls harmless. The page builders depend on this, since building the
  // account pages comes through here several times.
  if (!resources.FindTemplate(kListRowTemplate)) resources.AddTemplate(kListRowTemplate, BuildListRow);
  if (!resources.FindTemplate(kLeaderRowTemplate)) resources.AddTemplate(kLeaderRowTemplate, BuildLeaderRow);
}

UserRecord& BuildOwnUserRow(World& world, const kit::Spot& spot) {
  RegisterUserRows(world);
  const glm::vec2 size = spot.size;
  Object& root = kit::MakeRect(world, "userRecord", spot).object();
  // The portrait is a square as high as the row, so the row's height also sets where the name
  // starts.
  const Portrait portrait = MakePortrait(world, root, {0, 0}, size.y);
  const float name_x = size.y + style::kGap;
  // The name takes the upper half alone. The lower half stays empty for the caller, and the online
  // page puts the star balance there.
  platform::Text& name = kit::MakeLabel(world, "Username", {root, {name_x, size.y / 2}, {size.x - name_x, size.y / 2}},
                                        style::kHeading, TextAnchor::kMiddleLeft);
  name.settings.fontStyle = platform::FontStyle::kBold;
  // txtScore is left unset because this row has no score label; the record has to cope with that.
  auto& row = root.AddComponent<UserRecord>();
  row.custom_load = true;  // the account fills it
  row.txtUsername = {&name};
  row.imgUser = &portrait.picture;
  row.imgHalo = &portrait.halo;
  return row;
}

void BuildLeaderPage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  RegisterUserRows(world);
  Object& page = PageRoot(world, canvas, "trLeaders");
  hub.pages[GaragePages::trLeaders] = &page;
  // The width is a leader row's 620 plus the padding, so the rows fit the list exactly; it must
  // change together with kWidth in BuildLeaderRow. The height assumes a canvas 720 units high and
  // leaves a margin below the card.
  constexpr glm::vec2 kCard{620 + 2 * style::kPadding, 720 - kBelowHeader - kMargin};
  Object& card = Card(world, "LeadersCard", page, kCard, {{0, 1}, {kMargin, -kBelowHeader}});
  const float inner = kCard.x - 2 * style::kPadding;
  const float caption_y = kCard.y - style::kPadding - 44;
  Say(world, "Caption", {card, {style::kPadding, caption_y}, {inner / 2, 44}}, style::kTitle, TextAnchor::kMiddleLeft,
      {"Leaders", "Лидеры"})
      .settings.fontStyle = platform::FontStyle::kBold;
  // Shares the heading's line: the title has the left half of the inner width, and this figure the
  // right half, aligned to the right.
  platform::Text& place =
      Figure(world, "lbUserPlace", {card, {style::kPadding + inner / 2, caption_y}, {inner / 2, 44}}, style::kBody,
             TextAnchor::kMiddleRight);
  place.color = style::kAccent;
  online.lbUserPlace = &place;

  // The rows hang from the top of the scrolled content, one place every 48 units.
  const float keys_top = style::kPadding + style::kTouch + style::kGap;
  // What is left between the heading and the keys, less a step on top. keys_top already includes
  // the gap above the keys, so a taller key shortens the list.
  const float list_height = caption_y - style::kStep - keys_top;
  kit::KitScrollList list =
      kit::MakeScrollList(world, "LeadersList", {card, {style::kPadding, keys_top}, {inner, list_height}});
  auto& content = platform::RectTransform::Of(list.content);
  // The content starts with no height because it has no rows; it has to grow as rows are added, or
  // there is nothing to scroll.
  content.SetSizeDelta({inner, 0});
  online.ContentLeaders = &content;
  // A template name, not an object: it resolves because RegisterUserRows ran at the top of this
  // function.
  online.LeaderRecordPrefab = kLeaderRowTemplate;
  // Centred on the list: half the list's height less 22, which is half of the text's own 44. It
  // stays hidden until an error has to be shown.
  platform::Text& unreachable =
      Say(world, "lbLeadersError", {card, {style::kPadding, keys_top + list_height / 2 - 22}, {inner, 44}},
          style::kBody, TextAnchor::kMiddleCenter, {"Network not reachable", "Сеть недоступна"});
  unreachable.color = style::kMuted;
  online.lbLeadersError = &unreachable.object();
  unreachable.object().SetActive(false);

  const float half = (inner - style::kGap) / 2;
  kit::KitButton more =
      kit::MakeButton(world, "MoreButton", {card, {style::kPadding, style::kPadding}, {half, style::kTouch}});
  more.label.SetText("More");
  auto& words = more.label.object().AddComponent<LangLabel>();
  words.EN = "More";
  words.RU = "Ещё";
  // Calls OnlinePages directly instead of sending a command as MenuKey does; the handle makes a
  // click harmless once the target is gone.
  more.button.onClick.AddListener([target = platform::Handle<OnlinePages>(online)] {
    if (target) target->RefreshLeaders();
  });
  MenuKey(world, "BackButton", {card, {style::kPadding + half + style::kGap, style::kPadding}, {half, style::kTouch}},
          "exit", {"Back", "Назад"}, kit::ButtonKind::kMain);
}

}  // namespace talvyn::content::garage_pages
