#pragma once
// The settings document that the game fetches when it starts: its current version (times 100), the ad rate,
// 1 to show the update promotion, and the address of the update page. The values are rows of the database.

#include <string>

#include "backend/store/database.h"

namespace backend {

// The document as the game reads it: the four values joined by ",".
std::string ReadSettingsDocument(Database& database);
// The game's current version times 100 (0 when the row is not a number).
int ReadActiveVersion(Database& database);

}  // namespace backend
