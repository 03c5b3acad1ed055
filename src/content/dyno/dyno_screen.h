#pragma once
// The dynamometer room's big screen: the shared material "Materials/dyno_screen", whose picture is the
// graph's empty background (frame, axes, value grid), the screen itself on the wall, and the text meshes of
// the axis labels and captions that the dynamometer fills in after a run.

#include <glm/glm.hpp>

#include <memory>

namespace platform {
class Material;
class Object;
class World;
}  // namespace platform

namespace talvyn::content::dyno_room {

inline constexpr const char* kScreenMaterial = "Materials/dyno_screen";

struct ScreenPlace {
  glm::vec3 centre_bottom;  // m: the middle of the picture's lower edge
  float scale = 8;          // m per unit of the screen's own frame (the picture is 0.635 units wide)
};

// Registers the screen's material and picture (made on first use, shared by every load of the scene).
void RegisterScreen(platform::World& world);
// The screen on the wall, facing -z, with its frame and labels; hands back the material it shows.
std::shared_ptr<platform::Material> BuildScreen(platform::World& world, const ScreenPlace& place);

}  // namespace talvyn::content::dyno_room
