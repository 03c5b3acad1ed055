// The online side as the hub sees it: the saved login, the web backend's settings, and the pages and
// commands the hub hands over.
#include "online/pages/online_pages.h"

#include "garage/hub/garage.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "online/web/user_record.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn {

namespace {

// The account name fields refuse the characters that separate the web backend's reply fields.
void FilterName(platform::InputField* field) {
  // The scene may leave either name field unset; a missing field simply gets no filter.
  if (!field) return;
  // Each typed character is judged alone: the text so far and the position are ignored, so the
  // rule cannot depend on what is already in the field.
  field->onValidateInput = [](const std::u32string&, std::size_t, char32_t typed) { return garage::UNValidate(typed); };
}

}  // namespace

// Defined here and not in the header, because user_ is a unique_ptr to Tuser, which the header
// only declares; creating and destroying it needs the full type.
OnlinePages::OnlinePages() = default;
OnlinePages::~OnlinePages() = default;

void OnlinePages::Awake() {
  if (!user_) LoadLoginDataFromDevice();
}

// At the start rather than on waking, so that whoever made the fields has handed them over.
void OnlinePages::Start() {
  FilterName(mUsername);
  FilterName(inputUsernameNew);
}

garage* OnlinePages::hub() const { return object().GetComponent<garage>(); }

KorServer* OnlinePages::server() const { return world().Find<KorServer>(KorServer::kObjectName); }

// --- The saved login and the settings ---

void OnlinePages::LoadLoginDataFromDevice() {
  // The record is made once. A repeated call reads the stored login into the same object, so a
  // reference obtained from user() survives it.
  if (!user_) user_ = std::make_unique<Tuser>(world(), server());
  user_->LoadLoginDataFromDevice();
}

// Loads on first use, so a caller gets a record even before Awake. The const getters below do not
// load: without a record they answer with an empty text, 0 or false.
Tuser& OnlinePages::user() {
  if (!user_) LoadLoginDataFromDevice();
  return *user_;
}

std::string OnlinePages::SavedPassword() const { return user_ ? user_->password : std::string(); }

void OnlinePages::GetActiveSettings() {
  if (KorServer* client = server()) client->GetActiveSettings();
}

int OnlinePages::userId() const { return user_ ? user_->id : 0; }

bool OnlinePages::userLoaded() const { return user_ && user_->status == Tuser::TuserStatus::tuLoaded; }

std::string OnlinePages::userName() const { return user_ ? user_->username : std::string(); }

bool OnlinePages::ShowUpdPromo() const {
  const KorServer* client = server();
  return client && client->ShowUpdPromo == 1;
}

std::string OnlinePages::UpdString() const {
  const KorServer* client = server();
  return client ? client->UpdString : std::string();
}

// --- Pages ---

void OnlinePages::OnlinePageShown(GarageMode mode) {
  switch (mode) {
    case GarageMode::Online:
      ShowOwnRow();
      break;
    case GarageMode::OnlineAccountSettings:
      OpenAccountSettings();
      break;
    case GarageMode::OnlineAccountCreate:
      OpenAccountCreate();
      break;
    case GarageMode::login:
      OpenLogin();
      break;
    case GarageMode::OnlineLeaders:
      // While loadedLeaders is set, showing the page again sends no new request and keeps the rows
      // it has.
      if (!loadedLeaders) {
        GetUserPlace();
        RefreshLeaders();
      }
      break;
    default:
      ShowRoomPage(mode);
      break;
  }
}

// The shown room list renews itself while the account is loaded.
void OnlinePages::OnlineUpdate(GarageMode mode) {
  if (mode != GarageMode::OnlineServers) return;
  // An id of 0 stands for no loaded account, so Connect is hidden and the list is not renewed
  // until an id arrives.
  platform::SetActiveIfAny(btnConnect, userId() > 0);
  const auto now = static_cast<float>(world().time().time);
  // roomListUpdateLastTime starts at -10, so if nothing has refreshed the list yet, the first pass
  // comes just after 3 s. After a refresh at 20 s the next one is due once the clock is past 30 s.
  if (userId() > 0 && now > kRoomListWarmUp && now - roomListUpdateLastTime > kRoomListPeriod) RefreshRoomList();
}

void OnlinePages::ShowOwnRow() {
  if (userRecord) user().ShowToUserRecord(*userRecord);
  if (garage* g = hub()) g->ShowRespectAtGarage();
  // Runs last, after the row and the respect are written, so that the panel is laid out around its
  // new contents.
  if (userPanel) platform::RunLayout(*userPanel);
}

// --- Commands ---

void OnlinePages::OnlineCommand(std::string_view command) {
  garage* g = hub();
  KorServer* client = server();
  // Without the hub no command runs, not even a room command.
  if (!g) return;
  if (command == "login") {
    g->saved_username = mUsername ? mUsername->text() : std::string();
    g->saved_password = mPassword ? mPassword->text() : std::string();
    // An empty name means that no account was typed: the backend is asked for its highest id
    // instead of opening the login page.
    if (g->saved_username.empty()) {
      GetMaxId();
    } else {
      g->FadeMode(GarageMode::login);
    }
  } else if (command == "create_account") {
    if (client && mUsername && mPassword) client->AddUser(mUsername->text(), mPassword->text());
  } else if (command == "update_account") {
    SaveAccountSettings();
  } else if (command == "unlogin") {
    Unlogin();
  } else if (command == "DeleteProfileNow") {
    if (client) client->DeleteUserData(g->saved_username, g->saved_password);
  } else {
    // Whatever is not an account command goes on to the room pages, which ignore a text they do
    // not know.
    RoomCommand(command);
  }
}

void OnlinePages::GetMaxId() {
  if (KorServer* client = server()) client->GetMaxId();
}

void OnlinePages::GoToStars() {
  // A name without an id is a login not yet confirmed by the backend: its information is fetched
  // first and the stars page follows on the reply. With an id, or with no name at all, there is
  // nothing to wait for.
  if (user().id < 1 && !user().username.empty()) {
    user().GetInfo(Later(&OnlinePages::OnConnectedAccountGoToStars));
  } else {
    OnConnectedAccountGoToStars();
  }
}

// --- The account that the web backend made by itself ---

GarageOnline::NewAccount OnlinePages::AddedAccount() const {
  const KorServer* client = server();
  if (!client) return {};
  return {client->new_user, client->new_pass, client->new_user_id};
}

void OnlinePages::StoreLogin(const std::string& username, const std::string& password) {
  Tuser::StoreLogin(world(), username, password);
}

// The password and the callback are taken by value and moved on, since a coroutine can outlive the
// caller's arguments. Without the backend client the routine ends at once and finish is not
// called.
platform::Routine OnlinePages::SetUserRespect(int id, std::string password, int respect, std::function<void()> finish) {
  if (KorServer* client = server())
    co_await client->ieSetUserRespect(id, std::move(password), respect, std::move(finish));
}

}  // namespace talvyn
