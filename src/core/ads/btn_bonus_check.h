#pragma once
// The button of one ad bonus on the garage's bonus page: the button while the bonus can be taken, a
// "not ready yet" label while it is locked.

#include <functional>

#include "core/ads/bonus_takes.h"
#include "platform/scene/component.h"

namespace talvyn {

class BtnBonusCheck : public platform::Component {
 public:
  AdBonusType bonusKind = AdBonusType::abRandomUpgrade;
  platform::Object* btn_bonus = nullptr;
  platform::Object* lb_not_ready = nullptr;
  std::function<ClockHour()> clock = LocalClockHour;

  void Start() override { Check(); }
  void OnEnable() override { Check(); }

 private:
  void Check();
};

}  // namespace talvyn
