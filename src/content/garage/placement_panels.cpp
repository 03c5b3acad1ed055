/*
 * Builds a hidden card of labelled sliders for either the wheel offset or the ride heights.
 * BuildPlacementPanel picks the table of rows, sizes the card to it and calls AddRow from top to
 * bottom. AddRow ties each slider to a CarPropertySlider that names the stored property; a move
 * first refreshes the shown number and then has that component check the value.
 */
#include "content/garage/placement_panels.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "content/garage/page_kit.h"
#include "content/kit/widgets/widgets.h"
#include "core/helpers/t4.h"
#include "core/ui/lang_widgets.h"
#include "garage/sliders/car_property_slider.h"
#include "garage/wheels/placement_range.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/slider.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using garage_pages::Card;
using garage_pages::kMargin;
using garage_pages::Words;
using platform::Object;
using platform::World;

// One slider: its stored suffix, its caption and its range in centimetres (the stored unit), whole steps.
struct PlacementRow {
  const char* name;
  const char* property;
  Words caption;
  PlacementRange range;
};

const std::vector<PlacementRow> kOffsetRows = {{"EtSlider", "et", {"Wheel offset", "Вылет колёс"}, kWheelOffsetRange}};
const std::vector<PlacementRow> kHeightRows = {
    {"FrontShSlider", "front_sh", {"Front height", "Высота спереди"}, kRideHeightRange},
    {"RearShSlider", "rear_sh", {"Rear height", "Высота сзади"}, kRideHeightRange},
};

constexpr float kCardWidth = 46 * style::kStep;  // as wide as the tuning level's card
// Distance from one row to the next: the slider's height and the gap below it.
constexpr float kRowHeight = style::kTouch + style::kStep;

void ShowCentimetres(platform::Text& text, float cm) {
  // Rounding to an integer first makes -0.4 show as 0 rather than -0. A plus is put before
  // positive numbers only, as in "+3".
  const int whole = static_cast<int>(std::lround(cm));
  text.SetText(fmt::format("{}{} {}", whole > 0 ? "+" : "", whole, T4::LangStr("cm", "см")));
}

void AddRow(World& world, Object& card, const PlacementRow& row, float y) {
  const float inner = kCardWidth - 2 * style::kPadding;
  kit::KitSlider slider = kit::MakeSlider(world, row.name, {card, {style::kPadding, y}, {inner, style::kTouch}});
  slider.label.SetText(row.caption[0]);
  auto& both = slider.label.object().AddComponent<LangLabel>();
  both.EN = row.caption[0];
  both.RU = row.caption[1];
  platform::Slider& s = slider.slider;
  s.minValue = row.range.min_cm;
  s.maxValue = row.range.max_cm;
  s.wholeNumbers = true;
  // Range and whole steps are set before the value, and the value without notice, so building the
  // row reports no change.
  s.SetValueWithoutNotify(0);
  ShowCentimetres(slider.value, 0);
  auto& bound = s.object().AddComponent<CarPropertySlider>();
  bound.property = row.property;
  bound.value = 0;  // the car as built
  // Handles, as either object may be gone when the slider moves; each is tested by itself.
  s.onValueChanged.AddListener([target = platform::Handle<CarPropertySlider>(bound),
                                shown = platform::Handle<platform::Text>(slider.value)](float cm) {
    if (shown) ShowCentimetres(*shown, cm);
    if (target) target->ValueChangeCheck();
  });
}

}  // namespace

Object& BuildPlacementPanel(World& world, Object& page, PlacementPanel kind) {
  const bool offset = kind == PlacementPanel::kWheelOffset;
  const std::vector<PlacementRow>& rows = offset ? kOffsetRows : kHeightRows;
  // The last row needs no gap, so one step is taken off; with two rows the lower slider then sits
  // exactly on the bottom padding.
  const float height = 2 * style::kPadding + kRowHeight * static_cast<float>(rows.size()) - style::kStep;
  Object& card = Card(world, offset ? "et_panel" : "sh_panel", page, {kCardWidth, height},
                      {{0, 1}, {kMargin, -garage_pages::kBelowHeader}});
  float y = height - style::kPadding - style::kTouch;
  for (const PlacementRow& row : rows) {
    AddRow(world, card, row, y);
    y -= kRowHeight;
  }
  card.SetActive(false);
  return card;
}

}  // namespace talvyn::content
