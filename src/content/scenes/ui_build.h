#pragma once
// Small builders of interface objects for the scenes: a rectangle placed from its parent's bottom-left corner,
// a coloured panel and a text label.
#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/ui/graphics/text.h"

namespace platform {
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

}  // namespace talvyn::content
