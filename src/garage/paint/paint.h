#pragma once
// The paint of one paintable mesh of a car (body, rims, windows, chrome, the two tints, neon) or of the
// driver's suit: its own material instance, its part kind and style, the player's stored paint for that car
// and part kind, and the record other players' copies are painted from.

#include <memory>
#include <string>
#include <string_view>

#include "garage/paint/paint_kinds.h"
#include "garage/paint/paint_setup.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "world/missions/mission_body_paint.h"

namespace platform {
class Material;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace talvyn {

class NetworkedPaintCar;

class Paint : public platform::Component, public MissionBodyPaint {
 public:
  using PartType = PaintPartType;

  int material_number = 0;  // the mesh's material slot this paint owns
  std::shared_ptr<platform::Material> material;
  PaintType paintType = PaintType::ctMetallic;
  PartType partType = PartType::ptBody;
  std::string prefix;  // car name + "_" + part name: the stored keys' start
  bool loaded = false;
  bool online = false;
  bool netshadow = false;    // another player's copy: painted from records only
  bool FactoryMode = false;  // factory missions keep the template's paint
  platform::Transform* root = nullptr;

  void Start() override;

  // A factory mission's own body material: the part becomes ptNone, which no paint touches.
  bool PaintsBody() const override { return partType == PartType::ptBody; }
  void GiveBodyToMission(std::shared_ptr<platform::Material> mission_material) override;

  // Applies the stored paint once; with setNew also when nothing is stored.
  void Load(bool setNew);
  void Save();
  PaintSetup ToSetup();
  // Whether a record can carry the part's look to other games: a stored paint, or a model whose own look is one
  // of the paint materials. Any other look is on every copy already, and a record could not carry it (it names a
  // material the others cannot make), so the part publishes nothing.
  bool LookTravels();
  // Always applies, never stores.
  void FromSetup(const PaintSetup& setup);
  // A style example of the paint screen, with its own colours.
  void LoadFromExample(std::string_view materialName);
  void PaintMesh();
  void UpdateCubemap();
  void CheckNetShadow();

  // The colour that stands for the part (spray smoke).
  platform::Color GetActiveColor();
  // Opaque black for a property the style lacks; writing one does nothing.
  platform::Color MaterialGetColor(std::string_view property) const;
  void MaterialSetColor(std::string_view property, const platform::Color& color);
  bool MaterialHasProperty(std::string_view property) const;

  std::string_view TypeToString() const { return PaintTypeToString(paintType); }
  std::string_view ShaderNameFromType() const { return talvyn::ShaderNameFromType(paintType); }
  bool wasSaved() const;
  // The stored colour of the property, or `fallback` when none is stored or its text is no colour.
  platform::Color LoadColor(std::string_view property, const platform::Color& fallback) const;

 private:
  void LoadStored();
  void LoadFromMesh();
  void SetTypeFromMaterial();
  std::shared_ptr<platform::Material> LoadDefaultMaterial();
  void SetTextureFromMesh(platform::Material& to);
  void SetToNetPlayerSyncVar();
  void UpdateAO();
  void ApplyStyleShader();
  std::string SavedMaterialName() const;

  platform::MeshRenderer* renderer() const;
  std::shared_ptr<platform::Material> MeshMaterial() const;
  NetworkedPaintCar* networkedCar() const;
  bool transparentWindows() const;
};

}  // namespace talvyn
