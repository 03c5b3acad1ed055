#pragma once
// The pages of the garage hub. The numbers are stored in scene data (the help hints name pages by them), so
// they never change.

#include <optional>
#include <string_view>

namespace talvyn {

enum class GarageMode {
  Undefined = 0,
  Menu = 1,
  Options = 2,
  Info = 3,
  CarSelect = 4,
  Console = 5,
  SelectOtherCarM5 = 6,
  SelectOtherCarWTCC = 7,
  SelectOtherCarBeInFuture = 8,
  testPilot = 9,
  Online = 10,
  OnlineAccountSettings = 11,
  OnlineAccountCreate = 12,
  login = 13,
  OnlineClansMenu = 14,
  OnlineClanCreate = 15,
  OnlineClanSettings = 16,
  OnlineCheckHasClan = 17,
  OnlineClansTop = 18,
  OnlineLeaders = 19,
  OnlineChat = 20,
  OnlineClanControl = 21,
  OnlineServers = 22,
  OnlineCreateRoom = 23,
  OnlineRoomLobby = 24,
  EnterLockedRoom = 25,
  VersionInfo = 26,
  FactoryControlAware = 27,
  FirstControlSetup = 28,
  PersonalData = 29,
  DeletePersonalDataQuestion = 30,
  SelectOtherCarBuy = 31,
  AdsStarsAward = 32,
  ModalMessage = 33,
  SubsInfo = 34,
  Bonuses = 35,
  CarPaint = 36,
  CarSettings = 37,
  // 38 is reserved and has no page.
  OnlineGame = 39,
  CrossPromo = 40,
};

// The mode's name as the code spells it ("Menu", "FirstControlSetup"); "" for 38 and numbers out of range.
std::string_view GarageModeName(GarageMode mode);
std::optional<GarageMode> GarageModeFromName(std::string_view name);

}  // namespace talvyn
