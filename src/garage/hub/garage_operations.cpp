/*
 * Maps names to argument-free member functions of the garage, so that data can trigger a call by
 * text. RunGarageOperation scans the fixed table and calls the matching function on the hub it is
 * given.
 */
#include "garage/hub/garage_operations.h"

#include "garage/hub/garage.h"

namespace talvyn {

namespace {

struct Operation {
  std::string_view name;
  // Holds no object of its own; the call binds it to the caller's hub.
  void (garage::*run)();
};

constexpr Operation kOperations[] = {
    {"CheckShowControlSetup", &garage::CheckShowControlSetup},
    {"CheckSubsInfo", &garage::CheckSubsInfo},
    {"UpdateLangLabels", &garage::UpdateLangLabels},
    {"UpdExp", &garage::UpdExp},
    {"Reconnect", &garage::Reconnect},
    {"LoadSoundVolumeFromPrefs", &garage::LoadSoundVolumeFromPrefs},
    {"ShowRespectAtGarage", &garage::ShowRespectAtGarage},
    {"AutoUserAdded", &garage::AutoUserAdded},
    {"ServerTextEdit", &garage::ServerTextEdit},
    {"HideUpgradesAndPrepareCamToAnotherMode", &garage::HideUpgradesAndPrepareCamToAnotherMode},
    {"LoadBackgroundForGarage", &garage::LoadBackgroundForGarage},
    {"LoadPlayerCar", &garage::LoadPlayerCar},
    {"BuyCar", &garage::BuyCar},
    {"CheckCarOffer", &garage::CheckCarOffer},
    {"ShowPlayerCarParams", &garage::ShowPlayerCarParams},
    {"UpdateSpecs", &garage::UpdateSpecs},
    {"UpdateCarLightFromTime", &garage::UpdateCarLightFromTime},
    {"CheckLedInstalled", &garage::CheckLedInstalled},
    {"SaveCurrentCarParamsToString", &garage::SaveCurrentCarParamsToString},
};

}  // namespace

// The name must match exactly, case included. true says only that a function was called: they
// return void, so what came of it is not reported.
bool RunGarageOperation(garage& hub, std::string_view name) {
  for (const Operation& operation : kOperations) {
    if (operation.name != name) continue;
    (hub.*operation.run)();
    return true;
  }
  return false;
}

}  // namespace talvyn
