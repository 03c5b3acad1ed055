#pragma once
// The rich texts of the part and wheel buttons: a part's title and description, the lists of parts it
// requires, coloured by whether they are on, and whether a wheel set fits the car's arches.

#include <string>
#include <string_view>

namespace talvyn {

class Upgrade;

// "green" when the part's holder has a direct child `upg` whose part is installed, else "red".
std::string UpgradeColor(const Upgrade& sibling, std::string_view upg);

// Title and description, in the player's language.
std::string PartHeaderText(const Upgrade& upgrade);
// The headings and coloured lines of the part's two requirement lists; empty when it has none.
std::string RequirementsText(const Upgrade& upgrade);

// The fit line of a wheel set of `radius` on a car whose arches are made for `default_wheel_radius` (the same
// unit): it only informs.
std::string WheelFitText(float radius, float default_wheel_radius);

}  // namespace talvyn
