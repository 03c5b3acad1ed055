// The page model of the garage: which root each mode shows, the side actions of each page, the fade between
// pages and the modal message page.
#include <algorithm>
#include <array>

#include "core/helpers/t4.h"
#include "core/ui/help_message.h"
#include "core/ui/ui_pages.h"
#include "garage/hub/garage.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

namespace {

using Root = GaragePages::Root;

// Indexed by Root, so the order must match the enum: entry 0 is trGUIMainMenu, and a root inserted
// in one place alone shifts the names after it. A forgotten entry would leave a null pointer at
// the end.
constexpr std::array<const char*, GaragePages::kRootCount> kRootNames = {
    "trGUIMainMenu",
    "trOptionsPnl",
    "trGUICarSelection",
    "trConsole",
    "trMessageVesta",
    "trMessage",
    "trOnlineAccountCreate",
    "trOnlineLogin",
    "trMessageCarBeInFuture",
    "trOnlineAccountSettings",
    "trOnline",
    "trServers",
    "trCreateServer",
    "trEnterPassword",
    "trVerInfo",
    "trFactoryControlTypeAware",
    "trFirstControlSetup",
    "trPersonalData",
    "trDeleteProfile",
    "trMessageBuy",
    "trAdsAward",
    "trLeaders",
    "trModalMessage",
    "trSubsInfo",
    "trBonuses",
    "trCarPaint",
    "trCarSettings",
    "trOnlineGame",
    "trCrossPromo",
};

// What a mode does to the visible pages: leaves them alone, hides them all, or shows its own root alone.
enum class Shown { kKeep, kNone, kRoot };
using Action = void (*)(garage&);

// One mode's page change as data. SwitchMode goes through it in the order allowed, before, page
// change, after, and stores the new mode last, so the hooks still see the old one in garage::mode.
// root is read only for Shown::kRoot; the other rows carry kRootCount, which is no valid index
// into the flags.
struct PageRow {
  GarageMode mode;
  Shown shown;
  Root root;
  Action before = nullptr;  // runs before the page changes
  Action after = nullptr;   // runs after it
  // Runs first; false keeps the current page and mode.
  bool (*allowed)(garage&) = nullptr;
};

void ShowStars(garage& g) { g.ShowRespectAtGarage(); }
// Does nothing while the garage has no online part.
void HandToOnline(garage& g, GarageMode mode) {
  if (g.online) g.online->OnlinePageShown(mode);
}

void MenuBefore(garage& g);  // the server-stop notice, defined with the modal message below

// Turns the online flag on; MenuBefore is the counterpart that turns it off.
void OnlineAfter(garage& g) {
  g.CheckCarOffer();
  T4::SetOnline(true);
  g.SaveCurrentCarParamsToString();
  HandToOnline(g, GarageMode::Online);
  ShowStars(g);
}

// Without a saved user name the login page leads straight on to account creation. SwitchMode still
// ends with mode set to login, and the fade started here then runs a second round that switches to
// OnlineAccountCreate.
void LoginAfter(garage& g) {
  if (g.saved_username.empty()) {
    g.FadeMode(GarageMode::OnlineAccountCreate);
    return;
  }
  HandToOnline(g, GarageMode::login);
}

// A refusal leaves page and mode as they are, but ShowMessageModal has started a new fade by then,
// so the message page comes up when that fade turns.
bool NetworkForServers(garage& g) {
  if (g.world().device().NetworkReachable()) return true;
  g.ShowMessageModal("Интернет недоступен", "Internet is not reachable", nullptr);
  return false;
}

void CarPaintAfter(garage& g) {
  if (!g.tuning) return;
  g.tuning->ShowSelPartStyles();
  g.tuning->ShowCarColorToHSBSquare();  // the sliders show the chosen kind's strengths from the start
}

void CarSettingsAfter(garage& g) {
  if (g.gu) {
    g.gu->FreeUBContent();
    g.gu->ShowUpgradesPoints();
  }
  if (g.tuning) g.tuning->ShowTuningLevel();
}

// Action is a plain function pointer and cannot carry a mode along, so the mode is a template
// argument and each row gets a function of its own.
template <GarageMode kMode>
void OnlineSide(garage& g) {
  HandToOnline(g, kMode);
}

const std::array<PageRow, 40> kPageTable = {{
    {GarageMode::Undefined, Shown::kKeep, Root::kRootCount},
    {GarageMode::Menu, Shown::kRoot, Root::trGUIMainMenu, MenuBefore},
    {GarageMode::Options, Shown::kRoot, Root::trOptionsPnl},
    {GarageMode::Info, Shown::kKeep, Root::kRootCount},
    {GarageMode::CarSelect, Shown::kRoot, Root::trGUICarSelection},
    {GarageMode::Console, Shown::kRoot, Root::trConsole},
    {GarageMode::SelectOtherCarM5, Shown::kRoot, Root::trMessage},
    {GarageMode::SelectOtherCarWTCC, Shown::kRoot, Root::trMessageVesta},
    {GarageMode::SelectOtherCarBeInFuture, Shown::kRoot, Root::trMessageCarBeInFuture},
    {GarageMode::testPilot, Shown::kKeep, Root::kRootCount},
    {GarageMode::Online, Shown::kRoot, Root::trOnline, nullptr, OnlineAfter},
    {GarageMode::OnlineAccountSettings, Shown::kRoot, Root::trOnlineAccountSettings, nullptr,
     OnlineSide<GarageMode::OnlineAccountSettings>},
    {GarageMode::OnlineAccountCreate, Shown::kRoot, Root::trOnlineAccountCreate, nullptr,
     OnlineSide<GarageMode::OnlineAccountCreate>},
    {GarageMode::login, Shown::kRoot, Root::trOnlineLogin, nullptr, LoginAfter},
    {GarageMode::OnlineClansMenu, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineClanCreate, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineClanSettings, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineCheckHasClan, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineClansTop, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineLeaders, Shown::kRoot, Root::trLeaders, nullptr, OnlineSide<GarageMode::OnlineLeaders>},
    {GarageMode::OnlineChat, Shown::kNone, Root::kRootCount},
    {GarageMode::OnlineClanControl, Shown::kKeep, Root::kRootCount},
    {GarageMode::OnlineServers, Shown::kRoot, Root::trServers, nullptr, OnlineSide<GarageMode::OnlineServers>,
     NetworkForServers},
    {GarageMode::OnlineCreateRoom, Shown::kRoot, Root::trCreateServer, nullptr,
     OnlineSide<GarageMode::OnlineCreateRoom>},
    {GarageMode::OnlineRoomLobby, Shown::kNone, Root::kRootCount},
    {GarageMode::EnterLockedRoom, Shown::kRoot, Root::trEnterPassword, nullptr,
     OnlineSide<GarageMode::EnterLockedRoom>},
    {GarageMode::VersionInfo, Shown::kRoot, Root::trVerInfo},
    {GarageMode::FactoryControlAware, Shown::kRoot, Root::trFactoryControlTypeAware},
    {GarageMode::FirstControlSetup, Shown::kRoot, Root::trFirstControlSetup},
    {GarageMode::PersonalData, Shown::kRoot, Root::trPersonalData},
    {GarageMode::DeletePersonalDataQuestion, Shown::kRoot, Root::trDeleteProfile},
    {GarageMode::SelectOtherCarBuy, Shown::kRoot, Root::trMessageBuy},
    {GarageMode::AdsStarsAward, Shown::kRoot, Root::trAdsAward},
    {GarageMode::ModalMessage, Shown::kRoot, Root::trModalMessage},
    {GarageMode::SubsInfo, Shown::kRoot, Root::trSubsInfo},
    {GarageMode::Bonuses, Shown::kRoot, Root::trBonuses},
    {GarageMode::CarPaint, Shown::kRoot, Root::trCarPaint, nullptr, CarPaintAfter},
    {GarageMode::CarSettings, Shown::kRoot, Root::trCarSettings, ShowStars, CarSettingsAfter},
    {GarageMode::OnlineGame, Shown::kRoot, Root::trOnlineGame, nullptr, OnlineSide<GarageMode::OnlineGame>},
    {GarageMode::CrossPromo, Shown::kRoot, Root::trCrossPromo},
}};

// Searches by mode instead of indexing because 38 has no row: OnlineGame is number 39 but sits at
// index 38. Null means the reserved number or one out of range.
const PageRow* RowOf(GarageMode mode) {
  const auto row =
      std::find_if(kPageTable.begin(), kPageTable.end(), [mode](const PageRow& r) { return r.mode == mode; });
  return row == kPageTable.end() ? nullptr : &*row;
}

// Every loaded object named `name` in the subtree, inactive ones included.
platform::Object* FindInSubtree(platform::Transform& root, std::string_view name) {
  // An object is tested before its children, depth first, and the first match ends the search. One
  // that is being destroyed is passed over, but its children are still searched.
  if (root.object().name() == name && !root.object().destroying()) return &root.object();
  for (platform::Transform* child : root.children()) {
    if (platform::Object* found = FindInSubtree(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

const char* GaragePages::RootName(Root root) { return kRootNames[root]; }

// --- Fade ---

void garage::FadeMode(GarageMode target) {
  // Starts from 0 even in the middle of another fade: the newest target wins, and an earlier one
  // not yet switched to is dropped. The page itself changes later, in UpdateFade.
  fade.modeout = 0;
  fade.modeoutdelta = 1;
  newMode = target;
  fade.switching_mode = true;
}

void garage::UpdateFade(float dt) {
  if (!fade.switching_mode) return;
  fade.modeout += fade.modeoutdelta * dt * kFadeSpeed;
  if (fade.modeoutdelta >= 0) {
    if (fade.modeout > 1) {
      // Turned before SwitchMode because the hooks may call FadeMode, as LoginAfter does. Turned
      // afterwards, it would overwrite the new fade's +1, and that fade would end at once without
      // reaching its target.
      fade.modeoutdelta = -1;
      SwitchMode(newMode);
    }
  } else if (fade.modeout < 0) {
    fade.modeout = 0;
    fade.modeoutdelta = 0;
    fade.switching_mode = false;
  }
}

// --- Page table ---

void garage::SwitchMode(GarageMode target) {
  // A fade to the current mode runs no hooks and touches no page, though the fade itself still
  // plays to its end.
  if (target == mode) return;
  const PageRow* row = RowOf(target);
  if (!row) {  // the reserved number: no page
    mode = target;
    return;
  }
  // Asked before anything changes, so a refusal has nothing to undo.
  if (row->allowed && !row->allowed(*this)) return;
  if (row->before) row->before(*this);
  // For kNone the flags stay false and SetGUIConfig hides the roots. For kKeep it is not called at
  // all, so the switch time and the help bubble are left alone too.
  if (row->shown != Shown::kKeep) {
    GaragePages::Flags flags{};
    if (row->shown == Shown::kRoot) flags[row->root] = true;
    SetGUIConfig(flags);
  }
  if (row->after) row->after(*this);
  // Stored last: HideUpgradesAndPrepareCamToAnotherMode, which MenuBefore may call, must still
  // find CarSettings here to clear what that page put up.
  mode = target;
}

void garage::SetGUIConfig(const GaragePages::Flags& flags) {
  for (std::size_t i = 0; i < GaragePages::kRootCount; ++i) {
    platform::Object* page = pages.roots[i];
    if (!page) continue;
    if (pages.PageHidden) {
      pages.PageHidden->Show(*page, flags[i]);
    } else {
      page->SetActive(flags[i]);
    }
  }
  if (pages.header) pages.header->SetActive(!flags[Root::trOnlineGame]);
  // The text is chosen as the page opens, by the language of that moment. A language other than EN
  // or RU leaves the label as it was.
  if (flags[Root::trModalMessage] && lbModalMessageText) {
    if (lang == "EN") lbModalMessageText->SetText(ModalMessage_text_en);
    if (lang == "RU") lbModalMessageText->SetText(ModalMessage_text_ru);
  }
  LastSwitchModeTime = static_cast<float>(world().time().time);
  if (auto* bubble = world().Find<HelpMessage>(HelpMessage::kObjectName)) bubble->Deactivate();
}

// --- Menu's server-stop notice ---

namespace {
// Runs on the way into Menu. The English text decides whether there is a notice; a missing Russian
// one falls back to the default. The message starts a new fade, so Menu is shown first and the
// modal page replaces it one round later.
void MenuBefore(garage& g) {
  platform::SettingsStore& settings = g.world().settings();
  if (!settings.GetString("server_stop_message_en").empty()) {
    g.HideUpgradesAndPrepareCamToAnotherMode();
    g.ShowMessageModal(settings.GetString("server_stop_message_ru", "Сервер остановлен"),
                       settings.GetString("server_stop_message_en", "Server is stopped"), nullptr);
    // Deleted once the texts are handed to the message, so the notice comes up once and not on
    // each return to Menu.
    settings.DeleteKey("server_stop_message_en");
    settings.DeleteKey("server_stop_message_ru");
  }
  T4::SetOnline(false);
  ShowStars(g);
}
}  // namespace

// --- Modal message and help bubbles ---

void garage::ShowMessageModal(std::string messageRU, std::string messageEN, std::function<void()> doLast) {
  HideUpgradesAndPrepareCamToAnotherMode();
  // Callback and texts are stored before the fade because SetGUIConfig reads the texts when the
  // page opens. A later call replaces all three, and nullptr clears the callback.
  MessageDoLast = std::move(doLast);
  ModalMessage_text_en = std::move(messageEN);
  ModalMessage_text_ru = std::move(messageRU);
  FadeMode(GarageMode::ModalMessage);
}

void garage::HideUpgradesAndPrepareCamToAnotherMode() {
  // The upgrade points are put up by CarSettingsAfter, so they need taking down only when that
  // page is the one being left.
  if (mode == GarageMode::CarSettings) {
    if (tuning) tuning->HideNeedMore();
    if (gu) gu->HideUpgradePoints();
  }
  if (cam) cam->SwitchGCamMode(GarageCameraMode::gcmLook);
}

// Does nothing when no bubble has this object name or the language is neither EN nor RU.
void garage::ShowCustomMessage(std::string_view objMessage, std::string_view messageRU, std::string_view messageEN) {
  auto* bubble = world().Find<HelpMessage>(objMessage);
  if (!bubble) return;
  if (lang == "EN") bubble->ShowMessage(std::string(messageEN));
  if (lang == "RU") bubble->ShowMessage(std::string(messageRU));
}

void garage::HideCustomMessage(std::string_view objMessage) {
  if (auto* bubble = world().Find<HelpMessage>(objMessage)) bubble->Deactivate();
}

// --- First pages ---

void garage::CheckShowControlSetup() {
  fade.modeout = 0;
  fade.modeoutdelta = 1;
  // A missing key counts as 0, so a first start goes to the control setup. Otherwise CheckSubsInfo
  // has the last word and replaces the Menu set here: SubsInfoShow at 0 or absent gives SubsInfo,
  // another number gives Menu.
  if (world().plainSettings().GetInt("FirstControlSetup", 0) != 0) {
    newMode = GarageMode::Menu;
    fade.switching_mode = true;
    CheckSubsInfo();
  } else {
    FadeMode(GarageMode::FirstControlSetup);
  }
}

void garage::CheckSubsInfo() {
  FadeMode(world().plainSettings().GetInt("SubsInfoShow", 0) != 0 ? GarageMode::Menu : GarageMode::SubsInfo);
}

void garage::CheckShowCrossPromo(std::string_view command) {
  VUpd = true;
  // Kept before the fade starts, so the command is in place by the time the page opens.
  old_command = command;
  FadeMode(GarageMode::CrossPromo);
}

// Takes the scene's roots in order and returns the first match, inactive objects included, or null
// when there is none.
platform::Object* garage::FindInactiveObject(std::string_view name) const {
  for (platform::Object* root : world().roots()) {
    if (platform::Object* found = FindInSubtree(root->transform(), name)) return found;
  }
  return nullptr;
}

}  // namespace talvyn
