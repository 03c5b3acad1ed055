#include "vehicle/body/axles.h"
