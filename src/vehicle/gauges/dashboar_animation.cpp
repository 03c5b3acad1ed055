#include "vehicle/gauges/dashboar_animation.h"

namespace talvyn {}  // namespace talvyn
