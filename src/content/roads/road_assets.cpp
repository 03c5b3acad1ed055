#include "content/roads/road_assets.h"

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/ground_textures.h"
#include "content/roads/forest.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Material;

constexpr float kGlowByDay = 0.12f;  // share of its own colour that lamp glass shows in daylight
constexpr int kLandQueueDelay = 10;  // the land's place in the drawing order after the other opaque things

std::shared_ptr<Material> Lit(Color colour, bool vertex_colours) {
  auto material = std::make_shared<Material>(platform::Shader::FromFile("lit"));
  material->SetColor(colour);
  if (vertex_colours) material->EnableKeyword("VERTEX_COLOR");
  return material;
}

std::shared_ptr<Material> Textured(Color colour, const kit::Picture& picture, bool vertex_colours) {
  auto material = Lit(colour, vertex_colours);
  material->SetMainTexture(kit::ToTexture(picture));
  return material;
}

}  // namespace

void RegisterRoadAssets(platform::Resources& resources) {
  resources.AddAsset<Material>(kAsphaltMaterial, [] {
    auto m = Textured({0.92f, 0.92f, 0.95f, 1}, kit::Asphalt({.size = 256, .seed = 11}), false);
    m->SetColor("_SpecColor", {0.12f, 0.12f, 0.12f, 1});
    return m;
  });
  resources.AddAsset<Material>(kVergeMaterial, [] {
    return Textured({0.78f, 0.76f, 0.7f, 1}, kit::Dirt({.size = 256, .seed = 12}), false);
  });
  resources.AddAsset<Material>(kGrassMaterial, [] {
    auto m = Textured({1, 1, 1, 1}, kit::Grass({.size = 256, .seed = 13}), true);
    // The land goes after the opaque things that stand on it: the road, trees and cars hide much of it, and
    // a hidden pixel costs little once something nearer is drawn.
    m->SetRenderQueue(platform::render_queue::kGeometry + kLandQueueDelay);
    return m;
  });
  resources.AddAsset<Material>(kPaintMaterial, [] { return Lit({0.95f, 0.95f, 0.92f, 1}, false); });
  resources.AddAsset<Material>(kPropsMaterial, [] { return Lit({1, 1, 1, 1}, true); });
  // Lamp glass, lit windows and signs: a faint glow by day, full at night, when the sky lists it.
  resources.AddAsset<Material>(kGlowMaterial, [] {
    auto m = std::make_shared<Material>(platform::Shader::FromFile("lamp"));
    m->EnableKeyword("VERTEX_COLOR");
    m->SetFloat("_Intensity", kGlowByDay);
    m->SetFloat("_EmissionLM", 0);
    return m;
  });
  resources.AddAsset<Material>(kWaterMaterial, [] {
    auto m = Lit({0.16f, 0.3f, 0.38f, 1}, false);
    m->SetColor("_SpecColor", {0.8f, 0.8f, 0.75f, 1});
    m->SetFloat("_Shininess", 90);
    return m;
  });
  resources.AddAsset<Material>(kTreeMaterial, [] { return Lit({1, 1, 1, 1}, true); });
  resources.AddAsset<platform::Mesh>(kFirMesh, [] { return kit::ToMesh(FirMesh(), "fir"); });
  resources.AddAsset<platform::Mesh>(kLeafyTreeMesh, [] { return kit::ToMesh(LeafyTreeMesh(), "leafy_tree"); });
  resources.AddAsset<platform::Mesh>(kFarFirMesh, [] { return kit::ToMesh(FirMesh(true), "far_fir"); });
  resources.AddAsset<platform::Mesh>(kFarLeafyTreeMesh,
                                     [] { return kit::ToMesh(LeafyTreeMesh(true), "far_leafy_tree"); });
}

void MakeRoadAssetsAhead(platform::Resources& resources) {
  for (const char* path :
       {kAsphaltMaterial, kVergeMaterial, kGrassMaterial, kFirMesh, kLeafyTreeMesh, kFarFirMesh, kFarLeafyTreeMesh}) {
    resources.MakeAhead(path);
  }
}

std::shared_ptr<platform::Material> RoadMaterial(platform::World& world, const char* path) {
  return world.resources().Load<Material>(path);
}

std::shared_ptr<platform::Mesh> RoadMesh(platform::World& world, const char* path) {
  return world.resources().Load<platform::Mesh>(path);
}

}  // namespace talvyn::content
