#pragma once
// The garage's operations that take no arguments, by name, for scene data that names one (a help hint may
// run one when it shows).

#include <string_view>

namespace talvyn {

class garage;

// Runs the operation of this name; false, doing nothing, when the garage has none such.
bool RunGarageOperation(garage& hub, std::string_view name);

}  // namespace talvyn
