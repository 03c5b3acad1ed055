#include "core/console/console_values.h"

#include <algorithm>
#include <array>

namespace talvyn {

namespace {

struct Range {
  std::string_view entry;
  int low, high;
};

constexpr std::array<Range, 8> kRanges{{
    {"quality", 0, 6},            // the engine's quality levels
    {"factorymission", 0, 15},    // the factory missions
    {"steerbuttons", 0, 1},       // yes or no
    {"autodetail", 0, 1},         // yes or no
    {"mincutdistance", 0, 2000},  // m
    {"trees", 0, 2000},           // m
    {"farclip", -1, 1200},        // m; -1 leaves the camera's own
    {"sky", 0, 4},                // sky detail
}};

constexpr int kSmallestMirror = 16;   // px
constexpr int kLargestMirror = 1024;  // px

}  // namespace

int MirrorTextureEdge(int value) {
  int edge = kSmallestMirror;
  while (edge * 2 <= std::min(value, kLargestMirror)) edge *= 2;
  return edge;
}

int ClampConsoleValue(std::string_view entry, int value) {
  if (entry == "mirrorquality") return MirrorTextureEdge(value);
  for (const Range& range : kRanges) {
    if (range.entry == entry) return std::clamp(value, range.low, range.high);
  }
  return std::clamp(value, 0, 1);
}

}  // namespace talvyn
