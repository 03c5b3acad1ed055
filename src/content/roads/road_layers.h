#pragma once
// The highways take the game's common physics layers.
#include "content/game/layers.h"
