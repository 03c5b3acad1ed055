#pragma once
// A car's decal set: one decal mesh per place (top, sides, front, back, and the roof seen from the seat),
// all showing the chosen decal ("off" for none, "custom" for the player's own picture) with the position,
// scale, two colours and picture stored for that car, place and decal. `DecalsDB` seeds those stored values
// with the template's defaults, never overwriting what is stored. The game itself only wakes them; the other
// operations are the editing interface a screen or a button can bind to.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
class MeshRenderer;
class SettingsStore;
class Texture;
}  // namespace platform

namespace talvyn {

class CarDecals : public platform::Component {
 public:
  static constexpr std::string_view kOff = "off";
  static constexpr std::string_view kCustom = "custom";
  static constexpr int kGalleryPictureSide = 80;  // px, the picture a "custom" decal gets

  void Awake() override;

  void SetDecal(const std::string& decal);
  void SetDecalParamsFromDB(const std::string& decal);
  void SetFloat(platform::Material& material, std::string_view place, std::string_view property);
  void SetColor(platform::Material& material, std::string_view place, std::string_view property,
                const platform::Color& fallback);
  void SetRendererTexture(platform::MeshRenderer& renderer, std::string_view place, std::string_view property);
  void SetTexture(platform::Material& material, std::string_view place, std::string_view property);

  // --- Editing ---
  float GetFloatProperty(std::string_view place, std::string_view property) const;
  void SaveFloatProperty(std::string_view place, std::string_view property, float value);
  void ChangeFloatProperty(std::string_view place, std::string_view property, float delta);
  void SaveColorProperty(std::string_view place, std::string_view property, const platform::Color& colour);
  platform::Color GetColor1(std::string_view place) const;
  platform::Color GetColor2(std::string_view place) const;
  platform::Color GetColor1A1(std::string_view place) const;
  platform::Color GetColor2A1(std::string_view place) const;
  void SaveCustomDecalPath(std::string_view place, std::string_view path);
  // An empty picture `size` px a side for the picture at `path`; the file itself is not read.
  std::shared_ptr<platform::Texture> LoadImageFromGalery(std::string_view path, int size = kGalleryPictureSide);

  std::string CarName;
  platform::Handle<platform::MeshRenderer> decal_top, decal_sides, decal_front, decal_back, decal_top_inside;
  std::string decalName = std::string(kOff);
  bool showed_decal_top_export = false;  // kept for the editing screens; nothing reads it

 private:
  // The start of this car's stored keys for `place` and the current decal.
  std::string Stem(std::string_view place) const;
  platform::MeshRenderer* RendererAt(std::string_view place) const;
  platform::SettingsStore& Store() const;
};

// The defaults of one decal at one place of one car, as the template sets them. `full_caption` is the car's
// name, the place and the decal's name joined by "_", the stem of the keys a CarDecals reads.
struct DecalDescription {
  std::string full_caption;
  float Xpos = 0, Ypos = 0;
  float Xscale = 1, Yscale = 1;
  platform::Color clrHighlight1{1, 1, 1, 1}, clrHighlight2{0, 0, 0, 1};
  std::string texture;

  // Stores each record that is not stored yet.
  void CheckDefaultData(platform::SettingsStore& store) const;
  void UpdateRecordString(platform::SettingsStore& store, std::string_view record, std::string_view value) const;
  void UpdateRecordFloat(platform::SettingsStore& store, std::string_view record, float value) const;
  void UpdateRecordColor(platform::SettingsStore& store, std::string_view record, const platform::Color& value) const;
};

class DecalsDB : public platform::Component {
 public:
  static constexpr int kExecutionOrder = -60;  // seeds the stored defaults before the decal sets read them

  void Awake() override;

  std::vector<DecalDescription> decals;
};

}  // namespace talvyn
