#pragma once
// The templates of the garage's upgrade screen: the marker over an upgrade point ("GUI/UpgradePoint") and the
// part and wheel buttons ("GUI/btnGarageUpgrade", "GUI/btnGarageUpgradeWheel").

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr float kUpgradeButtonWidth = 440;  // canvas units: the width of the list they go into

void RegisterUpgradeTemplates(platform::World& world);

}  // namespace talvyn::content
