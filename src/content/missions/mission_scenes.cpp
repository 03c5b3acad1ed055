#include "content/missions/mission_scenes.h"

#include "content/mission_menus/mission_menu_pages.h"
#include "content/missions/mission_cargo.h"
#include "content/missions/mission_championship.h"
#include "content/missions/mission_objects.h"
#include "content/missions/mission_places.h"
#include "content/missions/mission_rain.h"
#include "content/roads/scene_parts.h"
#include "content/scenes/scene_core.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::World;

// The factory's menu shows a new car outside the assembly hall's gateway; its missions start inside the hall,
// at the end of the line, facing the way out.
constexpr PlacedCar kFactoryShowcase{.at = {-38, 0, 80}, .heading = 100};
constexpr PlacedCar kFactoryStart{.at = {-150, 0, 80}, .heading = 90};
// The drift garage's menu shows its car on the lot in front of the gateway; its missions start at the hall's
// far end, facing down it.
constexpr PlacedCar kDriftShowcase{.at = {24, 0, 0}, .heading = 70};
constexpr PlacedCar kDriftStart{.at = {-72, 0, 0}, .heading = 90};

void BuildFactoryMenu(World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  platform::Object& yard = BuildFactoryYard(world);
  AddShowcase(world, kFactoryShowcase);
  LightFactoryYardAtNight(yard);
  BuildMissionMenu(world, canvas, MissionMenuKind::kFactory);
  AddShowcaseCar(world);
}

void BuildFactoryLevel(World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  platform::Object& yard = BuildFactoryYard(world);
  AddLevelPieces(world, canvas, kFactoryStart, "Factory yard", "Заводской двор");
  LightFactoryYardAtNight(yard);
}

void BuildDriftMenu(World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  platform::Object& arena = BuildDriftArena(world);
  AddShowcase(world, kDriftShowcase);
  LightDriftArenaAtNight(arena);
  BuildMissionMenu(world, canvas, MissionMenuKind::kDrift);
  AddShowcaseCar(world);
}

void BuildDriftLevel(World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  platform::Object& arena = BuildDriftArena(world);
  AddLevelPieces(world, canvas, kDriftStart, "Drift garage", "Дрифт-гараж");
  LightDriftArenaAtNight(arena);
}

}  // namespace

void RegisterMissionContent(World& world) {
  auto& resources = world.resources();
  resources.AddScene(kFactoryMenuScene, BuildFactoryMenu);
  resources.AddScene(kFactoryLevelScene, BuildFactoryLevel);
  resources.AddScene(kDriftMenuScene, BuildDriftMenu);
  resources.AddScene(kDriftLevelScene, BuildDriftLevel);
  RegisterMissionCargo(world);
  RegisterRain(world);
  RegisterMissionObjects(world);
  RegisterChampionship(world);
}

}  // namespace talvyn::content
