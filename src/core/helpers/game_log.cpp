/*
 * Forwards log lines to the scene's KorDebug object.
 */
#include "core/game/game_scope.h"
#include "core/helpers/kor_debug.h"
#include "core/helpers/t4.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
// Looked up anew on each call, so no pointer outlives the object; callers must handle null.
KorDebug* GameLog() { return GameScope::World().Find<KorDebug>("KorDebug"); }
}  // namespace

void T4::Log(std::string_view line) {
  if (KorDebug* log = GameLog()) log->AddLine(line);
}

std::string T4::GetLog() {
  const KorDebug* log = GameLog();
  return log != nullptr ? log->GetLines() : std::string();
}

}  // namespace talvyn
