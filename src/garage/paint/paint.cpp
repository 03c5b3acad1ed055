/*
 * Gives one material slot of a car its own paint and keeps it in step with the player's settings
 * and the network records. Load takes the stored paint or a copy of what the mesh shows; another
 * player's copy gets neither and waits for FromSetup. Both settle material, style and colours
 * before PaintMesh puts the result on the mesh. Colours are read and written by `paintType`, so
 * the style must be right first.
 */
#include "garage/paint/paint.h"

#include <cctype>
#include <stdexcept>

#include "core/helpers/t4.h"
#include "garage/paint/paint_library.h"
#include "garage/paint/paint_links.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "vehicle/onfoot/racer_controller.h"
#include "world/reflection/reflection_materials.h"

namespace talvyn {
namespace {

constexpr std::string_view kBodyFolder = "Materials/Body/";
constexpr std::string_view kInstanceSuffix = " (Instance)";
constexpr float kAoShare = 0.2f;  // how much of the body colour the shadow under the car takes, and its opacity

// Accepts exactly eight hex digits: "FF8000FF" passes, while "#FF8000" and the "empty" that
// LoadColor uses for a missing key fail on length.
bool IsColorText(std::string_view text) {
  if (text.size() != 8) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

void Paint::Start() {
  FactoryMode = object().world().settings().GetBool("FactoryMode", false);
  // A record may have painted the part before Start; `loaded` then keeps the stored paint from
  // replacing it.
  if (!FactoryMode && !loaded) Load(false);
}

// Returns with `loaded` still false while the car's description or, online, its networked part is
// absent, so a later call can try again.
void Paint::Load(bool setNew) {
  CheckNetShadow();
  if (loaded || partType == PartType::ptNone) return;
  const auto* description = root->object().GetComponent<KorCarDescription>();
  if (!description) return;
  // Must be set before wasSaved, which looks under it: a car named "x" gives "x_rims" for its rims
  // and the key "x_rims_material".
  prefix = description->car_name + "_" + std::string(PartTypeToString(partType));
  if (online) {
    NetworkedPaintCar* car = networkedCar();
    if (!car) return;
    netshadow = !car->paintIsLocalPlayer();
  }
  if (netshadow) return;
  // With `setNew` and nothing stored, LoadStored's defaults apply: the material "Metallic" in the
  // style ctMetallic.
  const bool chosen = wasSaved() || setNew;
  if (chosen) {
    LoadStored();
  } else {
    LoadFromMesh();
    SetTypeFromMaterial();
  }
  // Raised before publishing: LookTravels and ToSetup call Load again when there is no material,
  // and this flag ends that call instead of letting it recurse.
  loaded = true;
  PaintMesh();
  if (online && LookTravels()) SetToNetPlayerSyncVar();
}

bool Paint::LookTravels() {
  if (!material) Load(false);
  return wasSaved() || (material && NewBodyMaterial(object().world(), material->name()));
}

void Paint::LoadStored() {
  const auto& store = object().world().plainSettings();
  const std::string name = store.GetString(prefix + "_material", "Metallic");
  material = NewBodyMaterial(object().world(), name);
  if (material) {
    material->SetName(name);
  } else {
    platform::log::Warning("<color=#9900aa>Cant find material: {}</color>", name);
    material = LoadDefaultMaterial();
  }
  // Style and shader come before the colours, because MaterialSetColor drops a property that the
  // current style lacks.
  paintType = PaintTypeFromString(store.GetString(prefix + "_type", "ctMetallic"));
  ApplyStyleShader();
  for (std::string_view property : kPaintColorProperties) {
    MaterialSetColor(property, LoadColor(property, material->GetColor(property)));
  }
  SetTextureFromMesh(*material);
}

void Paint::Save() {
  if (!loaded) Load(false);
  if (!material || prefix.empty()) return;
  auto& store = object().world().plainSettings();
  store.SetString(prefix + "_type", TypeToString());
  store.SetString(prefix + "_material", SavedMaterialName());
  for (std::string_view property : kPaintColorProperties) {
    store.SetString(prefix + std::string(property), T4::ColorToHex(platform::ToColor32(MaterialGetColor(property))));
  }
}

std::string Paint::SavedMaterialName() const {
  // The material's own name when it is one of the body materials, so that the next load draws exactly what is
  // seen now; otherwise the base material of the style's shader ("Car/Candy" gives "Candy").
  if (NewBodyMaterial(object().world(), material->name())) return material->name();
  const std::string_view shader = ShaderNameFromType();
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
  return std::string(shader.substr(shader.rfind('/') + 1));
}

PaintSetup Paint::ToSetup() {
  if (!material) Load(false);
  PaintSetup setup;
  setup.partType = static_cast<std::int32_t>(partType);
  setup.paintType = std::string(TypeToString());
  setup.material_name = material ? material->name() : std::string();
  // Matched by position with kPaintColorProperties and with the list in FromSetup, so all three
  // must keep one order; more than six properties would run past both arrays.
  std::int64_t* packed[] = {&setup.color,           &setup.specColor,       &setup.reflectionColor,
                            &setup.HighlightColor1, &setup.HighlightColor2, &setup.HighlightColor3};
  for (std::size_t i = 0; i < kPaintColorProperties.size(); ++i) {
    *packed[i] = T4::ColorToInt(MaterialGetColor(kPaintColorProperties[i]));
  }
  return setup;
}

// The record's part kind is not read; the component keeps its own. The style is set before the
// colours, as in LoadStored, and `loaded` stops a later Load from replacing this paint.
void Paint::FromSetup(const PaintSetup& setup) {
  material = NewBodyMaterial(object().world(), setup.material_name);
  if (!material) material = LoadDefaultMaterial();
  paintType = PaintTypeFromString(setup.paintType);
  ApplyStyleShader();
  const std::int64_t packed[] = {setup.color,           setup.specColor,       setup.reflectionColor,
                                 setup.HighlightColor1, setup.HighlightColor2, setup.HighlightColor3};
  for (std::size_t i = 0; i < kPaintColorProperties.size(); ++i) {
    MaterialSetColor(kPaintColorProperties[i], T4::IntToColor(packed[i]));
  }
  SetTextureFromMesh(*material);
  loaded = true;
  PaintMesh();
}

// An unknown name leaves the current paint as it was. The example keeps its shader and colours,
// and the style is derived from it; the mesh shows the old material until PaintMesh runs.
void Paint::LoadFromExample(std::string_view materialName) {
  auto example = NewBodyMaterial(object().world(), materialName);
  if (!example) {
    platform::log::Warning("<color=#9900aa>Cant find material: {}</color>", materialName);
    return;
  }
  material = std::move(example);
  SetTypeFromMaterial();
  UpdateCubemap();
  SetTextureFromMesh(*material);
}

void Paint::ApplyStyleShader() {
  // The material takes the style's own shader; the shader itself is shared and is never renamed.
  if (auto shader = PaintShader(object().world(), ShaderNameFromType())) material->SetShader(std::move(shader));
}

void Paint::LoadFromMesh() {
  auto current = MeshMaterial();
  if (!current) {
    material = LoadDefaultMaterial();
    return;
  }
  // A copy, so that recolouring this part leaves alone other meshes that share the material.
  material = std::make_shared<platform::Material>(*current);
  std::string name = current->name();
  // "Metallic4 (Instance)" becomes "Metallic4", the form in which LookTravels can ask for it by
  // name.
  if (name.ends_with(kInstanceSuffix)) name.resize(name.size() - kInstanceSuffix.size());
  material->SetName(std::move(name));
}

// The name decides first, then the shader: "Glass10" matches no name rule and comes out as
// ctMetallic, which the glass shader turns into ctGlass. A name with "matte" becomes ctGlassMatte.
void Paint::SetTypeFromMaterial() {
  paintType = PaintTypeFromMaterialName(material ? material->name() : "");
  // No name makes glass; a material drawn as glass stays glass, or its next load would draw it opaque.
  const bool glass =
      material && material->shader() && material->shader()->name() == talvyn::ShaderNameFromType(PaintType::ctGlass);
  if (glass) paintType = paintType == PaintType::ctMatte ? PaintType::ctGlassMatte : PaintType::ctGlass;
}

std::shared_ptr<platform::Material> Paint::LoadDefaultMaterial() {
  const std::string path = std::string(kBodyFolder) + std::string(DefaultMaterialName(partType, transparentWindows()));
  platform::log::Info("<color=#8800ff>*** LoadDefaultMaterial *** </color>");
  platform::log::Info("resourceName:{}", path);
  return NewBodyMaterial(object().world(), path.substr(kBodyFolder.size()));
}

void Paint::GiveBodyToMission(std::shared_ptr<platform::Material> mission_material) {
  // Changed before painting, so that PaintMesh leaves the car's shadow alone; Load and
  // SetToNetPlayerSyncVar also stop at this kind.
  partType = PartType::ptNone;
  material = std::move(mission_material);
  PaintMesh();
}

void Paint::PaintMesh() {
  if (object().CompareTag("Carbon") || !material) return;
  if (platform::MeshRenderer* mesh = renderer()) {
    auto materials = mesh->sharedMaterials();
    const auto slot = static_cast<std::size_t>(material_number);
    // A short list grows to reach the slot: slot 2 on a one-material mesh gives three entries, the
    // middle one empty.
    if (materials.size() <= slot) materials.resize(slot + 1);
    materials[slot] = material;
    mesh->SetSharedMaterials(std::move(materials));
    // What the new coat mirrors follows the hour's light, as the car's other shiny surfaces do; the duo coat
    // mirrors a fixed picture of its own.
    auto* reflections = transform().root().object().GetComponent<ReflectionMaterials>();
    if (reflections && paintType != PaintType::ctDuo) reflections->Follow(material);
  }
  UpdateCubemap();
  if (partType == PartType::ptBody) UpdateAO();
}

// A body of (1, 0.5, 0) gives a shadow of (0.2, 0.1, 0) at opacity 0.2. The shift styles lack
// "_Color", so their body reads as black and the shadow is black too.
void Paint::UpdateAO() {
  platform::Transform* ao = root ? root->Find("car_ao") : nullptr;
  auto* mesh = ao ? ao->object().GetComponent<platform::MeshRenderer>() : nullptr;
  if (!mesh || mesh->sharedMaterials().empty()) return;
  const platform::Color body = MaterialGetColor("_Color");
  mesh->material()->SetColor("_Color", {body.r * kAoShare, body.g * kAoShare, body.b * kAoShare, kAoShare});
}

// Picks the mirrored picture by style and scene; in the garage the backdrop's name stands in for
// the scene. A matte car in "sochi" gets "Cubemaps/sochi_low", but in a scene outside the three
// named below "Cubemaps/way1_low". Glass, neon and the suit keep the "_Cube" they came with.
void Paint::UpdateCubemap() {
  if (!material) return;
  platform::World& world = object().world();
  std::string scene = world.sceneName();
  if (scene == "garage") {
    if (platform::Object* garage = world.Find("garage")) {
      for (const auto& component : garage->components()) {
        if (auto* backdrop = dynamic_cast<PaintBackdrop*>(component.get())) scene = backdrop->paintBackgroundName();
      }
    }
  }
  const bool own_low = scene == "garage" || scene == "dynamometer" || scene == "sochi";
  std::string cube;
  switch (paintType) {
    case PaintType::ctMetallic:
    case PaintType::ctCandy:
    case PaintType::ctColorShift:
      cube = "Cubemaps/" + scene;
      break;
    case PaintType::ctMatte:
    case PaintType::ctShiftMatte:
      cube = own_low ? "Cubemaps/" + scene + "_low" : "Cubemaps/way1_low";
      break;
    case PaintType::ctDuo:
      cube = "Cubemaps/garage_duo";
      break;
    default:
      return;
  }
  RegisterPaintLibrary(world);
  const bool found = world.resources().HasAsset<platform::Texture>(cube);
  // A missing picture clears the slot, so no reflection from an earlier style or scene stays
  // behind.
  material->SetTexture("_Cube", found ? world.resources().Load<platform::Texture>(cube) : nullptr);
}

// Carries the decal over from the material now on the mesh, so it must run before PaintMesh
// replaces that one; afterwards both are the same object and nothing is copied. The property test
// looks at the member `material`, so `to` has to be that material.
void Paint::SetTextureFromMesh(platform::Material& to) {
  if (!MaterialHasProperty("_Decal")) return;
  auto current = MeshMaterial();
  if (!current || current.get() == &to) return;
  if (auto decal = current->GetTexture("_Decal")) to.SetTexture("_Decal", std::move(decal));
}

// Sets `root`, on which networkedCar, transparentWindows and UpdateAO depend. The driver's switch
// to his car comes before the network lookup, which would otherwise ask the wrong object. Offline,
// `netshadow` keeps its value.
void Paint::CheckNetShadow() {
  online = T4::IsOnline();
  root = &transform().root();
  // The driver on foot is an object of his own; his suit is the paint of the car he drives, under its keys and
  // in its record.
  if (partType == PartType::ptRacer) {
    const auto* driver = root->object().GetComponent<RacerController>();
    if (driver && driver->car) root = driver->car.get();
  }
  if (online) {
    if (NetworkedPaintCar* car = networkedCar()) netshadow = car->paintNetshadow();
  }
}

void Paint::SetToNetPlayerSyncVar() {
  NetworkedPaintCar* car = networkedCar();
  if (!car || partType == PartType::ptNone) return;
  const std::string_view field = SyncedPaintString(partType, transparentWindows());
  if (field.empty()) return;
  car->SetPaintSyncedString(field, ToSetup().ToJson());
}

// The styles differ in the property that carries their main colour; the shift styles lack "_Color"
// and would give black.
platform::Color Paint::GetActiveColor() {
  if (!material) material = MeshMaterial();
  switch (paintType) {
    case PaintType::ctCandy:
      return MaterialGetColor("_SpecColor");
    case PaintType::ctColorShift:
    case PaintType::ctShiftMatte:
      return MaterialGetColor("_HighlightColor");
    default:
      return MaterialGetColor("_Color");
  }
}

platform::Color Paint::MaterialGetColor(std::string_view property) const {
  if (!MaterialHasProperty(property)) return platform::kBlack;
  return material->GetColor(property);
}

void Paint::MaterialSetColor(std::string_view property, const platform::Color& color) {
  if (MaterialHasProperty(property)) material->SetColor(property, color);
}

// Goes by `paintType`, not by the shader's real properties. It is false without a material, which
// lets MaterialGetColor and MaterialSetColor run without one.
bool Paint::MaterialHasProperty(std::string_view property) const {
  return material && PaintTypeHasProperty(paintType, property);
}

bool Paint::wasSaved() const { return object().world().plainSettings().HasKey(prefix + "_material"); }

platform::Color Paint::LoadColor(std::string_view property, const platform::Color& fallback) const {
  const std::string text = object().world().plainSettings().GetString(prefix + std::string(property), "empty");
  // Only what Save writes is a colour; anything else keeps the material's own.
  if (!IsColorText(text)) return fallback;
  try {
    return T4::HexToColor(text);
  } catch (const std::invalid_argument&) {
    return fallback;
  }
}

platform::MeshRenderer* Paint::renderer() const { return object().GetComponent<platform::MeshRenderer>(); }

// Null without a renderer or when the slot lies past the list; LoadFromMesh then takes the default
// material.
std::shared_ptr<platform::Material> Paint::MeshMaterial() const {
  platform::MeshRenderer* mesh = renderer();
  if (!mesh) return nullptr;
  const auto& materials = mesh->sharedMaterials();
  const auto slot = static_cast<std::size_t>(material_number);
  return slot < materials.size() ? materials[slot] : nullptr;
}

NetworkedPaintCar* Paint::networkedCar() const {
  return root ? root->object().GetComponent<NetworkedPaintCar>() : nullptr;
}

// Without a root or a description the windows count as opaque, which also leaves them unpublished.
bool Paint::transparentWindows() const {
  const auto* description = root ? root->object().GetComponent<KorCarDescription>() : nullptr;
  return description && description->transparent_windows;
}

}  // namespace talvyn
