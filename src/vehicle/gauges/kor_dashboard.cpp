#include "vehicle/gauges/kor_dashboard.h"

namespace talvyn {}  // namespace talvyn
