#pragma once
// Named values for shaders: floats, colours, vectors, matrices and textures, keyed by property id. Materials
// hold one, and the world holds one of global values that every material sees unless it sets its own.
#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/property_id.h"

namespace platform {

class Texture;

using PropertyValue = std::variant<float, Color, glm::vec4, glm::mat4, std::shared_ptr<Texture>>;

class PropertyBlock {
 public:
  // NOLINTNEXTLINE(bugprone-exception-escape): no value kind throws when it is copied or moved
  struct Entry {
    int id;
    PropertyValue value;
  };

  void Set(int id, PropertyValue value);
  const PropertyValue* Find(int id) const;
  bool Has(int id) const { return Find(id) != nullptr; }
  void Remove(int id);
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

  // Typed reads with a fallback for a missing or differently typed value.
  float GetFloat(int id, float fallback = 0) const;
  Color GetColor(int id, Color fallback = {}) const;
  glm::vec4 GetVector(int id, glm::vec4 fallback = glm::vec4(0)) const;
  std::shared_ptr<Texture> GetTexture(int id) const;

 private:
  std::vector<Entry> entries_;  // few per material: a flat list beats a map
};

}  // namespace platform
