#include "content/room_games/server_map_content.h"

#include <algorithm>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/backgrounds.h"
#include "content/game/surface_materials.h"
#include "content/roads/scene_parts.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {

void RegisterServerMap(platform::World& copy, std::string_view map) {
  NameLayers(copy);
  RegisterSurfaceMaterials(copy);
  // The backgrounds bring each room map's race object, with its games' plan and what the games draw with; the
  // copy never draws, and makes nothing it does not place.
  RegisterBackgrounds(copy);
  const auto& kinds = backgrounds::kBackgroundKinds;
  const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.name == map; });
  const std::string path = BackgroundTemplatePath(map);
  if (kind == kinds.end() || kind->ground == nullptr) {
    platform::log::Warning("room: the map {} has no solid parts for the server's copy", map);
    copy.resources().AddTemplate(path, [](platform::Object&) {});
    return;
  }
  copy.resources().AddTemplate(path, [ground = kind->ground](platform::Object& root) { ground(root); });
}

}  // namespace talvyn::content
