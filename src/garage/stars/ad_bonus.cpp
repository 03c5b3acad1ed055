/*
 * Pays out an ad bonus: ActivateBonus picks the reward for the given kind, records the take and
 * has the garage labels and bonus buttons brought up to date. The rewards draw a random position
 * in a list and act on the garage, the car's part holder or the stored settings. Those objects are
 * looked up by name on each use and no pointer is kept, so a missing one simply ends the step that
 * needs it.
 */
#include "garage/stars/ad_bonus.h"

#include "core/ads/btn_bonus_check.h"
#include "core/console/part_installer.h"
#include "core/helpers/player_point.h"
#include "core/helpers/t4c.h"
#include "core/ui/fader_ui.h"
#include "garage/stars/garage_stars.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace talvyn {
namespace {

constexpr const char* kGarageObject = "garage";
constexpr const char* kWheelCatalogueObject = "garageUpgrades";
constexpr const char* kPartsChild = "Upgradable";
constexpr const char* kTestGround = "polygon";

// The interfaces are not component types themselves, so each component is cast across to the
// interface. The first match in component order wins, and the object keeps ownership of it.
template <class Interface>
Interface* FindOn(platform::Object* object) {
  if (!object) return nullptr;
  for (const auto& component : object->components()) {
    if (auto* found = dynamic_cast<Interface*>(component.get())) return found;
  }
  return nullptr;
}

}  // namespace

// Positions 0 to 42 are drawn with Range, so the order of names has no effect on the draw. The
// size must match the list: a missing name would leave an empty point that could be drawn.
const std::array<std::string_view, 43> AdBonus::kRandomPoints = {
    "P0",  "P1",  "P2",  "P3",  "P32", "P4",  "P5",   "P6",  "P7",  "P8",   "P9",  "10",  "P25", "P11", "P12",
    "P13", "P14", "P15", "P16", "P17", "P18", "P19N", "P19", "P20", "P20N", "P21", "P22", "P34", "P23", "P24",
    "P26", "P27", "P28", "P30", "P31", "P29", "P33",  "P36", "P35", "P37",  "P38", "P39", "P40"};

void AdBonus::ActivateBonus(AdBonusType kind) {
  switch (kind) {
    case AdBonusType::abRandomUpgrade:
      InstallRandomUpgrade();
      break;
    case AdBonusType::abRandomRide:
      GoRandomRide();
      break;
    case AdBonusType::abRandomMap:
      GoRandomMap();
      break;
    case AdBonusType::abRandomStars:
      if (BonusGarage* hub = garage()) hub->bonusStars().GiveRandomStars30();
      break;
    case AdBonusType::abRandomWheels:
      SetupRandomWheels();
      break;
  }
  // Recorded before the buttons are checked, so a button that reads the stored takes finds this
  // one.
  BonusTakes(object().world().settings(), clock).RecordTake(kind);
  if (BonusGarage* hub = garage()) hub->RefreshCarParams();
  CheckBonusButtons();
}

void AdBonus::InstallRandomUpgrade() {
  platform::Object* parts = partHolder();
  auto* installer = FindOn<PartInstaller>(parts);
  // FindOn gives null for a null object, so a valid installer also proves that parts is valid. The
  // child count is tested because a draw from no children has no valid position.
  if (!installer || parts->transform().childCount() == 0) return;
  // Any part the car can take, installed or not: the part holder decides what a second install does.
  const int pick = object().world().random().Range(0, parts->transform().childCount());
  installer->InstallUpgrade(parts->transform().child(pick).object(), false);
}

void AdBonus::GoRandomRide() {
  BonusGarage* hub = garage();
  if (!hub || hub->bonusCarNames().empty()) return;
  const auto& names = hub->bonusCarNames();
  const int pick = object().world().random().Range(0, static_cast<int>(names.size()));
  // The same position serves the garage, the stored name and "SelCar", so all three mean one car.
  // names still refers to the garage's own list and is read again below, so SelectBonusCar must
  // leave that list as it is.
  hub->SelectBonusCar(pick);
  auto& settings = object().world().settings();
  settings.SetString("CarName", names[static_cast<std::size_t>(pick)]);
  settings.SetInt("SelCar", pick);
  FadeTo(kTestGround);
}

void AdBonus::GoRandomMap() {
  const int pick = object().world().random().Range(0, static_cast<int>(kRandomPoints.size()));
  const std::string point(kRandomPoints[static_cast<std::size_t>(pick)]);
  // Stored before the fade starts, so the point is already in the settings when the next scene
  // loads.
  StorePlayerPoint(object().world().settings(), point);
  FadeTo(T4C::WayFromPoint(point));
}

void AdBonus::SetupRandomWheels() {
  auto* catalogue = FindOn<BonusWheelSets>(object().world().Find(kWheelCatalogueObject));
  auto* holder = FindOn<BonusWheelFitter>(partHolder());
  if (!catalogue || !holder) return;
  // One copy serves both the draw and the access, so the position always fits the list.
  const std::vector<std::string> models = catalogue->wheelModels();
  if (models.empty()) return;
  const int pick = object().world().random().Range(0, static_cast<int>(models.size()));
  holder->InstallWheels(models[static_cast<std::size_t>(pick)], holder->useSpacers(), false);
}

void AdBonus::CheckBonusButtons() {
  for (BtnBonusCheck* button : object().world().FindObjectsOfType<BtnBonusCheck>()) {
    platform::log::Info("bonusCheck:{}", button->object().name());
    // Called directly to repeat the button's enable step without switching its object off and on.
    button->OnEnable();
  }
}

BonusGarage* AdBonus::garage() const { return FindOn<BonusGarage>(object().world().Find(kGarageObject)); }

// Walks from the garage to its car and on to the child "Upgradable"; a gap anywhere on the way
// gives null.
platform::Object* AdBonus::partHolder() const {
  BonusGarage* hub = garage();
  platform::Object* car = hub ? hub->bonusCar() : nullptr;
  platform::Transform* parts = car ? car->transform().Find(kPartsChild) : nullptr;
  return parts ? &parts->object() : nullptr;
}

void AdBonus::FadeTo(const std::string& scene) {
  if (auto* fader = object().world().Find<FaderUI>(FaderUI::kObjectName)) {
    fader->FadeOut(scene);
  } else {
    object().world().LoadScene(scene);
  }
}

}  // namespace talvyn
