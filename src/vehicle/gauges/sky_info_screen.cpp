#include "vehicle/gauges/sky_info_screen.h"

namespace talvyn {}  // namespace talvyn
