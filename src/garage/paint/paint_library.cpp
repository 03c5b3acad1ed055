/*
 * Gives a world's resources a builder for each car paint shader, material and reflection cubemap,
 * mostly from the constant tables below, and hands the results out. A material builder fetches its
 * shader through PaintShader and loads the live sky cubemap, so it relies on the other two groups
 * being registered in the same world. Both lookup functions register the library first, so callers
 * need no setup step. Shaders are handed out as loaded, while materials go out as copies that can
 * be recoloured on their own.
 */
#include "garage/paint/paint_library.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn {
namespace {

using platform::Color;

constexpr std::string_view kShaderFile = "car_paint.glsl";
constexpr float kGlossy = 90;  // the clear coat's highlight exponent

// The name serves twice: as the end of the resource path and as the name given to the built
// shader. All rows share one source file and differ by the define put in front of it; glass also
// gets extra state lines.
struct ShaderRow {
  std::string_view name;
  std::string_view define;  // the style's define, empty for plain metallic
};
// The first row has a second job: RegisterPaintLibrary looks for its path to tell whether a world
// already has the library. The builders keep references to the rows, which stay valid because the
// table has static lifetime.
constexpr std::array<ShaderRow, 6> kShaders = {{
    {"Car/Metallic", ""},
    {"Car/Candy", "CANDY"},
    {"Car/Colorshift", "COLORSHIFT"},
    {"Car/Neon", "NEON"},
    {"Car/Glass", "GLASS"},
    {"Korvanta/Racer", "RACER"},
}};
// Glass is drawn after the opaque world, blended, without hiding what lies behind it.
constexpr std::string_view kGlassState = "\n//! queue 3000\n//! blend alpha\n//! zwrite off\n";

// The shader must be a name from kShaders: PaintShader gives null for a name that is not
// registered, and the material would then be made from a null shader. Rows that stop after the six
// colours get the glossy exponent 90.
struct MaterialRow {
  std::string_view name;
  std::string_view shader;
  Color color, spec, reflection, highlight1, highlight2, highlight3;
  float shininess = kGlossy;
};
constexpr Color kWhite = platform::kWhite;
constexpr Color kMirror{0.55f, 0.55f, 0.55f, 1};
// Opaque black. Besides the highlights it fills the specular and reflection columns of the neon
// and racer rows and the base colour of the colour shift rows, so a change here alters more than
// the shift.
constexpr Color kNoShift{0, 0, 0, 1};
// A satin coat: a soft, dim sheen and little of the surroundings.
constexpr Color kSatinSpec{0.35f, 0.35f, 0.35f, 0.6f};
constexpr Color kSatinMirror{0.3f, 0.3f, 0.3f, 0.45f};
constexpr float kSatin = 6;

// The default materials of the part kinds, the base material of each shader (what a saved part reloads) and
// the styles the paint screen offers. On glass the reflection's alpha is the tint: light 0.15, dark 0.85.
constexpr std::array<MaterialRow, 31> kMaterials = {{
    {"Metallic", "Car/Metallic", {0.7f, 0.05f, 0.05f, 1}, kWhite, kMirror, kNoShift, kNoShift, kNoShift},
    {"Metallic1", "Car/Metallic", {0.75f, 0.75f, 0.77f, 1}, kWhite, kMirror, kNoShift, kNoShift, kNoShift},
    {"Metallic2",
     "Car/Metallic",
     {0.85f, 0.86f, 0.88f, 1},
     kWhite,
     {0.9f, 0.9f, 0.9f, 1},
     kNoShift,
     kNoShift,
     kNoShift,
     140},
    {"Metallic3", "Car/Metallic", {0.05f, 0.07f, 0.1f, 1}, kWhite, kMirror, kNoShift, kNoShift, kNoShift},
    {"Metallic4", "Car/Metallic", {0.72f, 0.74f, 0.76f, 1}, kWhite, kMirror, kNoShift, kNoShift, kNoShift},
    {"Metallic5", "Car/Metallic", {0.04f, 0.16f, 0.55f, 1}, kWhite, kMirror, kNoShift, kNoShift, kNoShift},
    {"Gold",
     "Car/Metallic",
     {0.83f, 0.64f, 0.22f, 1},
     {1, 0.9f, 0.6f, 1},
     {0.7f, 0.6f, 0.4f, 1},
     kNoShift,
     kNoShift,
     kNoShift,
     120},
    {"Silver", "Car/Metallic", {0.8f, 0.81f, 0.83f, 1}, kWhite, {0.8f, 0.8f, 0.8f, 1}, kNoShift, kNoShift, kNoShift},
    {"Candy", "Car/Candy", {0.85f, 0.05f, 0.2f, 1}, {1, 0.45f, 0.3f, 1}, kMirror, kNoShift, kNoShift, kNoShift},
    {"Candy1", "Car/Candy", {0.1f, 0.25f, 0.95f, 1}, {0.3f, 0.9f, 1, 1}, kMirror, kNoShift, kNoShift, kNoShift},
    {"Candy2", "Car/Candy", {0.2f, 0.85f, 0.1f, 1}, {1, 1, 0.3f, 1}, kMirror, kNoShift, kNoShift, kNoShift},
    {"Colorshift",
     "Car/Colorshift",
     kNoShift,
     kNoShift,
     kMirror,
     {0.1f, 0.25f, 0.95f, 1},
     {0.85f, 0.1f, 0.6f, 1},
     {0.1f, 0.85f, 0.55f, 1}},
    {"Shift1",
     "Car/Colorshift",
     kNoShift,
     kNoShift,
     kMirror,
     {0.9f, 0.4f, 0.05f, 1},
     {0.6f, 0.05f, 0.5f, 1},
     {0.1f, 0.3f, 0.9f, 1}},
    {"Matte1",
     "Car/Metallic",
     {0.07f, 0.07f, 0.075f, 1},
     kSatinSpec,
     kSatinMirror,
     kNoShift,
     kNoShift,
     kNoShift,
     kSatin},
    {"Matte2",
     "Car/Metallic",
     {0.24f, 0.29f, 0.17f, 1},
     kSatinSpec,
     kSatinMirror,
     kNoShift,
     kNoShift,
     kNoShift,
     kSatin},
    {"Duo1", "Car/Metallic", {0.9f, 0.9f, 0.92f, 1}, kWhite, {0.8f, 0.8f, 0.8f, 1}, kNoShift, kNoShift, kNoShift},
    {"Duo2", "Car/Metallic", {0.08f, 0.08f, 0.1f, 1}, kWhite, {0.95f, 0.95f, 0.95f, 1}, kNoShift, kNoShift, kNoShift},
    {"ShMat1",
     "Car/Colorshift",
     kNoShift,
     kSatinSpec,
     kSatinMirror,
     {0.5f, 0.1f, 0.7f, 1},
     {0.1f, 0.5f, 0.6f, 1},
     {0.7f, 0.6f, 0.1f, 1},
     kSatin},
    {"Neon", "Car/Neon", {0.1f, 0.8f, 1, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
    {"Neon1", "Car/Neon", {1, 0.1f, 0.7f, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
    {"Neon2", "Car/Neon", {0.3f, 1, 0.15f, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
    {"Neon3", "Car/Neon", {0.55f, 0.15f, 1, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
    {"Glass", "Car/Glass", {0.1f, 0.12f, 0.14f, 1}, kWhite, {0.8f, 0.8f, 0.8f, 0.15f}, kNoShift, kNoShift, kNoShift},
    {"Glass10", "Car/Glass", {0.08f, 0.09f, 0.1f, 1}, kWhite, {0.8f, 0.8f, 0.8f, 0.45f}, kNoShift, kNoShift, kNoShift},
    {"Tint1", "Car/Glass", {0.02f, 0.02f, 0.025f, 1}, kWhite, {0.7f, 0.7f, 0.7f, 0.85f}, kNoShift, kNoShift, kNoShift},
    {"Tint2", "Car/Glass", {0.03f, 0.06f, 0.14f, 1}, kWhite, {0.5f, 0.65f, 1, 0.7f}, kNoShift, kNoShift, kNoShift},
    {"GlassMatte",
     "Car/Glass",
     {0.75f, 0.77f, 0.8f, 1},
     kSatinSpec,
     {0.6f, 0.6f, 0.6f, 0.6f},
     kNoShift,
     kNoShift,
     kNoShift,
     kSatin},
    {"ClearLens", "Car/Glass", {0.6f, 0.62f, 0.65f, 1}, kWhite, {0.8f, 0.8f, 0.8f, 0}, kNoShift, kNoShift, kNoShift},
    {"Windows2",
     "Car/Metallic",
     {0.04f, 0.05f, 0.06f, 1},
     kWhite,
     {0.85f, 0.85f, 0.85f, 1},
     kNoShift,
     kNoShift,
     kNoShift},
    {"Racer", "Korvanta/Racer", {0.66f, 0.13f, 0.07f, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
    {"Racer1", "Korvanta/Racer", {0.1f, 0.2f, 0.7f, 1}, kNoShift, kNoShift, kNoShift, kNoShift, kNoShift},
}};

// What each place mirrors: sky, walls at the horizon and floor.
struct CubeRow {
  std::string_view name;
  Color top, horizon, floor;
};
constexpr std::array<CubeRow, 12> kCubes = {{
    {"garage", {0.95f, 0.95f, 0.9f, 1}, {0.45f, 0.47f, 0.5f, 1}, {0.2f, 0.2f, 0.22f, 1}},
    {"garage_low", {0.6f, 0.6f, 0.6f, 1}, {0.4f, 0.4f, 0.42f, 1}, {0.25f, 0.25f, 0.25f, 1}},
    {"garage_duo", {1, 0.85f, 0.6f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.15f, 0.1f, 0.2f, 1}},
    {"dynamometer", {0.9f, 0.92f, 1, 1}, {0.35f, 0.38f, 0.42f, 1}, {0.18f, 0.18f, 0.2f, 1}},
    {"dynamometer_low", {0.6f, 0.62f, 0.66f, 1}, {0.38f, 0.4f, 0.42f, 1}, {0.22f, 0.22f, 0.24f, 1}},
    {"sochi", {0.55f, 0.75f, 1, 1}, {0.95f, 0.9f, 0.8f, 1}, {0.3f, 0.35f, 0.3f, 1}},
    {"sochi_low", {0.6f, 0.7f, 0.85f, 1}, {0.7f, 0.7f, 0.65f, 1}, {0.3f, 0.32f, 0.3f, 1}},
    {"rs", {0.5f, 0.65f, 0.9f, 1}, {0.8f, 0.82f, 0.85f, 1}, {0.3f, 0.3f, 0.3f, 1}},
    {"smotra", {0.7f, 0.8f, 0.95f, 1}, {0.6f, 0.62f, 0.55f, 1}, {0.25f, 0.28f, 0.22f, 1}},
    {"kosa", {0.6f, 0.78f, 1, 1}, {0.9f, 0.85f, 0.7f, 1}, {0.55f, 0.5f, 0.4f, 1}},
    {"polygon", {0.55f, 0.7f, 0.95f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.3f, 0.3f, 0.3f, 1}},
    {"way1_low", {0.6f, 0.7f, 0.85f, 1}, {0.7f, 0.72f, 0.7f, 1}, {0.28f, 0.3f, 0.27f, 1}},
}};
constexpr int kCubeSize = 16;  // texels along a face's edge
// Clear everywhere: what mirrors it shows the sky of the hour instead.
constexpr std::string_view kLiveSkyCube = "Cubemaps/live_sky";

std::string ShaderPath(std::string_view name) { return "Shaders/" + std::string(name); }

// The file is read again for each shader that is built. One that cannot be opened gives an empty
// string and no error here.
std::string ReadShaderFile() {
  std::ifstream file(platform::ShaderDirectory() + "/" + std::string(kShaderFile));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::shared_ptr<platform::Shader> BuildShader(const ShaderRow& row) {
  std::string source = ReadShaderFile();
  // The define has to stand before the shared source, because the preprocessor applies it only to
  // the text that follows. For "Car/Candy" the source starts with "#define CANDY"; plain metallic
  // uses the file as it is.
  if (!row.define.empty()) source = "#define " + std::string(row.define) + "\n" + source;
  // kGlassState begins with a line break, so its first directive gets a line of its own even if
  // the file ends without one.
  if (row.define == "GLASS") source += kGlassState;
  std::string error;
  auto shader = platform::Shader::FromSource(std::string(row.name), std::move(source), &error);
  if (!shader) platform::log::Error("paint shader {}: {}", row.name, error);
  return shader;
}

// Paints a vertical gradient: a texel's colour depends only on how far its direction points up or
// down, so neighbouring faces agree where they meet.
std::shared_ptr<platform::Texture> BuildCube(const CubeRow& row) {
  platform::TextureOptions options;
  options.cube = true;
  auto cube = std::make_shared<platform::Texture>(kCubeSize, kCubeSize, options);
  for (int face = 0; face < platform::kCubeFaces; ++face) {
    for (int y = 0; y < kCubeSize; ++y) {
      for (int x = 0; x < kCubeSize; ++x) {
        const float s = (x + 0.5f) / kCubeSize, t = (y + 0.5f) / kCubeSize;
        const float up = glm::normalize(platform::CubeDirection(static_cast<platform::CubeFace>(face), s, t)).y;
        const Color& far = up >= 0 ? row.top : row.floor;
        // The root makes the colour leave the horizon fast and level off towards the pole. At up =
        // 0.25 the weight is 0.5, so the red of "garage" lies halfway between 0.45 and 0.95, at
        // 0.7; at up = 0 the result is the pure horizon colour, whichever far colour was picked.
        const Color color = platform::Lerp(row.horizon, far, std::sqrt(std::abs(up)));
        cube->SetPixel(static_cast<platform::CubeFace>(face), x, y, color);
      }
    }
  }
  return cube;
}

void RegisterShaders(platform::Resources& resources) {
  for (const ShaderRow& row : kShaders) {
    resources.AddAsset<platform::Shader>(ShaderPath(row.name), [&row] { return BuildShader(row); });
  }
}

// The builders keep a reference to the world as well as to the row, so they may run only while
// that world exists.
void RegisterMaterials(platform::World& world) {
  for (const MaterialRow& row : kMaterials) {
    world.resources().AddAsset<platform::Material>("Materials/Body/" + std::string(row.name), [&world, &row] {
      auto material = std::make_shared<platform::Material>(PaintShader(world, row.shader));
      material->SetName(std::string(row.name));
      const std::array<Color, 6> colors = {row.color,      row.spec,       row.reflection,
                                           row.highlight1, row.highlight2, row.highlight3};
      constexpr std::array<std::string_view, 6> kProperties = {
          "_Color", "_SpecColor", "_Reflection", "_HighlightColor", "_HighlightColor2", "_HighlightColor3"};
      // The two arrays are matched by position, so their order must change together. In the "Gold"
      // row the second colour, {1, 0.9, 0.6, 1}, becomes "_SpecColor".
      for (std::size_t i = 0; i < colors.size(); ++i) material->SetColor(kProperties[i], colors[i]);
      material->SetFloat("_Shininess", row.shininess);
      // Until a paint puts the place's own picture in, the coat mirrors the live sky (glass keeps this one).
      material->SetTexture("_Cube", world.resources().Load<platform::Texture>(std::string(kLiveSkyCube)));
      return material;
    });
  }
}

// A place's own picture, where the game's content has one, stays: these are the plain stand-ins.
std::shared_ptr<platform::Texture> BuildLiveSkyCube() {
  platform::TextureOptions options;
  options.cube = true;
  auto cube = std::make_shared<platform::Texture>(1, 1, options);
  for (int face = 0; face < platform::kCubeFaces; ++face) {
    cube->SetPixel(static_cast<platform::CubeFace>(face), 0, 0, platform::kClear);
  }
  return cube;
}

void RegisterCubes(platform::Resources& resources) {
  resources.AddAsset<platform::Texture>(std::string(kLiveSkyCube), BuildLiveSkyCube);
  for (const CubeRow& row : kCubes) {
    const std::string path = "Cubemaps/" + std::string(row.name);
    // Only the place pictures give way to what is already there; the live sky and the table's
    // shaders and materials are added without such a check.
    if (!resources.HasAsset<platform::Texture>(path)) {
      resources.AddAsset<platform::Texture>(path, [&row] { return BuildCube(row); });
    }
  }
}

}  // namespace

void RegisterPaintLibrary(platform::World& world) {
  platform::Resources& resources = world.resources();
  // One shader stands for the whole library: if the first row's path is there, nothing else is
  // looked at and nothing is added.
  if (resources.HasAsset<platform::Shader>(ShaderPath(kShaders[0].name))) return;
  // The shaders must come first. They set the mark that the check above looks for, so a material
  // builder that comes back here through PaintShader finds the library registered and does not
  // register it again.
  RegisterShaders(resources);
  RegisterMaterials(world);
  RegisterCubes(resources);
}

std::shared_ptr<platform::Shader> PaintShader(platform::World& world, std::string_view name) {
  RegisterPaintLibrary(world);
  const std::string path = ShaderPath(name);
  if (!world.resources().HasAsset<platform::Shader>(path)) return nullptr;
  return world.resources().Load<platform::Shader>(path);
}

// Gives null in three cases: an empty name, which would leave only the folder as the path, a path
// that is not registered, and a load that yields nothing.
std::shared_ptr<platform::Material> NewBodyMaterial(platform::World& world, std::string_view name) {
  RegisterPaintLibrary(world);
  const std::string path = "Materials/Body/" + std::string(name);
  if (name.empty() || !world.resources().HasAsset<platform::Material>(path)) return nullptr;
  auto example = world.resources().Load<platform::Material>(path);
  if (!example) return nullptr;
  // The loaded material stays the pattern for later calls, and colours set on the copy leave it
  // unchanged. The name is set again, so it is the requested one whatever the pattern is called.
  auto copy = std::make_shared<platform::Material>(*example);
  copy->SetName(std::string(name));
  return copy;
}

}  // namespace talvyn
