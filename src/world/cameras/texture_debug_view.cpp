#include "world/cameras/texture_debug_view.h"

#include <utility>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace talvyn {

void SimpleTextureDrawing::Update() {
  platform::UiSystem& ui = platform::UiSystem::Of(world());
  const glm::vec2 screen = ui.screenSize();
  for (const auto& [texture, top] : {std::pair{texture1, kFirstTop}, std::pair{texture2, kSecondTop}}) {
    if (!texture) continue;  // a view not yet given its picture
    // The interface counts y from the screen's bottom; the squares are placed from its top.
    ui.immediate().Picture({screen.x - kSquare, screen.y - top - kSquare, kSquare, kSquare}, texture, material);
  }
}

}  // namespace talvyn
