#pragma once
// The picture effects of a driving scene's main camera: the speed blur at the screen's edges, which the
// graphics quality switches on from level 3.

namespace platform {
class Object;
}

namespace talvyn::content {

void AddCameraEffects(platform::Object& camera);

}  // namespace talvyn::content
