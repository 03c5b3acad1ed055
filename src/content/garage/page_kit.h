#pragma once
// The pieces every garage page is made of: a page root over the whole screen, cards pinned to a corner or the
// centre, captions and notes in both languages, and the menu buttons that send the hub's command strings.

#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <vector>

#include "content/kit/widgets/widgets.h"

namespace platform {
class Button;
class Object;
class Text;
class World;
}  // namespace platform

namespace talvyn::content::garage_pages {

// A text in both languages, English first.
using Words = std::array<const char*, 2>;

// Where a card sits: its anchor and pivot (0..1 of the screen), and the offset from there in canvas units.
struct Pin {
  glm::vec2 anchor{0, 0};
  glm::vec2 offset{0, 0};
};
inline constexpr float kMargin = 24;        // canvas units from the screen's edges
inline constexpr float kHeaderHeight = 72;  // the title bar across the top-left
// Below the title bar.
inline constexpr float kBelowHeader = kMargin + kHeaderHeight + kit::style::kGap;

// A page: an empty root that fills the canvas, hidden until the hub shows it.
platform::Object& PageRoot(platform::World& world, platform::Object& canvas, const char* name);
// A themed card of `size` pinned inside `parent`.
platform::Object& Card(platform::World& world, const char* name, platform::Object& parent, glm::vec2 size,
                       const Pin& pin);
// Pins an object placed by a Spot to a corner or the centre of its parent.
void PinTo(platform::Object& object, glm::vec2 size, const Pin& pin);

// A label whose text follows the player's language.
platform::Text& Say(platform::World& world, const std::string& name, const kit::Spot& spot, int font_size,
                    platform::typeset::TextAnchor alignment, Words words);
// A label filled by code (figures, names); themed like the others.
platform::Text& Figure(platform::World& world, const std::string& name, const kit::Spot& spot, int font_size,
                       platform::typeset::TextAnchor alignment);

// A button that sends `command` to the hub, its label in both languages.
platform::Button& MenuKey(platform::World& world, const std::string& name, const kit::Spot& spot,
                          const std::string& command, Words words, kit::ButtonKind kind = kit::ButtonKind::kPlain);
platform::Button& MenuIconKey(platform::World& world, const std::string& name, const kit::Spot& spot,
                              const std::string& command, kit::IconKind icon);

// The developer console's card in the bottom-right corner of `page`: its replies above, the input line below,
// and a back button that sends "exit". `words` are the stored settings it may read and write.
void ConsoleCard(platform::World& world, platform::Object& page, const std::vector<std::string>& words);

// A centred message card: a caption, a text, and a row of buttons along its bottom.
struct MessageKey {
  const char* name;
  const char* command;
  Words words;
  kit::ButtonKind kind = kit::ButtonKind::kPlain;
};
struct MessageParts {
  platform::Object& card;
  platform::Text& text;
};
inline constexpr glm::vec2 kMessageCard{640, 360};
// `reserved_rows` rows of widgets stay free above the buttons, from y = MessageRowY(0) up.
MessageParts MessageCard(platform::World& world, platform::Object& page, Words caption, Words text,
                         std::initializer_list<MessageKey> keys, int reserved_rows = 0, glm::vec2 size = kMessageCard);
float MessageRowY(int row);

}  // namespace talvyn::content::garage_pages
