/*
 * Keeps property values in a flat list with at most one entry per id, which every operation
 * searches from the front. The typed getters go through Find() and fall back when the stored kind
 * does not suit.
 */
#include "platform/render/property_block.h"

#include <algorithm>

namespace platform {

// Replaces a value in place, whatever its old kind, so an entry keeps its position in entries().
void PropertyBlock::Set(int id, PropertyValue value) {
  for (Entry& entry : entries_) {
    if (entry.id == id) {
      entry.value = std::move(value);
      return;
    }
  }
  entries_.push_back({id, std::move(value)});
}

// The pointer leads into the list, so a Set() that adds an entry or a Remove() can leave it
// dangling.
const PropertyValue* PropertyBlock::Find(int id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id) return &entry.value;
  }
  return nullptr;
}

void PropertyBlock::Remove(int id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

float PropertyBlock::GetFloat(int id, float fallback) const {
  const PropertyValue* value = Find(id);
  const float* number = value ? std::get_if<float>(value) : nullptr;
  return number ? *number : fallback;
}

Color PropertyBlock::GetColor(int id, Color fallback) const {
  const PropertyValue* value = Find(id);
  if (!value) return fallback;
  if (const Color* color = std::get_if<Color>(value)) return *color;
  // Colours and vectors stand in for each other, component by component; a float does not convert.
  if (const glm::vec4* v = std::get_if<glm::vec4>(value)) return {v->x, v->y, v->z, v->w};
  return fallback;
}

glm::vec4 PropertyBlock::GetVector(int id, glm::vec4 fallback) const {
  const PropertyValue* value = Find(id);
  if (!value) return fallback;
  if (const glm::vec4* v = std::get_if<glm::vec4>(value)) return *v;
  if (const Color* c = std::get_if<Color>(value)) return {c->r, c->g, c->b, c->a};
  return fallback;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(int id) const {
  const PropertyValue* value = Find(id);
  const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
  // Null can also mean that a null texture was stored; Has() tells the two apart.
  return texture ? *texture : nullptr;
}

}  // namespace platform
