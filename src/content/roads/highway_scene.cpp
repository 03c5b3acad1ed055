/*
 * Turns a highway worked out from its row into the objects of a driving scene: land, road,
 * buildings, forest, water, walls, start points and exits. BuildHighwayScene makes the Highway
 * once and passes it, read-only, to one builder after another, so they all place things by the
 * same course and ground. BuildRoadWorld makes the surroundings and, if asked, the route; the
 * level object, HUD, tuning bay and pasture come after it. Asphalt gets colliders on both the road
 * layer and the terrain layer. RegisterRoads ties scene names to the builders.
 */
#include "content/roads/highway_scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/cars/car_template.h"
#include "content/game/surface_materials.h"
#include "content/hud/hud_canvas.h"
#include "content/props/pasture.h"
#include "content/roads/forest.h"
#include "content/roads/highway.h"
#include "content/roads/moving_props.h"
#include "content/roads/navigator_map.h"
#include "content/roads/night_lights.h"
#include "content/roads/road_assets.h"
#include "content/roads/road_layers.h"
#include "content/roads/road_row.h"
#include "content/roads/road_surface.h"
#include "content/roads/road_world.h"
#include "content/roads/roadside.h"
#include "content/roads/route.h"
#include "content/roads/scene_parts.h"
#include "content/roads/terrain.h"
#include "content/roads/test_ground.h"
#include "content/roads/tuning_bay.h"
#include "content/scenes/scene_core.h"
#include "content/traffic/traffic_content.h"
#include "content/water/water_surfaces.h"
#include "core/helpers/player_point.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/property_id.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"
#include "world/level/level_exits.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"
#include "world/water/talvyn_physics.h"
#include "world/water/water_volumes.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr float kStretch = 250;          // m of road in one mesh, so that the camera culls the rest
// Must be no less than the half metre that the loop in AddRoad may leave over at the road's end,
// since this overlap is what covers it.
constexpr float kStretchOverlap = 0.5f;  // m
constexpr float kFarClip = 1400;         // m
constexpr float kWallThickness = 40;     // m: thick, so that nothing passes through at speed
constexpr float kWallHeight = 600;       // m
constexpr float kEyeHeight = 1.25f;      // m above the lane: a driver's eyes in a saloon
// A tree takes its far mesh once it looks shorter than this share of the view: about 200 m off at the top
// quality levels, nearer at the low ones.
constexpr float kNearTreeShare = 0.04f;
// A tile of land near the road takes its coarser mesh when it looks shorter than this share of the view: about
// 850 m off at the top quality levels, 300 m at the lowest.
constexpr float kNearTileShare = 0.2f;
// Lake water seen from inside: a murky green-blue that closes in within a few metres.
constexpr platform::Color kLakeWaterColour{0.12f, 0.27f, 0.28f, 1};
constexpr float kLakeFogDensity = 0.35f;         // per m
constexpr float kLakeDrag = 2;                   // 1/s
// Keeps the underside disc just clear of the lake's own surface, as two discs at one height would
// flicker through each other.
constexpr float kUndersideBelowSurface = 0.02f;  // m

// Lays the land in tiles, with a finer and a coarser mesh where BuildTerrain gives both. The
// groves must be the ones AddForest plants, so that the land's plan and the trees agree on where
// the woods are.
void AddLand(World& world, const Highway& h, const std::vector<Grove>& groves) {
  Object& land = world.CreateObject("Land");
  auto grass = RoadMaterial(world, kGrassMaterial);
  grass->SetTextureScale("_MainTex", {1, 1});
  TerrainPlan plan{h.walk_box, h.row.grass, {}};
  // The plan wants each grove flat, as x, z and radius; the height of its centre is dropped.
  for (const Grove& grove : groves) plan.groves.push_back({grove.centre.x, grove.centre.y, grove.radius});
  // Places one mesh of land and returns its renderer, because the detail levels below are lists of
  // renderers. The land casts no shadows but still goes on the terrain layer.
  auto place = [&](const char* name, const kit::MeshData& mesh, Object& parent) -> platform::MeshRenderer& {
    Object& piece = PlaceMesh(world, name, mesh, {grass}, &parent);
    piece.SetLayer(kTerrainLayer);
    auto& renderer = *piece.GetComponent<platform::MeshRenderer>();
    renderer.castShadows = false;
    return renderer;
  };
  for (const TerrainTile& tile : BuildTerrain(h.ground, plan)) {
    platform::MeshRenderer& fine = place("Tile", tile.mesh, land);
    // The collider takes the fine mesh and does not depend on the detail level, so the ground
    // under the wheels stays the same whichever mesh is drawn.
    if (tile.solid) AddMeshCollider(fine.object(), tile.mesh, kGrass);
    // A tile without a coarse mesh gets no detail group and shows its fine mesh at any distance.
    if (tile.far_mesh.VertexCount() == 0) continue;
    platform::MeshRenderer& coarse = place("FarTile", tile.far_mesh, fine.object());
    // The group stands in the tile's middle, which is where it measures the camera's distance from.
    Object& detail = world.CreateObject("TileDetail", &land.transform());
    detail.transform().SetPosition(tile.middle);
    auto& levels = detail.AddComponent<platform::LodGroup>();
    levels.size = tile.size;
    // The share of 0 for the coarse mesh means it is never dropped for looking small; with a
    // higher figure, holes would open in the distant land.
    levels.SetLevels({{kNearTileShare, {&fine}}, {0, {&coarse}}});
  }
}

// Builds the road in stretches of kStretch metres, each an object with the surface mesh, its
// colliders, and the markings, posts and lamps as children.
void AddRoad(World& world, const Highway& h) {
  Object& road = world.CreateObject("Roadway");
  auto asphalt = RoadMaterial(world, kAsphaltMaterial), verge = RoadMaterial(world, kVergeMaterial);
  auto paint = RoadMaterial(world, kPaintMaterial), props = RoadMaterial(world, kPropsMaterial);
  auto glow = RoadMaterial(world, kGlowMaterial), grass = RoadMaterial(world, kGrassMaterial);
  const float length = h.course.length();
  // Stopping half a metre short avoids a sliver of a last stretch. With a length of 1000.3 m the
  // last one starts at 750 and its s1 is 1000; the overlap then carries its surface on to 1000.3.
  // With 1000.6 m a fifth stretch starts at 1000.
  for (float s0 = 0; s0 < length - 0.5f; s0 += kStretch) {
    const float s1 = std::min(s0 + kStretch, length);
    // Each stretch reaches a little into the next, so no ray slips between them along the join.
    const kit::MeshData surface = RoadStretch(h, s0, std::min(s1 + kStretchOverlap, length));
    Object& stretch = PlaceMesh(world, "Stretch", surface, {asphalt, verge, grass}, &road);
    stretch.SetLayer(kRoadLayer);
    // Only the asphalt collides on the road layer; gravel and grass are found on the terrain layer
    // alone.
    AddMeshCollider(stretch, surface, kAsphalt, kAsphaltSubmesh);
    // The same asphalt for whoever walks on it (the driver's feet do not stand on the road layer), and the
    // shoulders and verges as land.
    const std::pair<const char*, int> floors[] = {
        {kAsphalt, kAsphaltSubmesh}, {kGravel, kGravelSubmesh}, {kGrass, kVergeSubmesh}};
    // An object has a single layer, so the asphalt needs a second object to collide on the terrain
    // layer too. All three floors use the stretch's one mesh and differ in submesh and surface
    // material.
    for (const auto& [material, submesh] : floors) {
      Object& floor = world.CreateObject("Floor", &stretch.transform());
      floor.SetLayer(kTerrainLayer);
      AddMeshCollider(floor, surface, material, submesh);
    }
    // Markings and roadside end at s1, without the overlap; otherwise the half metre shared by two
    // stretches would be painted and furnished twice.
    Object& lines = PlaceMesh(world, "Lines", MarkingStretch(h, s0, s1), {paint}, &stretch);
    lines.GetComponent<platform::MeshRenderer>()->castShadows = false;
    const Scenery side = RoadsideStretch(h, s0, s1);
    PlaceMesh(world, "Roadside", side.mesh, {props}, &stretch);
    if (side.glow.VertexCount() > 0) PlaceMesh(world, "Lamps", side.glow, {glow}, &stretch);
    for (const SolidBox& box : side.solids) AddSolidBox(world, "Post", box, kDefaultLayer, &stretch);
  }
}

// Places one piece of scenery with its lit parts and solid boxes. The lit parts need a mesh of
// their own because they use another material, and are left out when there are none.
void AddScenery(World& world, const char* name, const Scenery& scenery) {
  Object& group = PlaceMesh(world, name, scenery.mesh, {RoadMaterial(world, kPropsMaterial)});
  if (scenery.glow.VertexCount() > 0)
    PlaceMesh(world, "Glow", scenery.glow, {RoadMaterial(world, kGlowMaterial)}, &group);
  for (const SolidBox& box : scenery.solids) AddSolidBox(world, "Solid", box, kTerrainLayer, &group);
}

void AddBuildings(World& world, const Highway& h) {
  AddScenery(world, "RoadEnds", RoadEnds(h));
  if (!h.houses.empty()) AddScenery(world, "Village", Village(h));
  // A station figure of zero or less means the road has no service station. The road ends and
  // village come first, so this return does not skip them.
  if (h.row.station <= 0) return;
  kit::MeshData forecourt;
  // ServiceStation also fills in the forecourt mesh, so it has to run before the pad is placed.
  const Scenery station = ServiceStation(h, forecourt);
  AddScenery(world, "ServiceStation", station);
  Object& pad = PlaceMesh(world, "Forecourt", forecourt, {RoadMaterial(world, kAsphaltMaterial)});
  pad.SetLayer(kRoadLayer);
  AddMeshCollider(pad, forecourt, kAsphalt);
  // The same doubling as for the roadway: the pad itself is on the road layer, and this copy of
  // its collider is on the terrain layer.
  Object& floor = world.CreateObject("Floor", &pad.transform());
  floor.SetLayer(kTerrainLayer);
  AddMeshCollider(floor, forecourt, kAsphalt);
  // An object with no mesh, marking the station's place and turned along the road's forward
  // direction there.
  Object& marker = world.CreateObject("AservicePos");
  marker.transform().SetPositionAndRotation(StationPosition(h),
                                            platform::LookRotation(h.course.At(h.station_s).forward));
}

// Fills each grove in two ways: one canopy mesh for the whole grove, and single trees with a near
// mesh, a far mesh and a solid trunk.
void AddForest(World& world, const Highway& h, const std::vector<Grove>& groves) {
  Object& forest = world.CreateObject("Forest");
  auto material = RoadMaterial(world, kTreeMaterial);
  auto fir = RoadMesh(world, kFirMesh), leafy = RoadMesh(world, kLeafyTreeMesh);
  auto far_fir = RoadMesh(world, kFarFirMesh), far_leafy = RoadMesh(world, kFarLeafyTreeMesh);
  const int tint = platform::PropertyToId("_Color");
  auto canopy_material = RoadMaterial(world, kPropsMaterial);
  for (std::size_t k = 0; k < groves.size(); ++k) {
    // Adding the grove's index to the row's seed gives neighbouring groves different seeds, yet
    // the same ones each time the scene is built.
    const kit::MeshData canopy = GroveCanopy(h, groves[k], h.row.seed + static_cast<std::uint32_t>(k));
    // On the default layer, so that groves still show as forest beyond the distance where single trees go.
    Object& crowns = PlaceMesh(world, "Canopy", canopy, {canopy_material}, &forest);
    AddMeshCollider(crowns, canopy, kGrass);
  }
  for (const Tree& tree : PlantForest(h, groves)) {
    Object& object = world.CreateObject(tree.fir ? "fir" : "tree", &forest.transform());
    object.SetLayer(kTreeLayer);
    object.transform().SetPosition(tree.position);
    object.transform().SetEulerAngles({0, tree.yaw, 0});
    // The scale is set on the tree's root, so the far mesh, a child, and the trunk's capsule grow
    // with it.
    object.transform().SetLocalScale(tree.scale);
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = tree.fir ? fir : leafy;
    renderer.SetSharedMaterial(material);
    // The tint is set on the renderer and not on the material, which all the trees share; changing
    // the material would recolour the whole forest.
    renderer.properties().Set(tint, tree.tint);
    Object& far = world.CreateObject("far", &object.transform());
    far.SetLayer(kTreeLayer);
    auto& far_renderer = far.AddComponent<platform::MeshRenderer>();
    far_renderer.sharedMesh = tree.fir ? far_fir : far_leafy;
    far_renderer.SetSharedMaterial(material);
    // Must match the near mesh's tint, or the tree would change colour as it switches meshes.
    far_renderer.properties().Set(tint, tree.tint);
    auto& detail = object.AddComponent<platform::LodGroup>();
    detail.size = kTreeHeight;
    detail.SetLevels({{kNearTreeShare, {&renderer}}, {0, {&far_renderer}}});
    auto& trunk = object.AddComponent<platform::CapsuleCollider>();
    trunk.SetRadius(kTrunkRadius);
    trunk.SetHeight(kTrunkHeight);
    // The capsule is centred on its middle, so lifting it by half its height stands its foot at
    // the tree's base.
    trunk.SetCenter({0, 0.5f * kTrunkHeight, 0});
  }
}

// The surface seen from below, which follows the camera about while it is under water: a disc facing down,
// centred on its object.
Object& AddLakeUnderside(World& world, const Lake& lake, float radius) {
  // The radius passed in is that of the drawn surface, already widened by AddWater, and not the
  // lake's own.
  constexpr int kSegments = 24;
  kit::MeshData disc;
  const std::uint32_t centre = disc.AddVertex({0, 0, 0}, {0, -1, 0}, {0.5f, 0.5f});
  for (int i = 0; i < kSegments; ++i) {
    const float a = 6.2832f * i / kSegments;
    disc.AddVertex({radius * std::cos(a), 0, radius * std::sin(a)}, {0, -1, 0},
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < kSegments; ++i) {
    // The remainder closes the ring: for i = 23 the last corner is centre + 1, the first rim
    // vertex. The corners run the opposite way to those of the surface in AddWater, which turns
    // the front downwards.
    disc.AddTriangle(0, centre, centre + 1 + i, centre + 1 + (i + 1) % kSegments);
  }
  Object& underside = PlaceMesh(world, "LakeUnderside", disc, {RoadMaterial(world, kWaterMaterial)});
  underside.GetComponent<platform::MeshRenderer>()->castShadows = false;
  underside.transform().SetPosition({lake.centre.x, lake.level - kUndersideBelowSurface, lake.centre.y});
  return underside;
}

// Gives each lake a surface to see from above, a box of water for the queries, and an underside
// for a camera below. Without lakes it adds nothing.
void AddWater(World& world, const Highway& h) {
  int k = 0;
  for (const Lake& lake : h.ground.lakes()) {
    ++k;
    kit::MeshData disc;
    const int segments = 40;
    // The disc runs a fifth past the lake's radius: a 50 m lake gets a 60 m disc. The volume and
    // underside use the same widened figure.
    const float radius = 1.2f * lake.radius;
    const std::uint32_t centre = disc.AddVertex({0, 0, 0}, {0, 1, 0}, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      const float a = 6.2832f * i / segments;
      disc.AddVertex({radius * std::cos(a), 0, radius * std::sin(a)}, {0, 1, 0},
                     {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % segments;
      // Seen from above the ring runs anticlockwise, so the front (clockwise) takes b before a.
      disc.AddTriangle(0, centre, b, a);
    }
    Object& surface = PlaceMesh(world, "Lake", disc, {RoadMaterial(world, kWaterMaterial)});
    surface.transform().SetPosition({lake.centre.x, lake.level, lake.centre.y});
    MakeWaterSurface(surface, LakeWater());
    AddMeshCollider(surface, disc, kDirt);
    // The water's volume: its top is the surface, for the water queries.
    const float depth = 4;
    // The box's centre lies half its depth under the surface, so it spans from 4 m below the
    // lake's level up to the level itself. It is square: round a 60 m disc it measures 120 m a
    // side, and its corners reach about 85 m from the centre.
    Object& volume = AddSolidBox(
        world, ("WaterArea" + std::to_string(k)).c_str(),
        {{lake.centre.x, lake.level - 0.5f * depth, lake.centre.y}, {2 * radius, depth, 2 * radius}, 0}, kWaterLayer);
    volume.SetTag("water");
    // As a trigger it reports what enters it without stopping it; a solid box would bear a car up
    // at the surface.
    volume.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto& look = volume.AddComponent<WaterDescription>();
    look.color = kLakeWaterColour;
    look.fog_density = kLakeFogDensity;
    look.dragForce = kLakeDrag;
    look.water_in = AddLakeUnderside(world, lake, radius).transform();
    look.Awake();  // it learns its height from the underside just placed
  }
}

// The road's nav chain as the traffic takes it from the scene: every nav with its lanes, forward ones first.
void AddNavChain(World& world, const Highway& h) {
  // Navs and ENavs are filled side by side, so one index means the same nav in both, once as a
  // transform and once as its component.
  Object& road_object = world.CreateObject("Road1");
  auto& road = road_object.AddComponent<KorRoad>();
  road.vehicle_sample = TrafficTemplatePaths();
  const std::vector<NavPoint> navs = NavChain(h);
  for (std::size_t k = 0; k < navs.size(); ++k) {
    Object& object = world.CreateObject("Nav" + std::to_string(k), &road_object.transform());
    object.SetLayer(kTerrainLayer);
    object.transform().SetPositionAndRotation(navs[k].position, navs[k].rotation);
    auto& nav = object.AddComponent<KorNav>();
    for (const NavLane& lane : navs[k].lanes) {
      Object& point = world.CreateObject(lane.name, &object.transform());
      point.transform().SetPosition(lane.position);
      // Lanes keep the order NavChain gives them, forward ones first, which is the order
      // LanesDirection is filled in below.
      nav.lanes.emplace_back(point.transform());
    }
    nav.lanesCount = static_cast<int>(nav.lanes.size());
    nav.Speed_Limit = navs[k].speed_limit;
    road.Navs.emplace_back(object.transform());
    road.ENavs.emplace_back(nav);
  }
  const int each_way = h.row.lanes / 2;
  road.lanesCount = h.row.lanes;
  road.forwardlanes = each_way;
  road.TwoWayRoad = true;
  road.laneWidth = h.row.lane_width;
  // NavChain must yield at least one nav, since front() has no meaning on an empty list.
  road.en1 = road.ENavs.front();
  road.LanesDirection.assign(static_cast<std::size_t>(each_way), 1);
  // Resizing keeps the forward entries and fills the rest with -1: four lanes give 1, 1, -1, -1.
  road.LanesDirection.resize(static_cast<std::size_t>(h.row.lanes), -1);
}

// Start points are bare objects carrying a name, place and heading. Exits are trigger boxes, so
// the car drives into them, and each holds the name of the point it leads to.
void AddRoute(World& world, const Highway& h) {
  for (const StartPoint& start : StartPoints(h)) {
    Object& point = world.CreateObject(start.name);
    point.transform().SetPositionAndRotation(start.position, start.rotation);
  }
  for (const RouteExit& exit : Exits(h)) {
    Object& trigger = AddSolidBox(world, exit.name.c_str(), {exit.centre, exit.size, exit.yaw}, kExitLayer);
    trigger.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
    trigger.AddComponent<KorTeleporter>().GotoPoint = exit.goto_point;
  }
  AddNavChain(world, h);
  world.CreateObject(KorRoad::kAllVehiclesName);
  AddCarNumbers(world);
}

// Closes off the walkable box with four walls. In walk_box, x and z hold the least and greatest x,
// while y and w hold the least and greatest z.
void AddWalls(World& world, const Highway& h) {
  Object& walls = world.CreateObject("Walls");
  const glm::vec4 b = h.walk_box;
  const glm::vec2 middle{0.5f * (b.x + b.z), 0.5f * (b.y + b.w)}, size{b.z - b.x, b.w - b.y};
  // The walls are centred on the ground height at the box's middle, so they reach 300 m above it
  // and 300 m below; land that rises or dips by less leaves no gap.
  const float y = h.ground.Height(middle.x, middle.y);
  const float t = kWallThickness;
  // Each wall is shifted outwards by half its thickness, so its inner face lies on the box's edge:
  // with b.x at -500 the wall spans -540 to -500. The added 2 * t makes the walls overlap at the
  // corners.
  const SolidBox sides[] = {
      {{b.x - 0.5f * t, y, middle.y}, {t, kWallHeight, size.y + 2 * t}, 0},
      {{b.z + 0.5f * t, y, middle.y}, {t, kWallHeight, size.y + 2 * t}, 0},
      {{middle.x, y, b.y - 0.5f * t}, {size.x + 2 * t, kWallHeight, t}, 0},
      {{middle.x, y, b.w + 0.5f * t}, {size.x + 2 * t, kWallHeight, t}, 0},
  };
  for (const SolidBox& side : sides) AddSolidBox(world, "Wall", side, kDefaultLayer, &walls);
}

// The start point the level will put the car on, for the camera until the car's own takes over.
const StartPoint& ChosenStart(World& world, const std::vector<StartPoint>& starts) {
  const std::string point = StoredLevelStart(world.settings());
  auto found = std::find_if(starts.begin(), starts.end(), [&](const StartPoint& s) { return s.name == point; });
  // An unknown or unset name falls back to the last start point, so the list must not be empty.
  // The result refers into the caller's list and is valid only as long as that list.
  return found != starts.end() ? *found : starts.back();
}

void AddLevelObjects(World& world, Object& canvas, const Highway& h) {
  auto& level = world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
  level.caption_en = h.row.caption_en;
  level.caption_ru = h.row.caption_ru;
  // Kept in a named variable because start refers to one of its elements.
  const std::vector<StartPoint> starts = StartPoints(h);
  const StartPoint& start = ChosenStart(world, starts);
  const glm::vec3 forward = start.rotation * glm::vec3(0, 0, 1);
  const glm::vec3 eye = start.position + glm::vec3(0, kEyeHeight, 0);
  // The point looked at is 30 m ahead and 0.6 m lower than the eyes, a dip of about 1 degree.
  AddOutdoors(world, eye, eye + 30.f * forward - glm::vec3(0, 0.6f, 0), kFarClip);
  PlaceHud(world, canvas);
  AddNavigatorReferences(world, h.row);
}

}  // namespace

void BuildRoadWorld(World& world, const Highway& highway, bool with_route) {
  MakeRoadAssetsAhead(world.resources());
  // Planned once and shared by the land and the forest, which must agree on the woods.
  const std::vector<Grove> groves = PlanGroves(highway);
  AddLand(world, highway, groves);
  AddRoad(world, highway);
  AddBuildings(world, highway);
  AddNightLights(world, highway);
  AddForest(world, highway, groves);
  AddWater(world, highway);
  AddMovingProps(world, highway);
  world.CreateObject("TalvynPhysics").AddComponent<TalvynPhysics>();
  // Without the route there are no start points, exits or nav chain; the rest of the surroundings
  // is the same.
  if (with_route) AddRoute(world, highway);
  AddWalls(world, highway);
}

// The highway is a local that ends with this call, so whatever the builders leave in the world
// must copy what it needs and never keep a reference to it.
void BuildHighwayScene(World& world, const RoadRow& row) {
  // The player's car comes on the first frame; its sounds are made meanwhile, beside the land and road.
  MakeCarSoundsAhead(world.settings().GetString("CarName", GameControl::kDefaultCar));
  Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  const Highway highway(row);
  BuildRoadWorld(world, highway, /*with_route=*/true);
  AddLevelObjects(world, canvas, highway);
  AddTuningBay(world, highway);
  AddPasture(world, highway);
}

void RegisterRoads(World& world) {
  RegisterRoadAssets(world.resources());
  RegisterSurfaceMaterials(world);
  for (const RoadRow& row : RoadRows()) {
    // The row is captured by value because the builder may run after the loop variable is gone. It
    // builds into the world it is given, not the one used for registering.
    world.resources().AddScene(row.name, [row](World& scene) { BuildHighwayScene(scene, row); });
    // The name is the scene's own with "navi" added: "way3" gives "Materials/way3navi".
    world.resources().AddAsset<platform::Material>("Materials/" + row.name + "navi",
                                                   [row] { return NavigatorMaterial(row); });
  }
  world.resources().AddScene(kRouteMapScene, BuildRouteMapScene);
  world.resources().AddScene(kTestGroundScene, BuildTestGroundScene);
  // The test ground is registered apart from the rows above, and its navigator picture also needs
  // the origin, as its strip does not start at zero.
  world.resources().AddAsset<platform::Material>("Materials/" + std::string(kTestGroundScene) + "navi",
                                                 [] { return NavigatorMaterial(TestGroundRow(), kTestGroundOrigin); });
}

}  // namespace talvyn::content
