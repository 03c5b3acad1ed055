// The user row's requests: its info by name or by id, its avatar picture and its status.
#include "core/ads/kor_ads.h"
#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "online/web/room_player_objects.h"
#include "online/web/user_plate.h"
#include "online/web/user_record.h"
#include "online/web/web_picture.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"

namespace talvyn {

using platform::HttpReply;
using platform::HttpTransfer;

// The callbacks are taken by value, so the coroutine holds its own copies through the wait even if
// the caller's are gone. A well-formed reply with user id 0 counts as an error, just like a failed
// request or a malformed body.
platform::Routine UserRecord::GetInfoByName(Action success, Action failure) {
  WebForm form;
  form.Add("username", username).Add("hash", RequestHash(world(), username));
  const std::shared_ptr<HttpTransfer> transfer = SendPost(world(), userImageURL, std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  const std::optional<UserByName> user = reply.ok ? ParseUserImageReply(reply.body) : std::nullopt;
  // A failed or unreadable reply skips this block, so the row keeps the numbers it had before the
  // request.
  if (user) {
    user_image_id = user->image_id;
    is_admin = user_status = user->is_admin;
    userid = user->userid;
    banned = user->banned;
    respect = user->respect;
    ShowStatus(user_status);
  }
  // The name and mode are set before the callback runs, so the callback sees the row in its new
  // state.
  if (user && userid != 0) {
    platform::log::Info("acc ok");
    SetTxtUserNameTo(username);
    mode = UserRecordMode::GettingPicture;
    if (success) success();
  } else {
    platform::log::Info("acc error");
    mode = UserRecordMode::LoadingError;
    if (failure) failure();
  }
  // This and the status update below run after an error as well as after success.
  if (ShowStarsWhenLoaded) {
    if (auto* hub = world().Find<garage>(garage::kObjectName)) hub->ShowRespectAtGarage();
  }
  if (auto_update_status) UpdateMyStatusToServer();
}

platform::Routine UserRecord::GetInfoById() {
  const std::string id_text = std::to_string(userid);
  WebForm form;
  form.Add("id", id_text).Add("hash", RequestHash(world(), id_text));
  const std::shared_ptr<HttpTransfer> transfer = SendPost(world(), userInfoURL, std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  const std::optional<UserById> user = reply.ok ? ParseUserInfoReply(reply.body) : std::nullopt;
  // Unlike an empty name, a failed or malformed reply leaves the previous name and status
  // untouched.
  if (!user) {
    mode = UserRecordMode::LoadingError;
    co_return;
  }
  // A user without a name is no user: the row keeps only what the reply said and shows the error.
  username = user->username;
  user_status = user->status;
  if (username.empty()) {
    mode = UserRecordMode::LoadingError;
    co_return;
  }
  is_admin = user->status;
  banned = user->banned;
  // This reply carries a flag instead of a picture id, so the user id doubles as one: user 57 with
  // has_image 1 gets picture id 57, and with any other value 0.
  user_image_id = user->has_image == 1 ? userid : 0;
  respect = user->respect;
  ShowStatus(user_status);
  SetTxtUserNameTo(username);
  mode = UserRecordMode::GettingPicture;
}

platform::Routine UserRecord::DownloadPicture(int picture_id) {
  tex = NewPictureTexture(kPictureSize, true);
  // The local pointer ties this download to its own texture through the wait, even if tex is given
  // another one meanwhile.
  const std::shared_ptr<platform::Texture> picture = tex;
  const std::shared_ptr<HttpTransfer> transfer = SendGet(world(), UserImageAddress(world(), picture_id));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  // A picture that does not come leaves the default one in place.
  const bool loaded = LoadPicture(transfer->reply(), *picture);
  if (loaded && imgUser) {
    imgUser->texture = picture;
    FitAspect(*imgUser, *picture);
  }
  // These two run after a failed download too; only the plates below need a picture to have
  // arrived.
  ShowStatus(user_status);
  LoadedStep();
  if (!loaded || !T4::IsOnline()) co_return;
  // The plates are looked up by name after the wait, so one that is absent by then is skipped.
  if (auto* plate = world().Find<UserPlate>(room_objects::Name(room_objects::kPlate, userid)))
    plate->SetPicture(picture);
  if (auto* plate = world().Find<UserPlate>(room_objects::Name(room_objects::kPlate3D, userid)))
    plate->UpdateAvatar(*this);
}

void UserRecord::UpdateMyStatusToServer() {
  auto* ads = world().Find<KorAds>(KorAds::kObjectName);
  // Nothing is sent when the ads object is absent or already holds the same status. The request
  // uses the name and password saved in the garage, not this row's name.
  if (!ads || user_status == ads->user_status) return;
  auto* hub = world().Find<garage>(garage::kObjectName);
  if (!hub) return;
  StartRoutine(SendStatus(hub->saved_username, hub->saved_password, user_status));
}

platform::Routine UserRecord::SendStatus(std::string name, std::string password, int status) {
  WebForm form;
  // The name goes both as it is and inside the request hash; the password goes only as its digest.
  form.Add("hash", RequestHash(world(), name))
      .Add("username", name)
      .Add("passhash", PassHash(password))
      .Add("new_status", std::int64_t{status});
  const std::shared_ptr<HttpTransfer> transfer = SendPost(world(), updateUserStatus, std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const HttpReply& reply = transfer->reply();
  if (reply.ok) {
    platform::log::Info("status update answered: {}", TrimBlanks(reply.body));
  } else {
    platform::log::Warning("status update failed: {}", reply.error);
  }
}

}  // namespace talvyn
