#pragma once
// What the system says the machine is: its maker's model, its host name, and an identifier that stays the same
// from one run to the next. Each is empty when the system does not say.

#include <string>

namespace platform {

// The vendor and product that the firmware reports, joined by a space.
std::string MachineModel();
std::string MachineName();
// Derived from the system's machine id with a key of the game's own, so that the system's id itself never
// leaves this machine and no other program can match the two.
std::string MachineIdentifier();

}  // namespace platform
