#pragma once
// The seats a player chooses for a room of their own, stored as "playerscount": 0 to kMostChosenSeats, to which
// every room adds the host's and one more.

namespace platform {
class SettingsStore;
}  // namespace platform

namespace talvyn {

inline constexpr int kMostChosenSeats = 30;  // the seats slider's end: rooms of 2 to 32 players

// The stored choice, within that range: a damaged store may hold any number.
int StoredChosenSeats(const platform::SettingsStore& store);

}  // namespace talvyn
