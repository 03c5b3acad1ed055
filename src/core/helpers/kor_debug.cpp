#include "core/helpers/kor_debug.h"

#include <fmt/format.h>

#include "platform/scene/world.h"

namespace talvyn {

void KorDebug::Awake() {
  // The search finds this component too, so a count of one means it is alone.
  if (world().FindObjectsOfType<KorDebug>().size() > 1) {
    world().DestroyImmediate(object());
    // Without this return the destroyed copy would go on to be kept across scenes.
    return;
  }
  world().KeepAcrossScenes(object());
}

void KorDebug::AddLine(std::string_view line) { story.emplace_back(line); }

std::string KorDebug::GetLines() const { return fmt::format("{}", fmt::join(story, "\n")); }

}  // namespace talvyn
