// The request routines that a caller starts on its own component, so that each ends with whoever asked. The
// client itself may be gone by the time a reply arrives; the routine then ends without handling it.
#include "core/helpers/t4c.h"
#include "garage/hub/garage.h"
#include "online/web/account_pages.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace talvyn {

using platform::HttpReply;
using platform::HttpTransfer;

namespace {

constexpr std::string_view kStartHash = "starthash";

}  // namespace

platform::Routine KorServer::PostUserImage(std::string username, std::string password, std::vector<std::uint8_t> png,
                                           Action finish) {
  WebForm form;
  form.Add("username", username)
      .Add("passhash", PassHash(password))
      .Add("hash", RequestHash(world(), username))
      .AddFile({"fileUpload", "screenShot.png", "image/png", std::move(png)});
  const std::shared_ptr<HttpTransfer> transfer = Post("addimage", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (reply.ok) {
    platform::log::Info("picture upload answered: {}", reply.body);
  } else {
    LogFailure("addimage", reply);
  }
  if (finish) finish();
}

platform::Routine KorServer::UserExists(std::string username, Action finish) {
  const platform::Handle<KorServer> self(this);
  WebForm form;
  form.Add("username", username).Add("hash", RequestHash(world(), username));
  const std::shared_ptr<HttpTransfer> transfer = Post("userexists2", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) LogFailure("userexists2", reply);
  user_exists = reply.body;
  if (finish) finish();
}

platform::Routine KorServer::UserLoginToKorvanta(std::string username, std::string password, Action finish) {
  const platform::Handle<KorServer> self(this);
  const std::string version = std::to_string(T4C::Version());
  WebForm form;
  form.Add("username", username)
      .Add("hash", RequestHash(world(), username + version))
      .Add("passhash", PassHash(password))
      .Add("version", version);
  const std::shared_ptr<HttpTransfer> transfer = Post("userlogin", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  checkedLogin = true;
  auto* hub = world().Find<garage>(garage::kObjectName);
  if (!reply.ok) {
    LogFailure("userlogin", reply);
    if (hub) hub->ShowMessageModal("Не получилось присоединиться. Ошибка.", "Cant login. There is an error.", nullptr);
    co_return;
  }
  login_exists = reply.body;
  if (IsSuccessFlag(login_exists)) {
    if (finish) finish();
    co_return;
  }
  ++loginfail_count;
  if (auto* to = world().Find<AccountPages>(garage::kObjectName)) {
    to->accountUser().username.clear();
    to->accountUser().password.clear();
  }
  const std::vector<std::string_view> texts = SplitKeepingEmpty(login_exists, ",");
  if (hub) hub->ShowMessageModal(std::string(texts.size() > 1 ? texts[1] : texts[0]), std::string(texts[0]), nullptr);
}

platform::Routine KorServer::ieSetUserRespect(int id, std::string password, int respect, Action finish) {
  const platform::Handle<KorServer> self(this);
  respect_updated = 0;
  const std::string passhash = PassHash(password);
  WebForm form;
  form.Add("hash", RequestHash(world(), passhash))
      .Add("id", std::int64_t{id})
      .Add("passhash", passhash)
      .Add("respect", std::int64_t{respect});
  const std::shared_ptr<HttpTransfer> transfer = Post("setuserrespect", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!TakeCount(reply, "setuserrespect", respect_updated)) co_return;
  if (finish) finish();
}

platform::Routine KorServer::ieSetUserRespect(std::string username, std::string password, int respect, Action finish) {
  const platform::Handle<KorServer> self(this);
  respect_updated = 0;
  WebForm form;
  form.Add("hash", RequestHash(world(), username))
      .Add("username", username)
      .Add("passhash", PassHash(password))
      .Add("respect", std::int64_t{respect});
  const std::shared_ptr<HttpTransfer> transfer = Post("setuserrespect2", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!TakeCount(reply, "setuserrespect2", respect_updated)) co_return;
  if (finish) finish();
}

platform::Routine KorServer::DisplayLeaders(int start, Action finish, Action failed) {
  const platform::Handle<KorServer> self(this);
  WebForm form;
  form.Add("hash", RequestHash(world(), kStartHash))
      .Add("starthash", std::string(kStartHash))
      .Add("start", std::int64_t{start});
  const std::shared_ptr<HttpTransfer> transfer = Post("display", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("display", reply);
    if (failed) failed();
    co_return;
  }
  DisplayText = reply.body;
  if (finish) finish();
}

platform::Routine KorServer::ieGetUserPlace(int id, Action finish) {
  const platform::Handle<KorServer> self(this);
  const std::string id_text = std::to_string(id);
  WebForm form;
  form.Add("id", id_text).Add("hash", RequestHash(world(), id_text));
  const std::shared_ptr<HttpTransfer> transfer = Post("getuserplace", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("getuserplace", reply);
    co_return;
  }
  if (TrimBlanks(reply.body).empty()) co_return;
  const std::optional<int> place = IntegerReply(reply, "getuserplace");
  if (!place) co_return;
  userplace = *place;
  if (finish) finish();
}

platform::Routine KorServer::ieAddUserAuto(Action finish) {
  const platform::Handle<KorServer> self(this);
  WebForm form;
  form.Add("hash", RequestHash(world(), ""));
  const std::shared_ptr<HttpTransfer> transfer = Post("adduserauto", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("adduserauto", reply);
    co_return;
  }
  const std::optional<AutoAccount> account = ParseAddUserAutoReply(reply.body);
  if (!account) {
    platform::log::Warning("web request \"adduserauto\": the reply is no account");
    co_return;
  }
  new_user = account->user;
  new_pass = account->pass;
  new_user_id = account->id;
  if (finish) finish();
}

platform::Routine KorServer::ieGetRespect(std::string username, Action finish) {
  const platform::Handle<KorServer> self(this);
  WebForm form;
  form.Add("username", username).Add("hash", RequestHash(world(), username));
  const std::shared_ptr<HttpTransfer> transfer = Post("getrespect", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("getrespect", reply);
    co_return;
  }
  const std::optional<int> respect = IntegerReply(reply, "getrespect");
  if (!respect) co_return;
  received_respect = *respect;
  if (finish) finish();
}

platform::Routine KorServer::DisplayRooms(Action first, Action second) {
  const platform::Handle<KorServer> self(this);
  WebForm form;
  form.Add("hash", RequestHash(world(), kStartHash)).Add("starthash", std::string(kStartHash));
  const std::shared_ptr<HttpTransfer> transfer = Post("rooms", std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!self) co_return;
  const HttpReply& reply = transfer->reply();
  if (!reply.ok) {
    LogFailure("rooms", reply);
    co_return;
  }
  DisplayText = reply.body;
  if (first) first();
  if (second) second();
}

}  // namespace talvyn
