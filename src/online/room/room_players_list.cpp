/*
 * Finds the panel's parts on activation, and hides or shows the panel by moving it sideways, with
 * the `hidden` flag set in the same call so that Toggle knows which way to go.
 */
#include "online/room/room_players_list.h"

#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

void RoomPlayersList::Activate() {
  if (platform::Transform* panel = transform().Find(kBackgroundName))
    background = panel->object().GetComponent<platform::Image>();
  if (T4::GetOption("hideList", 1)) HideMe();
  if (platform::Transform* grid = transform().Find(kGridPath)) {
    PlayersGrid = &grid->object();
  }
}

void RoomPlayersList::HideMe() {
  platform::log::Info("HidePList");
  hidden = true;
  platform::RectTransform& rect = platform::RectTransform::Of(object());
  // Only x changes, so the panel returns at the same height; the object itself stays active while
  // out of sight.
  rect.SetAnchoredPosition({kHiddenX, rect.anchoredPosition().y});
}

void RoomPlayersList::ShowMe() {
  hidden = false;
  platform::RectTransform& rect = platform::RectTransform::Of(object());
  rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
}

}  // namespace talvyn
