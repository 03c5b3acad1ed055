#pragma once
// A shader plus named values. Renderers share a material; one that asks for its own gets a copy (see
// MeshRenderer::material()). Values missing here fall back to the world's global values, then to the
// shader's declared defaults.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/property_block.h"
#include "platform/render/shader.h"

namespace platform {

class Material {
 public:
  // A null shader (one that failed to load) stands as Shader::Missing(): the material is not drawn.
  explicit Material(std::shared_ptr<Shader> shader);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader);

  void SetFloat(int id, float value) { values_.Set(id, value); }
  void SetColor(int id, Color value) { values_.Set(id, value); }
  void SetVector(int id, glm::vec4 value) { values_.Set(id, value); }
  void SetMatrix(int id, const glm::mat4& value) { values_.Set(id, value); }
  void SetTexture(int id, std::shared_ptr<Texture> texture) { values_.Set(id, std::move(texture)); }
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
  void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
  void SetVector(std::string_view name, glm::vec4 value) { SetVector(PropertyToId(name), value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // Set here or declared by the shader.
  bool HasProperty(std::string_view name) const;

  // A texture's tiling and offset live in "<name>_ST" as (scale x, scale y, offset x, offset y).
  void SetTextureScale(std::string_view name, glm::vec2 scale);
  void SetTextureOffset(std::string_view name, glm::vec2 offset);
  glm::vec2 GetTextureScale(std::string_view name) const;
  glm::vec2 GetTextureOffset(std::string_view name) const;

  // The main colour and picture: "_Color" and "_MainTex". The colour is set every frame by many components:
  // its id is looked up once.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) {
    static const int main_color = PropertyToId("_Color");
    SetColor(main_color, value);
  }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return keywords_; }
  // The enabled keywords that the shader has a variant for, in the shader's order: names a compiled variant.
  std::vector<std::string> activeKeywords() const;

  // The shader's queue unless one was set; -1 goes back to the shader's.
  int renderQueue() const { return render_queue_ >= 0 ? render_queue_ : shader_->state().queue; }
  void SetRenderQueue(int queue) { render_queue_ = queue; }

  std::optional<std::string> GetTag(std::string_view name) const;
  void SetOverrideTag(std::string name, std::string value);

  const PropertyBlock& values() const { return values_; }

 private:
  const PropertyValue* Lookup(std::string_view name) const;

  std::string name_;
  std::shared_ptr<Shader> shader_;
  PropertyBlock values_;
  std::vector<std::string> keywords_;
  std::vector<std::pair<std::string, std::string>> tags_;
  int render_queue_ = -1;
};

}  // namespace platform
