/*
 * Talks to the web backend for settings, accounts and rooms. A public call usually starts a
 * routine, which builds a form with a hash, posts it, waits for the reply, stores the result in a
 * field and hands it on to the scene's AccountPages or to the caller's callbacks. The settings
 * fetched at start take another path: they go through the settings store to the ads object and the
 * version message.
 */
#include "online/web/kor_server.h"

#include "core/ads/kor_ads.h"
#include "core/helpers/t4c.h"
#include "garage/hints/help_message_control.h"
#include "garage/hub/garage.h"
#include "garage/stars/local_user_r.h"
#include "online/web/account_pages.h"
#include "online/web/tuser.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/math/secure_random.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

using platform::HttpReply;
using platform::HttpTransfer;

namespace {

constexpr const char* kNetworkEN = "Network not reachable";
constexpr const char* kNetworkRU = "Сеть недоступна";

}  // namespace

// Searched afresh on each call, since the pages belong to a scene while this object moves on to
// the next one. Callers skip their step when the result is null.
AccountPages* KorServer::pages() const { return world().Find<AccountPages>(garage::kObjectName); }

// Lets one server survive: a newcomer that finds another removes itself and returns, before it can
// be kept across scenes or ask for settings again. A server already being destroyed does not
// count, otherwise the newcomer would give way to it and none would remain.
void KorServer::Awake() {
  for (KorServer* other : world().FindObjectsOfType<KorServer>(true)) {
    if (other != this && !other->object().destroying()) {
      world().DestroyImmediate(object());
      return;
    }
  }
  world().KeepAcrossScenes(object());
  if (!SettingsOK) GetActiveSettings();
}

std::shared_ptr<HttpTransfer> KorServer::Post(std::string_view endpoint, WebForm form) {
  return SendPost(world(), EndpointAddress(world(), endpoint), std::move(form));
}

void KorServer::LogFailure(std::string_view endpoint, const HttpReply& reply) {
  platform::log::Warning("web request \"{}\" failed: {}", endpoint, reply.error);
}

std::optional<int> KorServer::IntegerReply(const HttpReply& reply, std::string_view endpoint) {
  std::optional<int> value = ParseIntegerReply(reply.body);
  if (!value) platform::log::Warning("web request \"{}\": the reply is no integer", endpoint);
  return value;
}

// Returns whether the caller should go on to its last step. A failed request returns true with
// field untouched, so the zero that callers set beforehand is what gets reported. A reply that is
// no integer returns false, and the caller's routine ends there; a reply of 1 is stored and
// returns true.
bool KorServer::TakeCount(const HttpReply& reply, std::string_view endpoint, int& field) {
  if (!reply.ok) {
    LogFailure(endpoint, reply);
    return true;
  }
  const std::optional<int> value = IntegerReply(reply, endpoint);
  if (!value) return false;
  field = *value;
  return true;
}

// --- Settings at start ---

void KorServer::GetActiveSettings() { StartRoutine(RunGetActiveSettings()); }

// A failed request and an unreadable reply both end in the defaults. The values must be in the
// settings store first, because SetRate and ShowActiveVersionInfo read them back from there.
platform::Routine KorServer::RunGetActiveSettings() {
  const std::shared_ptr<HttpTransfer> transfer = SendGet(world(), SettingsAddress(world()));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("settings", reply);
  const std::optional<ActiveSettings> settings = reply.ok ? ParseSettingsReply(reply.body) : std::nullopt;
  if (settings) {
    world().settings().SetInt("ActiveVersion", settings->ActiveVersion);
    world().settings().SetInt("ARate", settings->ARate);
    ShowUpdPromo = settings->ShowUpdPromo;
    UpdString = settings->UpdString;
  } else {
    SetDefaultSettings();
  }
  SetRate();
  ShowActiveVersionInfo();
}

// Version 0 marks settings that could not be had; ShowActiveVersionInfo turns it into the network
// message.
void KorServer::SetDefaultSettings() {
  world().settings().SetInt("ActiveVersion", 0);
  world().settings().SetInt("ARate", kDefaultAdRate);
}

void KorServer::SetRate() {
  if (KorAds* ads = world().Find<KorAds>(KorAds::kObjectName)) {
    ads->ARate = world().settings().GetInt("ARate", kDefaultAdRate);
  }
}

void KorServer::ShowActiveVersionInfo() {
  platform::Object* anchor = world().Find("hms_version");
  if (!anchor) return;
  auto* bubble = world().Find<HelpMessageControl>(HelpMessageControl::kObjectName);
  if (!bubble) return;
  const int active = world().settings().GetInt("ActiveVersion", 0);
  // Zero has to be tested first, or an ordinary version, not being below 0, would end in the
  // message that no update is required. With 15 active, version 14 is told to update, while 15 and
  // 16 are not.
  if (active == 0) {
    bubble->ShowMessage("The network is unavailable.", "Сеть недоступна.", anchor, false);
  } else if (T4C::Version() < active) {
    bubble->ShowMessage("Version is out of date. Please update.", "Версия устарела. Пожалуйста, обновите.", anchor,
                        false);
  } else {
    bubble->ShowMessage("No update required.", "Обновление не требуется.", anchor, false);
  }
}

// Draws each character separately from 62 letters and digits, so repeats can occur. A length of 0
// or less gives an empty string; the clamp in reserve matters then, since -1 cast to size_t would
// ask for an enormous buffer.
std::string KorServer::CreatePassword(int length) {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  std::string password;
  password.reserve(static_cast<std::size_t>(std::max(length, 0)));
  for (int i = 0; i < length; ++i) {
    password += kAlphabet[platform::SecureRandomBelow(static_cast<std::uint32_t>(kAlphabet.size()))];
  }
  return password;
}

// --- Account ---

void KorServer::CheckUserExists(std::string username) { StartRoutine(RunCheckUserExists(std::move(username))); }

platform::Routine KorServer::RunCheckUserExists(std::string username) {
  WebForm form;
  form.Add("username", username).Add("hash", RequestHash(world(), username));
  const std::shared_ptr<HttpTransfer> transfer = Post("userexists2", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("userexists2", reply);
  user_exists = reply.body;
  // This step runs after a failure too, so the page hears back in either case.
  UserExistsLast();
}

void KorServer::UserExistsLast() {
  if (AccountPages* to = pages()) to->SetUsernameResult(user_exists);
}

void KorServer::AddUser(std::string username, std::string password) {
  StartRoutine(RunAddUser(std::move(username), std::move(password)));
}

// The strings are taken by value so that they live in the coroutine's frame: both are needed again
// after the wait, when the caller's own may be gone. The form carries the result of PassHash,
// while AddUserDoLast gets the password itself.
platform::Routine KorServer::RunAddUser(std::string username, std::string password) {
  WebForm form;
  form.Add("username", username)
      .Add("hash", RequestHash(world(), username))
      .Add("passhash", PassHash(password))
      .Add("hasimage", std::int64_t{0});
  const std::shared_ptr<HttpTransfer> transfer = Post("adduser", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("adduser", reply);
  add_user = reply.body;
  AddUserDoLast(username, password, !reply.ok);
}

// Sorts the outcome into three cases: no reply, a refusal and success. The first two return before
// any account field is touched. On success the page's record and the hub's saved login both take
// the new name and password, and AddedUserOk comes last because the page then moves on to the
// login.
void KorServer::AddUserDoLast(const std::string& username, const std::string& password, bool failed) {
  auto* hub = world().Find<garage>(garage::kObjectName);
  if (failed) {
    // Nothing was said about the name: the player is told so, and the saved account stays.
    if (hub) hub->ShowMessageModal(kNetworkRU, kNetworkEN, nullptr);
    return;
  }
  if (!IsSuccessFlag(add_user)) {
    if (hub) {
      hub->ShowMessageModal("Такой пользователь уже есть в базе\nПожалуйста измените логин и попробуйте еще раз",
                            "This user already exists in the database\nPlease change your login and try again",
                            nullptr);
    }
    return;
  }
  AccountPages* to = pages();
  if (to) {
    to->accountUser().username = username;
    to->accountUser().password = password;
  }
  if (hub) {
    hub->saved_username = username;
    hub->saved_password = password;
  }
  LocalUserR::Fish();
  if (to) to->AddedUserOk();
}

void KorServer::UpdateUser(std::string username_old, std::string username_new, std::string password_old,
                           std::string password_new) {
  StartRoutine(RunUpdateUser(std::move(username_old), std::move(username_new), std::move(password_old),
                             std::move(password_new)));
}

platform::Routine KorServer::RunUpdateUser(std::string username_old, std::string username_new, std::string password_old,
                                           std::string password_new) {
  // Zeroed before sending, because TakeCount leaves the field alone after a failure and a count
  // from an earlier update would otherwise be reported again.
  user_updated = 0;
  WebForm form;
  form.Add("hash", RequestHash(world(), username_old))
      .Add("username_old", username_old)
      .Add("username_new", username_new)
      .Add("passhash_old", PassHash(password_old))
      .Add("passhash_new", PassHash(password_new));
  const std::shared_ptr<HttpTransfer> transfer = Post("updateuser", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!TakeCount(reply, "updateuser", user_updated)) co_return;
  UpdateUserLast();
}

void KorServer::UpdateUserLast() {
  if (AccountPages* to = pages()) to->UpdateUserLast(user_updated);
}

void KorServer::DeleteUserData(std::string username, std::string password) {
  StartRoutine(RunDeleteUserData(std::move(username), std::move(password)));
}

// Works like RunUpdateUser: the page gets 0 after a failed request, and is not called when the
// reply is no integer.
platform::Routine KorServer::RunDeleteUserData(std::string username, std::string password) {
  user_deleted = 0;
  WebForm form;
  form.Add("hash", RequestHash(world(), username)).Add("username", username).Add("passhash", PassHash(password));
  const std::shared_ptr<HttpTransfer> transfer = Post("delprofile", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!TakeCount(reply, "delprofile", user_deleted)) co_return;
  DeleteUserDataLast();
}

void KorServer::DeleteUserDataLast() {
  if (AccountPages* to = pages()) to->DeleteUserDataLast(user_deleted);
}

void KorServer::GetMaxId() { StartRoutine(RunGetMaxId()); }

// Does without TakeCount, since a failure must reach the page as -1. A reply that is no integer
// leaves maxid as it was, and the page is not called.
platform::Routine KorServer::RunGetMaxId() {
  WebForm form;
  form.Add("hash", NewIdHash(world()));
  const std::shared_ptr<HttpTransfer> transfer = Post("maxid", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("maxid", reply);
    maxid = -1;
  } else {
    const std::optional<int> highest = IntegerReply(reply, "maxid");
    if (!highest) co_return;
    maxid = *highest;
  }
  if (AccountPages* to = pages()) to->ReceivedMaxId(maxid);
}

void KorServer::GetTUser(std::string username, std::string password, AccountReceiver setid, Action finish) {
  StartRoutine(RunGetTUser(std::move(username), std::move(password), std::move(setid), std::move(finish)));
}

// Calls back even after a failure, then with the values of a default AccountNumbers. tuser_failed
// is set before either callback runs, so they can tell a failed request from one that was
// answered. setid comes before finish, so finish can count on the numbers having been delivered;
// either may be empty.
platform::Routine KorServer::RunGetTUser(std::string username, std::string password, AccountReceiver setid,
                                         Action finish) {
  WebForm form;
  form.Add("hash", RequestHash(world(), username)).Add("username", username).Add("passhash", PassHash(password));
  const std::shared_ptr<HttpTransfer> transfer = Post("tuser", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("tuser", reply);
  tuser_failed = !reply.ok;
  const AccountNumbers numbers = reply.ok ? ParseTuserReply(reply.body) : AccountNumbers{};
  if (setid) setid(numbers.id, numbers.has_image, numbers.admin, numbers.banned, numbers.respect, numbers.oss);
  if (finish) finish();
}

// With an id of 0 or less nothing is sent and finish is not called, so a caller must not wait for
// it in that case.
void KorServer::SetUserOss(int id, std::string password, int oss, Action finish) {
  if (id > 0) StartRoutine(RunSetUserOss(id, std::move(password), oss, std::move(finish)));
}

// The hash is made from the password hash, as the form names the account by id and carries no user
// name. finish also runs after a failed request, with oss_updated still 0.
platform::Routine KorServer::RunSetUserOss(int id, std::string password, int oss, Action finish) {
  oss_updated = 0;
  const std::string passhash = PassHash(password);
  WebForm form;
  form.Add("hash", RequestHash(world(), passhash))
      .Add("id", std::int64_t{id})
      .Add("passhash", passhash)
      .Add("oss", std::int64_t{oss});
  const std::shared_ptr<HttpTransfer> transfer = Post("setuseross", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!TakeCount(reply, "setuseross", oss_updated)) co_return;
  if (finish) finish();
}

// --- Rooms ---

void KorServer::AddRoomOnline(std::string address, int port, std::string room_name, int players, int max_players,
                              int map, std::string room_password, int version) {
  StartRoutine(RunAddRoom(std::move(address), port, std::move(room_name), players, max_players, map,
                          std::move(room_password), version));
}

platform::Routine KorServer::RunAddRoom(std::string address, int port, std::string room_name, int players,
                                        int max_players, int map, std::string room_password, int version) {
  WebForm form;
  form.Add("address", address)
      .Add("port", std::int64_t{port})
      .Add("room_name", room_name)
      .Add("players", std::int64_t{players})  // a host repeats the announcement, so the list shows who is in
      .Add("max_players", std::int64_t{max_players})
      .Add("map", std::int64_t{map})
      .Add("pass", room_password)
      .Add("hash", RequestHash(world(), room_name))
      .Add("version", std::int64_t{version});
  const std::shared_ptr<HttpTransfer> transfer = Post("addroom", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("addroom", reply);
  // The answer to AddUser goes into this same field. It is read right below with no wait in
  // between; later readers find whichever reply came last.
  add_user = reply.body;
  AddRoomDoLast();
}

// A refusal or a failure ends here without a call to the page.
void KorServer::AddRoomDoLast() {
  if (!IsSuccessFlag(add_user)) return;
  if (AccountPages* to = pages()) to->AddedRoomOk();
}

void KorServer::DelRoom(std::string room_name) { StartRoutine(RunDelRoom(std::move(room_name))); }

platform::Routine KorServer::RunDelRoom(std::string room_name) {
  WebForm form;
  form.Add("room_name", room_name).Add("hash", RequestHash(world(), room_name));
  const std::shared_ptr<HttpTransfer> transfer = Post("delroom", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  // Waiting keeps the routine, and with it this hold on the transfer, until the request has ended.
  co_await arrived;  // the reply is not read
}

}  // namespace talvyn
