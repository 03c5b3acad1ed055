/*
 * Colours one picture of the scheme screen from the stored index and, on a tap, stores its own
 * index and has the pictures found by name read the setting again, so the old choice turns white
 * as the new one turns green.
 */
#include "world/hud/image_active_scheme_index.h"

#include "core/helpers/menu_dispatcher.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "world/hud/scheme_choice.h"

namespace talvyn {

void ImageActiveSchemeIndex::ShowIndex() {
  if (blocked) return;
  const int stored = StoredSchemeIndex(world().settings());
  // Only red and blue vary: 0 leaves pure green, 1 gives white.
  const float x = stored == image_scheme_index ? 0.0f : 1.0f;
  const platform::Color colour{x, 1, x, 1};
  if (auto* picture = GetComponent<platform::Image>()) picture->color = colour;
  if (transform().childCount() > 0) {
    if (auto* caption = transform().child(0).object().GetComponent<platform::Text>()) caption->color = colour;
  }
}

void ImageActiveSchemeIndex::OnPointerClick(const platform::PointerEventData& /*event*/) {
  if (blocked) return;
  platform::World& w = world();
  StoreSchemeIndex(w.settings(), image_scheme_index);
  // The index must be stored before this loop, because ShowIndex reads it back from the settings.
  for (const char* name : kPictureNames) {
    if (auto* picture = w.Find<ImageActiveSchemeIndex>(name)) picture->ShowIndex();
  }
  chosen.Invoke();
  w.plainSettings().SetInt("FirstControlSetup", 1);
  if (!ExitToGarageMenu) return;
  if (auto* garage = w.Find<MenuDispatcher>("garage")) garage->ButonClick("back");
}

}  // namespace talvyn
