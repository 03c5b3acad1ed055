/*
 * Shows a car's chosen decal on its meshes and keeps the choice and its look in the settings
 * store. Waking passes the stored decal name to SetDecal, which switches the meshes, records the
 * name and lets SetDecalParamsFromDB copy the stored values into the materials. The property
 * editing methods write the store first and then refresh the material from it. Both sides build
 * their keys with Stem from the car, the place and the current decalName, so a change of decalName
 * redirects those reads and writes. DecalsDB fills in absent keys from the template.
 */
#include "garage/decals/car_decals.h"

#include <memory>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
constexpr float kUnstoredShown = 1;  // what a mesh shows for a position or scale never stored
constexpr std::string_view kAllPlaces = "_all";

// Material properties carry a leading underscore and stored records do not: the record XPos feeds
// the property _XPos.
std::string Property(std::string_view record) { return "_" + std::string(record); }

platform::Color Opaque(platform::Color colour) {
  colour.a = 1;
  return colour;
}

}  // namespace

platform::SettingsStore& CarDecals::Store() const { return world().settings(); }

// For car Uaz, place top and decal flame this gives Uaz_top_flame_, to which callers append a
// record such as XPos. decalName must be set before the call, or the key belongs to the previous
// decal.
std::string CarDecals::Stem(std::string_view place) const {
  return CarName + "_" + std::string(place) + "_" + decalName + "_";
}

// An unknown place gives null, so callers test the result before they touch a material.
platform::MeshRenderer* CarDecals::RendererAt(std::string_view place) const {
  if (place == "top") return decal_top.get();
  if (place == "front") return decal_front.get();
  if (place == "sides") return decal_sides.get();
  if (place == "back") return decal_back.get();
  return nullptr;
}

void CarDecals::Awake() { SetDecal(Store().GetString(CarName + "_decalname", kOff)); }

void CarDecals::SetDecal(const std::string& decal) {
  // Switching on is provisional here: SetRendererTexture later turns a mesh off again when its
  // place has no picture name. Handles that point to no mesh are skipped.
  for (const auto* renderer : {&decal_top, &decal_sides, &decal_front, &decal_back, &decal_top_inside}) {
    if (*renderer) (*renderer)->object().SetActive(decal != kOff);
  }
  Store().SetString(CarName + "_decalname", decal);
  decalName = decal;
  // For "off" the stored parameters stay untouched, so choosing the decal again brings its look
  // back.
  if (decal != kOff) SetDecalParamsFromDB(decal);
}

void CarDecals::SetDecalParamsFromDB(const std::string& decal) {
  decalName = decal;
  // The inside mesh reads the records of top, so the roof's decal has the same settings from the
  // seat as from outside.
  const std::pair<platform::Handle<platform::MeshRenderer>*, std::string_view> places[] = {{&decal_top, "top"},
                                                                                           {&decal_top_inside, "top"},
                                                                                           {&decal_sides, "sides"},
                                                                                           {&decal_front, "front"},
                                                                                           {&decal_back, "back"}};
  for (const auto& [handle, place] : places) {
    platform::MeshRenderer* renderer = handle->get();
    if (!renderer) continue;
    // The shared material is tested first because material() is dereferenced without a check. The
    // values then go into this mesh's own material rather than the shared one.
    if (renderer->sharedMaterial()) {
      platform::Material& material = *renderer->material();
      for (std::string_view record : {"XPos", "YPos", "XScale", "YScale"}) SetFloat(material, place, record);
      SetColor(material, place, "HighlightColor1", kWhite);
      SetColor(material, place, "HighlightColor2", kBlack);
    }
    // Without a picture name the mesh stays off, material or not.
    SetRendererTexture(*renderer, place, "texture");
  }
}

void CarDecals::SetFloat(platform::Material& material, std::string_view place, std::string_view property) {
  material.SetFloat(Property(property), Store().GetFloat(Stem(place) + std::string(property), kUnstoredShown));
}

void CarDecals::SetColor(platform::Material& material, std::string_view place, std::string_view property,
                         const platform::Color& fallback) {
  material.SetColor(Property(property), Store().GetColor(Stem(place) + std::string(property), fallback));
}

void CarDecals::SetRendererTexture(platform::MeshRenderer& renderer, std::string_view place,
                                   std::string_view property) {
  const std::string value = Store().GetString(Stem(place) + std::string(property), "");
  renderer.object().SetActive(!value.empty());
  if (!renderer.sharedMaterial()) return;
  platform::Material& material = *renderer.material();
  // For a custom decal the stored value is handed over as a picture path and is not looked up
  // among the Decals resources.
  if (decalName == kCustom) {
    material.SetTexture("_MainTex", LoadImageFromGalery(value));
    return;
  }
  // A picture name containing _all serves each place as it stands, while other names get the place
  // appended: stripes at sides becomes Decals/stripes_sides, but stripes_all stays
  // Decals/stripes_all.
  const std::string path =
      "Decals/" + (value.find(kAllPlaces) != std::string::npos ? value : value + "_" + std::string(place));
  platform::Resources& resources = world().resources();
  // A missing asset passes null, so the previous decal's picture does not linger on the material.
  material.SetTexture("_MainTex",
                      resources.HasAsset<platform::Texture>(path) ? resources.Load<platform::Texture>(path) : nullptr);
}

void CarDecals::SetTexture(platform::Material& material, std::string_view place, std::string_view property) {
  const std::string path =
      "Decals/" + Store().GetString(Stem(place) + std::string(property), "") + "_" + std::string(place);
  platform::Resources& resources = world().resources();
  material.SetTexture("_MainTex",
                      resources.HasAsset<platform::Texture>(path) ? resources.Load<platform::Texture>(path) : nullptr);
}

std::shared_ptr<platform::Texture> CarDecals::LoadImageFromGalery(std::string_view path, int size) {
  if (size <= 0) {
    platform::log::Warning("CD.LoadImageFromGalery.Couldn't load texture from {}", path);
    return nullptr;
  }
  auto picture = std::make_shared<platform::Texture>(size, size);
  // Zero alpha in each pixel makes the picture fully transparent.
  picture->Fill({0, 0, 0, 0});
  return picture;
}

float CarDecals::GetFloatProperty(std::string_view place, std::string_view property) const {
  return Store().GetFloat(Stem(place) + std::string(property), 0);
}

void CarDecals::SaveFloatProperty(std::string_view place, std::string_view property, float value) {
  // The store is written before the material because SetFloat takes the value from the store, not
  // from this parameter.
  Store().SetFloat(Stem(place) + std::string(property), value);
  Store().Save();
  if (platform::MeshRenderer* renderer = RendererAt(place); renderer && renderer->sharedMaterial())
    SetFloat(*renderer->material(), place, property);
}

void CarDecals::ChangeFloatProperty(std::string_view place, std::string_view property, float delta) {
  // The sum is not clamped: a stored 0.25 with a delta of -0.5 is saved as -0.25.
  SaveFloatProperty(place, property, GetFloatProperty(place, property) + delta);
}

void CarDecals::SaveColorProperty(std::string_view place, std::string_view property, const platform::Color& colour) {
  Store().SetColor(Stem(place) + std::string(property), colour);
  Store().Save();
  // SetColor reads back the colour stored just above; white is only the fallback that its
  // signature asks for.
  if (platform::MeshRenderer* renderer = RendererAt(place); renderer && renderer->sharedMaterial())
    SetColor(*renderer->material(), place, property, kWhite);
}

platform::Color CarDecals::GetColor1(std::string_view place) const {
  return Store().GetColor(Stem(place) + "HighlightColor1", kWhite);
}

platform::Color CarDecals::GetColor2(std::string_view place) const {
  return Store().GetColor(Stem(place) + "HighlightColor2", kWhite);
}

// Only the returned copy becomes opaque: a colour stored with alpha 0.3 comes back with alpha 1
// and keeps 0.3 in the store.
platform::Color CarDecals::GetColor1A1(std::string_view place) const { return Opaque(GetColor1(place)); }
platform::Color CarDecals::GetColor2A1(std::string_view place) const { return Opaque(GetColor2(place)); }

void CarDecals::SaveCustomDecalPath(std::string_view place, std::string_view path) {
  Store().SetString(CarName + "_" + std::string(place) + "_custom_texture", path);
}

void DecalDescription::UpdateRecordString(platform::SettingsStore& store, std::string_view record,
                                          std::string_view value) const {
  // The caption Uaz_top_flame with the record XPos gives Uaz_top_flame_XPos, the same key that
  // Stem and a property name form in CarDecals. A different separator or order here would leave
  // the default unread.
  const std::string key = full_caption + "_" + std::string(record);
  if (!store.HasKey(key)) store.SetString(key, value);
}

void DecalDescription::UpdateRecordFloat(platform::SettingsStore& store, std::string_view record, float value) const {
  const std::string key = full_caption + "_" + std::string(record);
  // The key's presence decides, not its value, so a stored 0 also keeps the default out.
  if (!store.HasKey(key)) store.SetFloat(key, value);
}

void DecalDescription::UpdateRecordColor(platform::SettingsStore& store, std::string_view record,
                                         const platform::Color& value) const {
  const std::string key = full_caption + "_" + std::string(record);
  if (!store.HasKey(key)) store.SetColor(key, value);
}

// The record names must match those that CarDecals asks for, letter for letter; the fields Xpos
// and Xscale are spelt differently from their records XPos and XScale.
void DecalDescription::CheckDefaultData(platform::SettingsStore& store) const {
  UpdateRecordString(store, "full_caption", full_caption);
  UpdateRecordFloat(store, "XPos", Xpos);
  UpdateRecordFloat(store, "YPos", Ypos);
  UpdateRecordFloat(store, "XScale", Xscale);
  UpdateRecordFloat(store, "YScale", Yscale);
  UpdateRecordColor(store, "HighlightColor1", clrHighlight1);
  UpdateRecordColor(store, "HighlightColor2", clrHighlight2);
  UpdateRecordString(store, "texture", texture);
}

void DecalsDB::Awake() {
  // Keys found on a later wake turn this into lookups without writes, so changing a template
  // default does not affect a player who already has the record.
  for (const DecalDescription& decal : decals) decal.CheckDefaultData(world().settings());
}

}  // namespace talvyn
