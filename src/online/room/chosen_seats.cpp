/*
 * Reads the stored seat choice: nothing stored gives 0, and 45 gives 30.
 */
#include "online/room/chosen_seats.h"

#include <algorithm>

#include "platform/storage/settings_store.h"

namespace talvyn {

int StoredChosenSeats(const platform::SettingsStore& store) {
  return std::clamp(store.GetInt("playerscount", 0), 0, kMostChosenSeats);
}

}  // namespace talvyn
