/*
 * Shows and hides the typing line by switching its object's active state; a sent line only raises
 * a flag, which the next Update turns into the closing.
 */
#include "content/hud/chat_line.h"

#include "platform/scene/object.h"
#include "platform/ui/widgets/input_field.h"
#include "world/hud/control.h"

namespace talvyn::content {

void ChatLine::Start() { Open(false); }

void ChatLine::Update() {
  // An offline HUD matters only while the line is open, so that a closed one is not closed again
  // every frame.
  const bool left = hud && !hud->online && open();
  if (!closing_ && !left) return;
  closing_ = false;
  Open(false);
}

void ChatLine::OnPointerClick(const platform::PointerEventData&) { Open(!open()); }

bool ChatLine::open() const { return line && line->object().activeSelf(); }

void ChatLine::Open(bool open) {
  if (!line) return;
  line->object().SetActive(open);
  if (open) line->ActivateInputField();
}

}  // namespace talvyn::content
