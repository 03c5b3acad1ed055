/*
 * Registers a template for each plant look, along with the two scenes that show them. The first
 * copy of a plant makes its meshes, pictures and materials through MakeParts, and later copies
 * only assemble objects around the same parts. Trees get a trunk, leaves and a flat far card under
 * a LodGroup that swaps near for far, while the other plants get a single card that faces the
 * camera.
 */
#include "content/plants/plants_content.h"

#include <memory>
#include <string>

#include "content/kit/mesh/upload.h"
#include "content/plants/plant_looks.h"
#include "content/plants/plant_meshes.h"
#include "content/plants/plant_pictures.h"
#include "content/plants/plant_scenes.h"
#include "platform/log/log.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "world/plants/camera_facing.h"
#include "world/plants/tree.h"

namespace talvyn::content {

namespace {

using platform::Color;

// Screen shares of a tree's height at which it changes to its far card, and below which it is not drawn.
constexpr float kNearDetailShare = 0.2f;
// With a vertical field of view of 60 degrees, a tree 10 m tall fills a fifth of the screen's
// height at about 43 m and 0.004 of it at about 2.2 km.
constexpr float kFarDetailShare = 0.004f;
// Ground distances at which camera-facing plants hide, m (their layers may cull them sooner).
constexpr float kGrassShowDistance = 160;
constexpr float kUnderPlantShowDistance = 260;
// Per-tree tints of the leaves, so that neighbours of one kind differ.
const std::vector<Color> kLeafTints{
    {1, 1, 1, 1}, {0.9f, 0.97f, 0.86f, 1}, {1, 0.95f, 0.82f, 1}, {0.86f, 0.92f, 0.9f, 1}};

// What the copies of one plant share. Small plants fill only card and foliage. Conifers fill crown
// and leave trunk and card empty, broadleaves the other way round, and BuildTree tells the two
// apart by whether crown is set.
struct Parts {
  std::shared_ptr<platform::Mesh> trunk, crown, card, far;  // a conifer's crown mesh carries its trunk
  std::shared_ptr<platform::Material> bark, foliage, farLook;
};

// Files the shader under one path in the world's resources, so that the cut-out materials share
// it. The check keeps later calls from adding the asset again; a failed load is logged and yields
// no shader.
std::shared_ptr<platform::Shader> CutoutShader(platform::World& world) {
  constexpr const char* kPath = "Plants/Shaders/cutout";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Shader>(kPath)) {
    resources.AddAsset<platform::Shader>(kPath, [] {
      std::string error;
      auto shader = platform::Shader::FromFile("cutout", &error);
      if (!shader) platform::log::Error("plants: {}", error);
      return shader;
    });
  }
  return resources.Load<platform::Shader>(kPath);
}

// Clamping is the default because a card's filtered edge would otherwise pick up colour from the
// opposite side of the picture. Bark and needles ask for repeating instead.
std::shared_ptr<platform::Material> Cutout(platform::World& world, const kit::Picture& picture, std::string name,
                                           platform::WrapMode wrap = platform::WrapMode::kClamp) {
  auto material = std::make_shared<platform::Material>(CutoutShader(world));
  material->SetName(std::move(name));
  material->SetMainTexture(kit::ToTexture(picture, {.wrap = wrap}));
  return material;
}

Parts MakeParts(platform::World& world, const PlantLook& look) {
  Parts parts;
  const std::string name(look.name);
  switch (look.kind) {
    case PlantKind::kSpruce:
    case PlantKind::kPine: {
      // Trunk and tiers sway as one, so they are one mesh with a submesh each: a renderer fewer a tree.
      kit::MeshData whole = TrunkMesh(look);
      // The tiers become submesh 1 after the trunk's 0. BuildTree lists bark before foliage to
      // match, so the two orders must change together.
      kit::Append(whole, TiersMesh(look), 1);
      parts.crown = kit::ToMesh(whole, name);
      parts.foliage = Cutout(world, NeedlesPicture(look), name + " needles", platform::WrapMode::kRepeat);
      break;
    }
    case PlantKind::kBroadleaf:
    case PlantKind::kBirch:
      parts.card = kit::ToMesh(LeafCardMesh(LeafCardSize(look)), name + " leaves");
      parts.foliage = Cutout(world, LeafClusterPicture(look), name + " leaves");
      break;
    case PlantKind::kBush:
      parts.card = kit::ToMesh(BushMesh(look), name);
      parts.foliage = Cutout(world, TuftPicture(look), name);
      return parts;
    default: {
      // A sunflower's card is square, with its height as the side; the others use their own width.
      const float width = look.kind == PlantKind::kSunflower ? look.height : look.width;
      parts.card = kit::ToMesh(StandingCard({width, look.height}), name);
      parts.foliage = Cutout(world, TuftPicture(look), name);
      return parts;
    }
  }
  // Only trees get this far, since the small plants have returned above. A crown already contains
  // its trunk, so just the broadleaves and birches need a separate one.
  if (!parts.crown) parts.trunk = kit::ToMesh(TrunkMesh(look), name + " trunk");
  parts.bark = Cutout(world, BarkPicture(look), name + " bark", platform::WrapMode::kRepeat);
  const kit::Picture far = FarTreePicture(look);
  // The smaller scale makes the card cover the tree both ways while keeping the picture's
  // proportions. For a picture of 128 by 256 px and a tree 6 m wide and 10 m tall, the scales are
  // 21.3 and 25.6 px per m; the smaller one gives a card of 6 by 12 m.
  const float px_per_m = std::min(far.height / look.height, far.width / look.width);
  parts.far = kit::ToMesh(StandingCard({far.width / px_per_m, far.height / px_per_m}), name + " far");
  parts.farLook = Cutout(world, far, name + " far");
  return parts;
}

platform::MeshRenderer& AddRenderer(platform::Object& object, const std::shared_ptr<platform::Mesh>& mesh,
                                    const std::shared_ptr<platform::Material>& material, int layer) {
  object.SetLayer(layer);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = mesh;
  renderer.SetSharedMaterial(material);
  renderer.castShadows = false;
  return renderer;
}

// Assembles one tree from the shared parts. The layer is set on each object separately, as the
// renderers sit on the children and not on the root.
void BuildTree(platform::Object& root, const PlantLook& look, const Parts& parts) {
  platform::World& world = root.world();
  const int layer = kTreesLayer;
  root.SetLayer(layer);
  platform::Object& trunk = world.CreateObject("trunk", &root.transform());
  auto& trunk_renderer = AddRenderer(trunk, parts.crown ? parts.crown : parts.trunk, parts.bark, layer);
  if (parts.crown) trunk_renderer.SetSharedMaterials({parts.bark, parts.foliage});
  // Collects the renderers of the near level. A broadleaf's leaf cards must join the trunk here,
  // or they would not switch with it when the far card takes over.
  std::vector<platform::Handle<platform::MeshRenderer>> near{platform::Handle<platform::MeshRenderer>(&trunk_renderer)};
  // Conifers get this object too, left empty, so that the Tree component has a leaves transform
  // for either sort.
  platform::Object& leaves = world.CreateObject("leaves", &root.transform());
  leaves.SetLayer(layer);
  auto& tree = root.AddComponent<Tree>();
  tree.trunk = &trunk.transform();
  tree.leaves = &leaves.transform();
  if (!parts.crown) {
    tree.enableLeaves = true;
    tree.hasCustomColor = true;
    tree.customColors = kLeafTints;
    int index = 0;
    for (const glm::vec3& place : LeafCardPlaces(look)) {
      platform::Object& card = world.CreateObject("branch" + std::to_string(index++), &leaves.transform());
      card.transform().SetLocalPosition(place);
      near.emplace_back(&AddRenderer(card, parts.card, parts.foliage, layer));
      tree.branches.push_back(&card.AddComponent<TreeBranch>());
    }
  }
  platform::Object& far = world.CreateObject("far", &root.transform());
  auto& far_renderer = AddRenderer(far, parts.far, parts.farLook, layer);
  // Turned towards the camera only while it is seen; it wakes when it first comes into view.
  far.AddComponent<UnitBillboard>().SetEnabled(false);
  auto& group = root.AddComponent<platform::LodGroup>();
  // The level shares above are measured against this size, so it has to be the tree's height. The
  // levels are set last, as `near` is moved into them and must be complete by then.
  group.size = look.height;
  group.SetLevels({{kNearDetailShare, std::move(near)},
                   {kFarDetailShare, {platform::Handle<platform::MeshRenderer>(&far_renderer)}}});
}

// The facing component goes on the root and the renderer on a child. Grass hides at 160 m and the
// plants of the other layers at 260.
void BuildSmallPlant(platform::Object& root, const PlantLook& look, const Parts& parts) {
  const int layer = LayerOf(look.kind);
  root.SetLayer(layer);
  platform::Object& card = root.world().CreateObject("card", &root.transform());
  AddRenderer(card, parts.card, parts.foliage, layer);
  auto& facing = root.AddComponent<KorVegetable>();
  facing.far = layer == kGrassLayer ? kGrassShowDistance : kUnderPlantShowDistance;
}

}  // namespace

void RegisterPlants(platform::World& world) {
  for (const PlantLook& look : PlantLooks()) {
    // A shared slot that stays empty until the plant is first built. The builder captures the
    // pointer, so copies of the builder still fill and read the same slot. Each registration makes
    // new slots, so two worlds do not share parts.
    auto parts = std::make_shared<std::unique_ptr<Parts>>();
    world.resources().AddTemplate(std::string(kPlantsFolder) + std::string(look.name),
                                  [&look, parts](platform::Object& root) {
                                    if (!*parts) *parts = std::make_unique<Parts>(MakeParts(root.world(), look));
                                    if (IsTree(look.kind)) {
                                      BuildTree(root, look, **parts);
                                    } else {
                                      BuildSmallPlant(root, look, **parts);
                                    }
                                  });
  }
  world.resources().AddScene(kPlantsSceneName, BuildPlantsScene);
  world.resources().AddScene(kForestSceneName, BuildForestScene);
}

}  // namespace talvyn::content
