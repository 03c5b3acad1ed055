#include <algorithm>

#include "core/helpers/t4.h"

namespace talvyn {

namespace {

// Indexed by the number of runners minus the place: the last finisher is at 0.
constexpr int kDragZonePoints[] = {0,  1,  2,  3,  4,  5,  7,  10, 12, 13, 14, 15,  17,  20,  25,  30,
                                   35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 110, 120, 135, 150};
constexpr int kRacePoints[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

// A field larger than the table earns its top entry; a place behind the last runner earns the bottom one.
template <std::size_t n>
int PointsFor(const int (&table)[n], int players, int position) {
  const int index = std::clamp(players - position, 0, static_cast<int>(n) - 1);
  return table[index];
}

}  // namespace

int T4::GetWinPointsInDZ(int players, int position) { return PointsFor(kDragZonePoints, players, position); }

int T4::GetWinPointsInRace(int players, int position) { return PointsFor(kRacePoints, players, position); }

int T4::VideosForStars(int stars) {
  switch (stars) {
    case 20:
      return 1;
    case 50:
      return 2;
    case 100:
      return 3;
    default:
      return 0;
  }
}

}  // namespace talvyn
