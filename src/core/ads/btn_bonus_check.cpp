/*
 * Shows the button or the label from a lock state read afresh at each start and enabling.
 */
#include "core/ads/btn_bonus_check.h"

#include "platform/scene/world.h"

namespace talvyn {

void BtnBonusCheck::Check() {
  const bool ready = BonusTakes(world().settings(), clock).IsReady(bonusKind);
  if (btn_bonus) btn_bonus->SetActive(ready);
  if (lb_not_ready) lb_not_ready->SetActive(!ready);
}

}  // namespace talvyn
