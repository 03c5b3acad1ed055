// The room chat: sending the input line to the room, and the list of lines received.

#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/input_field.h"
#include "world/hud/control.h"
#include "world/hud/hud_links.h"
#include "world/hud/user_message.h"

namespace talvyn {

namespace {

constexpr const char* kLineTemplate = "GUI/UserMessage";

}  // namespace

void Control::ChatEnter() {
  // Stamped before the checks below, so the time changes even when no message goes out.
  lastChatEnterTime = GameSeconds();
  platform::World& w = world();
  auto* room = w.Find<HudRoom>("TalvynNetworkManager");
  if (!_g) _g = dynamic_cast<platform::Component*>(w.Find<HudAccount>("garage"));  // found on first use
  // _g holds the account as a plain Component, so the interface has to be cast back on every call;
  // an empty _g gives null here and ends the call.
  auto* account = dynamic_cast<HudAccount*>(_g.get());
  if (!room || !account) return;
  // Without an input field an empty string is still sent.
  room->SendMessageToServer(HudRoom::kClientSendChatMessageToServer, account->AccountId(),
                            input ? input->text() : std::string());
}

// Adds the line as a child of userMessagesContent, the same parent ClearRoomMessages empties;
// without that parent the message is dropped.
void Control::AddMessage(const std::string& message) {
  if (!userMessagesContent) return;
  platform::Object* line = world().Instantiate(kLineTemplate, userMessagesContent.get());
  if (!line) return;
  if (auto* user_message = line->GetComponent<UserMessage>()) user_message->Init(message);
}

void Control::ClearRoomMessages() {
  if (!userMessagesContent) return;
  for (platform::Transform* child : userMessagesContent->children()) world().Destroy(child->object());
}

}  // namespace talvyn
