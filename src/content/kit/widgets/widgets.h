#pragma once
// The kit's styled widgets, built on the platform's interface toolkit in the look of style.h: panel, button
// with a pressed state, icon button, switch toggle, slider with its value, tabs, list row, scroll list, text
// field and dropdown. Each builder makes the objects under a parent and hands back the parts a page fills
// in (texts in its language, listeners).

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "content/kit/picture/icons.h"
#include "content/kit/widgets/style.h"
#include "platform/ui/text/text_anchor.h"

namespace platform {
class Button;
class Dropdown;
class Image;
class InputField;
class Object;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class World;
}  // namespace platform

namespace talvyn::kit {

// Where a widget goes: under `parent`, its bottom-left corner at `position` in the parent, `size` big.
struct Spot {
  platform::Object& parent;
  glm::vec2 position{0};
  glm::vec2 size{0};
};

platform::RectTransform& MakeRect(platform::World& world, const std::string& name, const Spot& spot);
platform::Text& MakeLabel(platform::World& world, const std::string& name, const Spot& spot, int font_size,
                          platform::typeset::TextAnchor alignment, platform::Color color = style::kText);
platform::Image& MakePanel(platform::World& world, const std::string& name, const Spot& spot);

enum class ButtonKind { kPlain, kMain };
struct KitButton {
  platform::Button& button;
  platform::Text& label;
};
KitButton MakeButton(platform::World& world, const std::string& name, const Spot& spot,
                     ButtonKind kind = ButtonKind::kPlain);
platform::Button& MakeIconButton(platform::World& world, const std::string& name, const Spot& spot, IconKind icon);

// A row with its label on the left and a sliding switch on the right; the whole row takes the tap.
struct KitToggle {
  platform::Toggle& toggle;
  platform::Text& label;
};
KitToggle MakeToggle(platform::World& world, const std::string& name, const Spot& row);

// A label and the value on one line, the track under them.
struct KitSlider {
  platform::Slider& slider;
  platform::Text& label;
  platform::Text& value;
};
KitSlider MakeSlider(platform::World& world, const std::string& name, const Spot& row);

// Tabs side by side across the row, each showing its own panel while it is the chosen one (the first at
// the start).
struct KitTab {
  platform::Toggle& toggle;
  platform::Text& label;
};
std::vector<KitTab> MakeTabs(platform::World& world, const std::string& name, const Spot& row,
                             const std::vector<platform::Object*>& panels);

// A picture (a part's, a player's), a title and a detail on the right; the row is a button.
struct KitListRow {
  platform::Button& button;
  platform::RawImage& picture;
  platform::Text& title;
  platform::Text& detail;
};
KitListRow MakeListRow(platform::World& world, const std::string& name, const Spot& row);

// A clipped view that scrolls its content up and down; rows go into `content` from its top, `kRowStep` apart.
struct KitScrollList {
  platform::ScrollRect& scroll;
  platform::Object& content;
  static constexpr float kRowStep = style::kRowStep;
  // The spot of row `index` in the content.
  Spot RowSpot(int index) const;
  // Makes the content tall enough for `rows` rows.
  void Fit(int rows) const;
};
KitScrollList MakeScrollList(platform::World& world, const std::string& name, const Spot& spot);

struct KitField {
  platform::InputField& field;
  platform::Text& text;
  platform::Text& placeholder;
};
KitField MakeField(platform::World& world, const std::string& name, const Spot& spot);

struct KitDropdown {
  platform::Dropdown& dropdown;
  platform::Text& caption;
};
KitDropdown MakeDropdown(platform::World& world, const std::string& name, const Spot& spot);

}  // namespace talvyn::kit
