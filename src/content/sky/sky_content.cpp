#include "content/sky/sky_content.h"

#include "content/kit/mesh/upload.h"
#include "content/sky/sky_dome.h"
#include "content/sky/sky_painting.h"
#include "content/sky/sky_reflection_colours.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "world/sky/sky.h"

namespace talvyn::content {

namespace {

using Looks = std::vector<SkyLook>;

constexpr const char* kDomeMesh = "Meshes/Sky/dome";
constexpr const char* kHorizonMesh = "Meshes/Sky/horizon";

// The weight of the night or day preset over the day (fraction of 24 h): full at night and from mid-morning
// to early evening, none while dawn and dusk show; the switching hours fall where their slot is hidden.
platform::KeyedCurve DayNightWeight() {
  return platform::KeyedCurve({{0, 1, 0, 0},
                               {0.12f, 1, 0, 0},
                               {0.17f, 0, 0, 0},
                               {0.25f, 0, 0, 0},
                               {0.36f, 1, 0, 0},
                               {0.76f, 1, 0, 0},
                               {0.83f, 0, 0, 0},
                               {0.89f, 0, 0, 0},
                               {0.96f, 1, 0, 0},
                               {1, 1, 0, 0}});
}

void RegisterPictures(platform::Resources& resources, const Looks& looks) {
  for (const SkyLook& look : looks) {
    resources.AddAsset<platform::Texture>("Textures/Sky/" + look.name, [look] {
      // Seen from inside, the dome is always magnified: smaller levels would never be read.
      return kit::ToTexture(PaintDome(look), {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
    });
    resources.AddAsset<platform::Texture>("Cubemaps/Sky/" + look.name, [look] { return PaintCubemap(look, false); });
    resources.AddAsset<platform::Texture>("Cubemaps/Sky/matte/" + look.name,
                                          [look] { return PaintCubemap(look, true); });
  }
  resources.AddAsset<platform::Mesh>(kDomeMesh, [] { return kit::ToMesh(DomeMesh(), "sky_dome"); });
  resources.AddAsset<platform::Mesh>(kHorizonMesh, [] { return kit::ToMesh(HorizonMesh(), "sky_horizon"); });
}

std::shared_ptr<platform::Material> MaterialOf(const char* shader) {
  return std::make_shared<platform::Material>(platform::Shader::FromFile(shader));
}

platform::Object& AddBackdrop(platform::Object& root, const char* name, const char* mesh,
                              std::shared_ptr<platform::Material> material) {
  platform::Object& part = root.world().CreateObject(name, &root.transform());
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = root.world().resources().Load<platform::Mesh>(mesh);
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  return part;
}

void BuildSky(platform::Object& root, const Looks& looks,
              const std::shared_ptr<const std::map<std::string, SkyReflectionColours::Colours>>& colours) {
  Sky& sky = root.AddComponent<Sky>();
  sky.DayLength = kSkyDayLength;
  sky.crvA1 = DayNightWeight();
  for (const SkyLook& look : looks) sky.List(look.list).push_back(SampleOf(look));
  sky.up = MaterialOf("sky_dome");
  sky.down = MaterialOf("sky_horizon");
  sky.Fogginess = 0.4f;

  platform::Object& sun = root.world().CreateObject("Sunlight", &root.transform());
  auto& light = sun.AddComponent<platform::Light>();
  light.shadows = platform::LightShadows::kSoft;
  sky.light = &sun.transform();
  sky.l = &light;
  platform::Object& dome = AddBackdrop(root, "sky_sphere", kDomeMesh, sky.up);
  // The bowl hangs under the dome, so that a background that brings its own sky hides both.
  AddBackdrop(dome, "sky_horizon", kHorizonMesh, sky.down);
  root.AddComponent<SkyReflectionColours>().colours = colours;
}

}  // namespace

void RegisterSky(platform::World& world) {
  // A broken table is already logged; the sky then stands with empty lists, which it reports.
  auto looks = std::make_shared<const Looks>(ReadSkyLooks().value_or(Looks{}));
  RegisterPictures(world.resources(), *looks);
  auto colours = std::make_shared<std::map<std::string, SkyReflectionColours::Colours>>();
  for (const SkyLook& look : *looks) (*colours)[look.name] = {look.zenith, look.horizon};
  world.resources().AddTemplate(
      kSkyTemplate, [looks, colours = std::shared_ptr<const std::map<std::string, SkyReflectionColours::Colours>>(
                                colours)](platform::Object& root) { BuildSky(root, *looks, colours); });
}

}  // namespace talvyn::content
