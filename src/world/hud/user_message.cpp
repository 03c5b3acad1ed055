/*
 * Fills a chat line, fits its background to the text and destroys the line's object once its
 * lifetime is over.
 */
#include "world/hud/user_message.h"

#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

void UserMessage::Init(const std::string& message) {
  // Set before the text check, so a line without a text still expires.
  start_time = static_cast<float>(world().time().time);
  if (!text) return;
  text->SetText(message);
  if (background) background->SetSizeDelta(text->PreferredSize() + padding);
}

void UserMessage::Update() {
  if (static_cast<float>(world().time().time) - start_time > kLifetime) world().Destroy(object());
}

}  // namespace talvyn
