/*
 * Runs one slide out and back per scene start by moving modeout up past 1 and then down past 0;
 * followers read it through modeSwitch. Start arms the slide and Update does the rest.
 */
#include "core/ui/map_scene.h"

#include "core/ui/ui_pages.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr float kSlidesPerSecond = 5;  // a slide out or back takes 0.2 s
}  // namespace

void MapScene::Start() { mode = {.modeout = 0, .modeoutdelta = 1, .switching_mode = true}; }

void MapScene::Update() {
  if (!mode.switching_mode) return;
  mode.modeout += mode.modeoutdelta * world().time().deltaTime * kSlidesPerSecond;
  // The turn happens once, on the first frame past 1: with frames of 0.02 s modeout grows by 0.1
  // each.
  if (mode.modeoutdelta > 0 && mode.modeout > 1) {
    mode.modeoutdelta = -1;
    ShowFirstPage();
  } else if (mode.modeoutdelta < 0 && mode.modeout < 0) {
    // Zeroing everything also drops the small undershoot below 0, so followers end exactly at
    // rest.
    mode = {};
  }
}

void MapScene::ShowFirstPage() {
  auto* pages = world().Find<UIPageHidden>("Canvas");
  if (pages && !pages->pages.empty() && pages->pages.front()) pages->Show(*pages->pages.front(), true);
}

}  // namespace talvyn
