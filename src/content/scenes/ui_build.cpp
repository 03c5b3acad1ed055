#include "content/scenes/ui_build.h"

#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"

namespace talvyn::content {

platform::RectTransform& PlaceRect(platform::World& world, const char* name, platform::Object& parent,
                                   glm::vec2 position, glm::vec2 size) {
  platform::Object& object = world.CreateObject(name, &parent.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

platform::Image& PlacePanel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                            glm::vec2 size, platform::Color color) {
  auto& image = PlaceRect(world, name, parent, position, size).object().AddComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Text& PlaceLabel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                           glm::vec2 size, int font_size, platform::TextAnchor alignment, platform::Color color) {
  auto& text = PlaceRect(world, name, parent, position, size).object().AddComponent<platform::Text>();
  text.settings.fontSize = font_size;
  text.settings.alignment = alignment;
  text.color = color;
  return text;
}

}  // namespace talvyn::content
