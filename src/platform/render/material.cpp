/*
 * Layers a material's own values and tags over those of its shader. Reads by name try the own
 * values first, then the shader's defaults; texture scale and offset are read from the own values
 * alone. Setters change this material and leave the shader as it is.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace platform {
namespace {

// Scale and offset share one vector under this name, scale in x and y, offset in z and w:
// "_MainTex" gives "_MainTex_ST".
int TilingId(std::string_view texture) { return PropertyToId(std::string(texture) + "_ST"); }

constexpr glm::vec4 kNoTiling{1, 1, 0, 0};

// A material always has a shader: without one it takes the stand-in that draws nothing.
std::shared_ptr<Shader> OrMissing(std::shared_ptr<Shader> shader) {
  if (shader) return shader;
  return Shader::Missing();
}

}  // namespace

// The name is read through shader_, after a null shader has been replaced.
Material::Material(std::shared_ptr<Shader> shader) : shader_(OrMissing(std::move(shader))) { name_ = shader_->name(); }

// Name, values, keywords and tags stay, so a keyword the former shader did not list can become
// active with the new one.
void Material::SetShader(std::shared_ptr<Shader> shader) { shader_ = OrMissing(std::move(shader)); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetTexture(PropertyToId(name), std::move(texture));
}

const PropertyValue* Material::Lookup(std::string_view name) const {
  int id = PropertyToId(name);
  if (const PropertyValue* own = values_.Find(id)) return own;
  return shader_->defaults().Find(id);
}

float Material::GetFloat(std::string_view name) const {
  const PropertyValue* value = Lookup(name);
  // A value of another type reads as 0, just like a missing one.
  const float* number = value ? std::get_if<float>(value) : nullptr;
  return number ? *number : 0.f;
}

Color Material::GetColor(std::string_view name) const {
  // The probe lets PropertyBlock's own getter interpret the value or supply its fallback when
  // nothing was found. Id 0 is merely a local key here.
  PropertyBlock probe;
  if (const PropertyValue* value = Lookup(name)) probe.Set(0, *value);
  return probe.GetColor(0);
}

glm::vec4 Material::GetVector(std::string_view name) const {
  PropertyBlock probe;
  if (const PropertyValue* value = Lookup(name)) probe.Set(0, *value);
  return probe.GetVector(0);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const PropertyValue* value = Lookup(name);
  const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
  return texture ? *texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Lookup(name) != nullptr; }

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  // The vector is read first so that the other half survives: scale (2, 2) set after offset (0.5,
  // 0) stores (2, 2, 0.5, 0).
  glm::vec4 tiling = values_.GetVector(TilingId(name), kNoTiling);
  values_.Set(TilingId(name), glm::vec4(scale, tiling.z, tiling.w));
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  glm::vec4 tiling = values_.GetVector(TilingId(name), kNoTiling);
  values_.Set(TilingId(name), glm::vec4(tiling.x, tiling.y, offset));
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  glm::vec4 tiling = values_.GetVector(TilingId(name), kNoTiling);
  return {tiling.x, tiling.y};
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  glm::vec4 tiling = values_.GetVector(TilingId(name), kNoTiling);
  return {tiling.z, tiling.w};
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list once.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& own) { return own == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Follows the shader's keyword order, so the order of enabling does not alter the result, and
// keywords the shader does not list are left out.
std::vector<std::string> Material::activeKeywords() const {
  std::vector<std::string> active;
  for (const std::string& keyword : shader_->keywords()) {
    if (IsKeywordEnabled(keyword)) active.push_back(keyword);
  }
  return active;
}

std::optional<std::string> Material::GetTag(std::string_view name) const {
  for (const auto& [key, value] : tags_) {
    if (key == name) return value;
  }
  return shader_->Tag(name);
}

// Replaces an existing entry in place, since GetTag returns the first match and would never reach
// a second one.
void Material::SetOverrideTag(std::string name, std::string value) {
  for (auto& [key, own] : tags_) {
    if (key == name) {
      own = std::move(value);
      return;
    }
  }
  tags_.emplace_back(std::move(name), std::move(value));
}

}  // namespace platform
