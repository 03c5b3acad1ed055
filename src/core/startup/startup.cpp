#include "core/startup/startup.h"

#include <array>

#include "core/graphics/quality_level.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr int kQualityNotChosen = -1;
// Memory below each bound gets the level of its place; the rest gets the highest level start-up picks.
constexpr std::array<int, 4> kMemoryBounds{1000, 2000, 3000, 4000};  // MB
constexpr int kLowDeviceMemory = 4000;                               // MB

}  // namespace

int QualityForMemory(int memory_mb) {
  int level = 0;
  while (level < static_cast<int>(kMemoryBounds.size()) && memory_mb >= kMemoryBounds[level]) ++level;
  return level;
}

bool IsLowDevice(int memory_mb) { return memory_mb < kLowDeviceMemory; }

void Startup::Awake() {
  platform::World& game = world();
  platform::SettingsStore& settings = game.settings();
  const int stored = settings.GetInt("quality", kQualityNotChosen);
  const int memory = game.device().SystemMemoryMb();
  const int picked = QualityForMemory(memory);
  if (IsLowDevice(memory)) settings.SetBool("lowdevice", true);
  if (stored == kQualityNotChosen) {
    settings.SetInt("quality", picked);
    if (QualityLevel* quality = FindQualityLevel(game)) quality->SetQualityLevel(picked, true);
  }
  game.LoadScene("garage");
}

}  // namespace talvyn
