#pragma once
// Small builders of interface objects for the scenes: a rectangle placed from its parent's bottom-left corner,
// a coloured panel, a text label, a themed button with a label in both languages, and a page's title bar.
#include <glm/vec2.hpp>

#include "core/ui/ui_theme.h"
#include "platform/math/color.h"
#include "platform/ui/graphics/text.h"

namespace platform {
class Button;
class Image;
class Object;
class RectTransform;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr glm::vec2 kReferenceScreen{1280, 720};  // canvas units of every scene's layout
inline constexpr platform::Color kPaper{0.93f, 0.94f, 0.96f, 1};

platform::RectTransform& PlaceRect(platform::World& world, const char* name, platform::Object& parent,
                                   glm::vec2 position, glm::vec2 size);
platform::Image& PlacePanel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                            glm::vec2 size, platform::Color color);
platform::Text& PlaceLabel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                           glm::vec2 size, int font_size, platform::TextAnchor alignment,
                           platform::Color color = kPaper);

// Gives the object's graphic the theme colour of `kind`.
void Themed(platform::Object& object, talvyn::UiColorKind kind);

inline constexpr glm::vec2 kButtonSize{240, 56};  // canvas units: a thumb's target
inline constexpr float kGap = 16;                 // canvas units, the spacing grid
inline constexpr float kScreenMargin = 24;        // canvas units from the screen's edges
inline constexpr float kTitleBarHeight = 72;      // canvas units

// A themed button whose label "Label" says `english` or `russian` by the player's language.
platform::Button& PlaceButton(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                              glm::vec2 size, const char* english, const char* russian);
// The page's title in the top-left corner, on a themed bar.
void PlaceTitle(platform::World& world, platform::Object& canvas, const char* english, const char* russian);

}  // namespace talvyn::content
