/*
 * Looks the TextMesh up afresh on each call, so callers keep only the object and need no checks
 * themselves.
 */
#include "vehicle/gauges/gauge_text.h"

#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"

namespace talvyn::gauges {

void ShowText(const platform::Handle<platform::Object>& text_object, std::string text) {
  if (!text_object) return;
  if (auto* mesh = text_object->GetComponent<platform::TextMesh>()) mesh->SetText(std::move(text));
}

}  // namespace talvyn::gauges
