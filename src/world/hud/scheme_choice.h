#pragma once
// The stored "ActiveSchemeIndex": the touch-control scheme the player chose, by number, and which schemes shift
// gears by themselves. The HUD loads the chosen scheme's elements; the garage sends a player whose scheme shifts
// by itself to the note that the missions need a manual gearbox.

namespace platform {
class StoredSettings;
}

namespace talvyn {

inline constexpr int kDefaultControlScheme = 3;  // tilt with the automatic gearbox

// The number as stored, whether or not a scheme has it (each reader judges that), or the default.
int StoredSchemeIndex(const platform::StoredSettings& settings);
void StoreSchemeIndex(platform::StoredSettings& settings, int scheme);
// The schemes with the automatic gearbox: the steering wheel's (0), tilt's (3) and the steering buttons' (4).
bool ShiftsByItself(int scheme);

}  // namespace talvyn
