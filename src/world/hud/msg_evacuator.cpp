/*
 * Hides the HUD while the dialog is open, and on either button shows it again and destroys the
 * dialog.
 */
#include "world/hud/msg_evacuator.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/hud/control.h"

namespace talvyn {

void MsgEvacuator::ShowMessage(Control& hud) {
  platform::log::Info("MsgEvacuator.ShowMessage");
  c = hud;
  hud.object().SetActive(false);
}

void MsgEvacuator::ShowHudAndClose() {
  if (c) c->object().SetActive(true);
  world().Destroy(object());
}

void MsgEvacuator::OnExitButtonPressed() { ShowHudAndClose(); }

void MsgEvacuator::OnViewAdButtonPressed() {
  // Copied first, because ShowHudAndClose destroys this dialog's object; the HUD is active again
  // before its task starts.
  platform::Handle<Control> hud = c;
  ShowHudAndClose();
  if (hud) hud->StartEvacuateAdwareTask();
}

}  // namespace talvyn
