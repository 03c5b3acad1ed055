/*
 * Turns the rows of the hint table into entries of one HelpMessageControl. ReadRow checks and
 * converts each row, then AddGarageHints looks up the row's element and hangs an empty anchor
 * rectangle on it. The pages must therefore be built before the hints are added.
 */
#include "content/garage/garage_hints.h"

#include <array>

#include "content/kit/widgets/style.h"
#include "content/tables/table.h"
#include "garage/hints/help_message_control.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace talvyn::content {

namespace {

constexpr float kLongestHint = 60;  // s after a page change

struct Placement {
  glm::vec2 anchor;  // on the element, 0..1
  glm::vec2 pivot;   // of the bubble
  glm::vec2 offset;  // canvas units from the anchor
};

// By HintSide: the bubble grows away from the element as it types.
constexpr float kAway = kit::style::kStep;
// HintSide indexes this table, so both must keep the same order. For kAboveLeft the bubble's lower
// right corner sits above the element's upper right corner, so the text extends to the left.
constexpr std::array<Placement, 5> kPlacements{{
    {{1, 0.5f}, {0, 0.5f}, {kAway, 0}},
    {{0, 0.5f}, {1, 0.5f}, {-kAway, 0}},
    {{0.5f, 1}, {0.5f, 0}, {0, kAway}},
    {{1, 1}, {1, 0}, {0, kAway}},
    {{0.5f, 0}, {0.5f, 1}, {0, -kAway}},
}};

HintRow ReadRow(TableRow& row) {
  HintRow hint;
  const std::string page = row.String("page");
  const std::optional<GarageMode> mode = GarageModeFromName(page);
  // The dereference below relies on Fail not returning, since mode is empty here.
  if (!mode) row.Fail("page", "names no garage page");
  hint.page = *mode;
  hint.anchor = row.String("anchor");
  // Choice gives a position in this list, which is cast straight to HintSide: "above_left" is 3,
  // kAboveLeft. Reordering either one alone would move bubbles to wrong sides.
  hint.side = static_cast<HintSide>(row.Choice("side", {"right", "left", "above", "above_left", "below"}));
  hint.show = row.Number("show", 0, kLongestHint);
  hint.hide = row.Number("hide", 0, kLongestHint);
  // Equal times fail too: show 5 with hide 5 leaves no moment to show.
  if (hint.hide <= hint.show) row.Fail("hide", "is not after show: the hint would never show");
  hint.english = row.String("en");
  hint.russian = row.String("ru");
  if (row.Has("method")) hint.method = row.String("method");
  row.CheckAllFieldsRead();
  return hint;
}

// An empty rectangle beside the element: the bubble takes its anchors, pivot and place.
platform::Object& AnchorBeside(platform::World& world, platform::Object& element, HintSide side) {
  const Placement& place = kPlacements[static_cast<std::size_t>(side)];
  platform::Object& anchor = world.CreateObject("HintAnchor", &element.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(anchor);
  HelpMessageControl::SetAnchors(rect, place.anchor.x, place.anchor.y, place.anchor.x, place.anchor.y, place.pivot.x,
                                 place.pivot.y);
  // With no size, the rectangle is a point at the offset from the element's edge.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition(place.offset);
  return anchor;
}

}  // namespace

std::optional<std::vector<HintRow>> ReadHints() { return ReadTable<HintRow>(kHintsTable, ReadRow); }

void AddGarageHints(platform::World& world, platform::Object& pages) {
  auto& control = world.CreateObject(HelpMessageControl::kObjectName).AddComponent<HelpMessageControl>();
  // A broken table counts as an empty one: the control object exists but has no hints.
  for (const HintRow& row : ReadHints().value_or(std::vector<HintRow>{})) {
    platform::Transform* element = pages.transform().Find(row.anchor);
    if (!element) {
      platform::log::Warning("the hint for {} has no element \"{}\"", GarageModeName(row.page), row.anchor);
      continue;
    }
    // Added only once the element is found, so a skipped row leaves no half-filled entry.
    HelperDescription& hint = control.helpers.emplace_back();
    hint.messageEN = row.english;
    hint.messageRU = row.russian;
    hint.showTime = row.show;
    hint.hideTime = row.hide;
    hint.method = row.method;
    hint.mode = row.page;
    hint.anchorObject = AnchorBeside(world, element->object(), row.side);
  }
}

}  // namespace talvyn::content
