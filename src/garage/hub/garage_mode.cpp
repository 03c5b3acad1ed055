/*
 * Converts between GarageMode values and their text names in both directions. One static table
 * holds the pairs and both functions scan it from the top, so a name produced by one is accepted
 * by the other. A value or name without a row gives an empty result instead of an error.
 */
#include "garage/hub/garage_mode.h"

#include <array>
#include <utility>

namespace talvyn {

namespace {

// The 40 rows cover the numbers 0 to 40 without the reserved 38. The size is written out, so a new
// mode needs its row and a larger count; a count above the rows would add pairs of Undefined and
// "", and an empty name would then be found as Undefined. The names are literals, so the views
// handed out stay valid for the whole run.
constexpr std::array<std::pair<GarageMode, std::string_view>, 40> kNames = {{
    {GarageMode::Undefined, "Undefined"},
    {GarageMode::Menu, "Menu"},
    {GarageMode::Options, "Options"},
    {GarageMode::Info, "Info"},
    {GarageMode::CarSelect, "CarSelect"},
    {GarageMode::Console, "Console"},
    {GarageMode::SelectOtherCarM5, "SelectOtherCarM5"},
    {GarageMode::SelectOtherCarWTCC, "SelectOtherCarWTCC"},
    {GarageMode::SelectOtherCarBeInFuture, "SelectOtherCarBeInFuture"},
    {GarageMode::testPilot, "testPilot"},
    {GarageMode::Online, "Online"},
    {GarageMode::OnlineAccountSettings, "OnlineAccountSettings"},
    {GarageMode::OnlineAccountCreate, "OnlineAccountCreate"},
    {GarageMode::login, "login"},
    {GarageMode::OnlineClansMenu, "OnlineClansMenu"},
    {GarageMode::OnlineClanCreate, "OnlineClanCreate"},
    {GarageMode::OnlineClanSettings, "OnlineClanSettings"},
    {GarageMode::OnlineCheckHasClan, "OnlineCheckHasClan"},
    {GarageMode::OnlineClansTop, "OnlineClansTop"},
    {GarageMode::OnlineLeaders, "OnlineLeaders"},
    {GarageMode::OnlineChat, "OnlineChat"},
    {GarageMode::OnlineClanControl, "OnlineClanControl"},
    {GarageMode::OnlineServers, "OnlineServers"},
    {GarageMode::OnlineCreateRoom, "OnlineCreateRoom"},
    {GarageMode::OnlineRoomLobby, "OnlineRoomLobby"},
    {GarageMode::EnterLockedRoom, "EnterLockedRoom"},
    {GarageMode::VersionInfo, "VersionInfo"},
    {GarageMode::FactoryControlAware, "FactoryControlAware"},
    {GarageMode::FirstControlSetup, "FirstControlSetup"},
    {GarageMode::PersonalData, "PersonalData"},
    {GarageMode::DeletePersonalDataQuestion, "DeletePersonalDataQuestion"},
    {GarageMode::SelectOtherCarBuy, "SelectOtherCarBuy"},
    {GarageMode::AdsStarsAward, "AdsStarsAward"},
    {GarageMode::ModalMessage, "ModalMessage"},
    {GarageMode::SubsInfo, "SubsInfo"},
    {GarageMode::Bonuses, "Bonuses"},
    {GarageMode::CarPaint, "CarPaint"},
    {GarageMode::CarSettings, "CarSettings"},
    {GarageMode::OnlineGame, "OnlineGame"},
    {GarageMode::CrossPromo, "CrossPromo"},
}};

}  // namespace

std::string_view GarageModeName(GarageMode mode) {
  for (const auto& [value, name] : kNames) {
    if (value == mode) return name;
  }
  return {};
}

// The match is exact, case included: "login" is found, "Login" is not. "Undefined" gives a filled
// optional, which differs from the nullopt of an unknown name.
std::optional<GarageMode> GarageModeFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace talvyn
