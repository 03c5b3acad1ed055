#pragma once
// The garage's page roots: one interface object per page, shown or hidden as a whole through the scene's page
// holder. The table of which root belongs to which mode lives here too.

#include <array>
#include <cstddef>

#include "garage/hub/garage_mode.h"

namespace platform {
class Object;
}  // namespace platform

namespace talvyn {

class UIPageHidden;

struct GaragePages {
  // The roots in the order in which they are shown or hidden.
  enum Root : std::size_t {
    trGUIMainMenu,
    trOptionsPnl,
    trGUICarSelection,
    trConsole,
    trMessageVesta,
    trMessage,
    trOnlineAccountCreate,
    trOnlineLogin,
    trMessageCarBeInFuture,
    trOnlineAccountSettings,
    trOnline,
    trServers,
    trCreateServer,
    trEnterPassword,
    trVerInfo,
    trFactoryControlTypeAware,
    trFirstControlSetup,
    trPersonalData,
    trDeleteProfile,
    trMessageBuy,
    trAdsAward,
    trLeaders,
    trModalMessage,
    trSubsInfo,
    trBonuses,
    trCarPaint,
    trCarSettings,
    trOnlineGame,
    trCrossPromo,
    kRootCount,
  };
  using Flags = std::array<bool, kRootCount>;

  std::array<platform::Object*, kRootCount> roots{};  // set by the scene; a missing root is skipped
  UIPageHidden* PageHidden = nullptr;
  // The title bar with the balances, over every page but the room's, whose touch controls lie under it.
  platform::Object* header = nullptr;

  platform::Object*& operator[](Root root) { return roots[root]; }
  // The root object's name in the scene ("trGUIMainMenu").
  static const char* RootName(Root root);
};

}  // namespace talvyn
