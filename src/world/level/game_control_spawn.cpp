// The offline spawn: the level's mode, the mission objects, the start point and the player's car.

#include "core/helpers/player_point.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/level/game_control.h"
#include "world/level/level_hooks.h"
#include "world/missions/all_street_races.h"
#include "world/missions/stored_mission.h"

namespace talvyn {

namespace {

using platform::Object;
using platform::Transform;

constexpr const char* kFactoryStart = "StartPosFactoryMode";
constexpr const char* kFactoryDatabase = "Factory/FactoryDatabase";
constexpr const char* kFactoryMission = "Factory/FactoryMission";
constexpr const char* kChampionshipDatabase = "Championship/ChampionshipDB";
constexpr const char* kChampionshipRace = "Championship/ChampionshipRace";
constexpr const char* kMissionObject = "FactoryMission";

}  // namespace

void GameControl::LoadLocalPlayerCarOffline() {
  std::string car_name = ReadModeAndCarName();
  if (FactoryMode) LoadFactoryObjects(car_name);
  if (ChampMode) LoadChampionshipObjects();
  Transform* start = ChooseStartPoint();
  if (!start) {
    platform::log::Error("the level \"{}\" has no start point \"{}\"", world().sceneName(), kDefaultStart);
    return;
  }
  if (!SpawnCar(std::move(car_name), *start)) return;
  CarStartedAt = car->transform().position();
  CarStartedAtTime = static_cast<float>(world().time().time);
  nav_near_start = NearestNavToPoint(CarStartedAt);
  PrepareParams();
  if (FactoryMode) StartFactoryMission();
}

std::string GameControl::ReadModeAndCarName() {
  const auto& store = world().settings();
  FactoryMode = store.GetBool("FactoryMode", false);
  ChampMode = store.GetBool("isChamp", true);
  factory_mission = StoredFactoryMission(store);
  return store.GetString("CarName", kDefaultCar);
}

// Factory mode drives the car that the mission names, whatever the garage stored. A mission number that the
// database has no record of starts no mission: the level is driven as it stands, in the stored car.
void GameControl::LoadFactoryObjects(std::string& car_name) {
  FactoryMissions* missions = nullptr;
  if (Object* database = world().Instantiate(kFactoryDatabase)) {
    database->SetName("FactoryDatabase");
    fd = database->GetComponent<platform::Component>();
    missions = database->GetComponent<FactoryMissions>();
    if (missions) fd = dynamic_cast<platform::Component*>(missions);
  }
  if (missions && !missions->HasMission(factory_mission)) {
    platform::log::Warning("the mission database has no mission {}: the level starts no mission", factory_mission);
    return;
  }
  if (missions) car_name = missions->MissionCar(factory_mission);
  if (Object* mission = world().Instantiate(kFactoryMission + std::to_string(factory_mission))) {
    mission->SetName(kMissionObject);
    fmis = mission;
  }
}

// The championship's race objects come with its missions; the car is the one the garage stored. A level
// that has no championship content (every highway started from the garage before it ever ran) skips them.
void GameControl::LoadChampionshipObjects() {
  auto& resources = world().resources();
  std::string race = kChampionshipRace + std::to_string(factory_mission);
  if (!resources.FindTemplate(kChampionshipDatabase) || !resources.FindTemplate(race)) return;
  if (Object* database = world().Instantiate(kChampionshipDatabase)) {
    database->SetName("ChampionshipDB");
    cd = database->GetComponent<AllStreetRaces>();
  }
  if (Object* mission = world().Instantiate(race)) {
    mission->SetName(kMissionObject);
    fmis = mission;
  }
}

Transform* GameControl::ChooseStartPoint() {
  playerPoint = StoredLevelStart(world().settings());
  if (!world().Find(playerPoint)) playerPoint = kDefaultStart;
  if (FactoryMode && world().Find(kFactoryStart)) playerPoint = kFactoryStart;
  Object* start = world().Find(playerPoint);
  return start ? &start->transform() : nullptr;
}

bool GameControl::SpawnCar(std::string car_name, Transform& start) {
  if (!world().resources().FindTemplate(car_name)) {
    platform::log::Warning("no car template \"{}\": the level spawns \"{}\"", car_name, kDefaultCar);
    car_name = kDefaultCar;
  }
  Object* spawned = world().Instantiate(car_name, start.position(), start.rotation());
  if (!spawned) return false;
  spawned->SetName(car_name);
  car = spawned;
  PlayerTransform = &spawned->transform();
  return true;
}

void GameControl::StartFactoryMission() {
  auto* missions = fd ? dynamic_cast<FactoryMissions*>(fd.get()) : nullptr;
  if (missions && !missions->HasMission(factory_mission)) return;
  if (auto* run = fmis ? fmis->GetComponent<MissionRun>() : nullptr) run->StartMission();
  if (!missions) return;
  FactoryMissions::Texts texts = missions->MissionTexts(factory_mission);
  if (lang == 1) {
    ShowMessage("Message", texts.description_en, true, "", nullptr);
  } else {
    ShowMessage("Сообщение", texts.description_ru, true, "", nullptr);
  }
  missions->ApplyCarSettings(factory_mission, *car);
}

}  // namespace talvyn
