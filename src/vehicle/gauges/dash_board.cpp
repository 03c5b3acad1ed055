#include "vehicle/gauges/dash_board.h"

namespace talvyn {}  // namespace talvyn
