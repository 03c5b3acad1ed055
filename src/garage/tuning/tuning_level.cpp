// The tuning-level bars and the installed-parts count of the car settings page.

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/ui/ui_theme_manager.h"
#include "garage/parts/upgradable.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

// Counts the bars to light, at least one whenever there are bars. With 3 corners and 5 bars, level
// 0 lights 1 bar, level 2 lights 3, and level 9 is held at 3 and lights 4. The inner max keeps the
// upper bound from going below zero, which std::clamp requires.
int LitTuningBars(int level, int corners, int bars) {
  if (bars <= 0) return 0;
  const int last_bar = std::min(corners, bars - 1);
  return std::clamp(level, 0, std::max(last_bar, 0)) + 1;
}

void KorTuning::ShowTuningLevel() {
  // Without the parts object the page still draws: level 0, a count of 0/0 and one lit bar.
  const auto* parts = world().Find<Upgradable>("Upgradable");
  const int level = parts ? parts->Getlevel() : 0;
  const int lit = LitTuningBars(level, static_cast<int>(level_corner.size()), static_cast<int>(kBars));
  if (lbInstalled) {
    const int installed = parts ? parts->InstalledCount() : 0;
    const int total = parts ? parts->PartCount() : 0;
    lbInstalled->SetText((T4::english() ? "INSTALLED PARTS:" : "УСТАНОВЛЕНО ЗАПЧАСТЕЙ:") + std::to_string(installed) +
                         "/" + std::to_string(total));
  }
  const platform::Color unlit = themeManager ? themeManager->GetColor(UiColorKind::uitPanel) : platform::Color{};
  for (std::size_t i = 0; i < kBars; ++i) {
    // Each bar has its own lit colour, while the unlit ones share the panel colour.
    if (imRates[i]) imRates[i]->color = static_cast<int>(i) < lit ? imRatesColors[i] : unlit;
  }
}

}  // namespace talvyn
