// The account pages' operations: proposing and creating an account, logging in, the account settings,
// deleting the account's data, logging out and the stars page's login check.
#include <string>
#include <utility>

#include "core/helpers/game_pages.h"
#include "core/helpers/t4c.h"
#include "garage/hub/garage.h"
#include "online/pages/online_pages.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "online/web/user_record.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn {

namespace {

constexpr std::string_view kNewAccountPrefix = "T_User";

std::string TextOf(const platform::InputField* field) { return field ? field->text() : std::string(); }

void SetTextOf(platform::InputField* field, std::string_view text) {
  if (field) field->SetText(text);
}

void ToggleMasked(platform::InputField* field) {
  if (!field) return;
  using Type = platform::InputField::ContentType;
  field->SetContentType(field->contentType() == Type::kPassword ? Type::kStandard : Type::kPassword);
}

}  // namespace

std::function<void()> OnlinePages::Later(void (OnlinePages::*operation)()) {
  return [target = platform::Handle<OnlinePages>(*this), operation] {
    if (target) ((*target).*operation)();
  };
}

const std::string& OnlinePages::lang() const {
  static const std::string kEnglish = "EN";
  const garage* g = hub();
  return g ? g->lang : kEnglish;
}

void OnlinePages::Message(std::string en, std::string ru, std::function<void()> doLast) {
  if (garage* g = hub()) g->ShowMessageModal(std::move(ru), std::move(en), std::move(doLast));
}

bool OnlinePages::AccountValid() const { return user_ && user_->valid(); }

// The account now in the record is the one this device keeps.
void OnlinePages::StoreCredentials() {
  if (garage* g = hub()) {
    g->saved_username = user().username;
    g->saved_password = user().password;
  }
  user().SaveLoginDataToDevice();
}

// --- New account ---

void OnlinePages::GetMaxIdAndGoAccCreate() { GetMaxId(); }

void OnlinePages::ReceivedMaxId(std::int64_t id) {
  maxId = id;
  if (garage* g = hub()) g->FadeMode(GarageMode::OnlineAccountCreate);
}

// The proposed account: a name from the highest id so far, and a password made for it.
void OnlinePages::OpenAccountCreate() {
  user().username = std::string(kNewAccountPrefix) + std::to_string(maxId);
  user().password = KorServer::CreatePassword(KorServer::kCreatedPasswordLength);
  SetTextOf(mUsername, user().username);
  SetTextOf(mPassword, user().password);
  if (KorServer* client = server()) client->CheckUserExists(user().username);
}

void OnlinePages::SetUsernameResult(const std::string& reply) {
  if (lblUsernameResult) lblUsernameResult->SetText(T4C::SetUsernameResultFrom01(reply));
  const bool taken = reply == "1";
  platform::SetActiveIfAny(btnLogin, taken);
  platform::SetActiveIfAny(btnCreateAccount, !taken);
}

void OnlinePages::SetUsername() {
  user().username = TextOf(mUsername);
  if (KorServer* client = server()) client->CheckUserExists(user().username);
}

void OnlinePages::SetUserPassword() { user().password = TextOf(mPassword); }

void OnlinePages::SetSrchName() {
  if (KorServer* client = server()) client->CheckUserExists(TextOf(mSrchUser));
}

void OnlinePages::UserAlreadyExists() {
  if (garage* g = hub()) g->FadeMode(GarageMode::OnlineAccountCreate);
}

void OnlinePages::AddedUserOk() {
  garage* g = hub();
  if (g && g->mode == GarageMode::OnlineAccountCreate) g->FadeMode(GarageMode::login);
}

// --- Login ---

void OnlinePages::OpenLogin() {
  garage* g = hub();
  if (!g || g->saved_username.empty()) return;  // the hub goes on to a new account
  user().username = g->saved_username;
  user().password = g->saved_password;
  user().GetInfo(Later(&OnlinePages::OnConnectedAccount));
}

void OnlinePages::OnConnectedAccount() {
  garage* g = hub();
  if (!g) return;
  if (AccountValid()) {
    StoreCredentials();
    g->FadeMode(GarageMode::Online);
    return;
  }
  if (user().status == Tuser::TuserStatus::tuFailedToLoad) {
    // The server was not reached: that says nothing about the password, and the saved account stays.
    Message("Network not reachable", "Сеть недоступна");
    return;
  }
  g->saved_username.clear();
  g->saved_password.clear();
  user().id = 0;
  user().status = Tuser::TuserStatus::tuDefault;
  user().username.clear();
  user().password.clear();
  g->HideUpgradesAndPrepareCamToAnotherMode();
  Message("The user exists but the password is incorrect", "Пользователь существует, но пароль неверный",
          Later(&OnlinePages::GetMaxIdAndGoAccCreate));
}

void OnlinePages::OnConnectedAccountGoToStars() {
  if (AccountValid()) {
    StoreCredentials();
    if (garage* g = hub()) g->FadeMode(GarageMode::AdsStarsAward);
    return;
  }
  if (user().status == Tuser::TuserStatus::tuFailedToLoad) {
    Message("Network not reachable", "Сеть недоступна");
    return;
  }
  Message("You need to login to save stars. \n Please, press <color=#ff9999>play online</color> to login",
          "Нужно войти в аккаунт для получения звезд \n Пожалуйста, нажмите <color=#ff9999>сетевая игра</color> "
          "чтобы войти в аккаунт");
}

// --- Account settings ---

void OnlinePages::OpenAccountSettings() {
  const garage* g = hub();
  if (!g) return;
  updated_avatar = false;
  SetTextOf(inputPasswordOld, g->saved_password);
  SetTextOf(inputPasswordNew, g->saved_password);
  SetTextOf(inputUsernameOld, g->saved_username);
  SetTextOf(inputUsernameNew, g->saved_username);
  if (userImage && userRecord && userRecord->imgUser) userImage->texture = userRecord->imgUser->texture;
  CheckCanSaveUser();
}

void OnlinePages::CheckCanSaveUser() { platform::SetActiveIfAny(SaveAccountParams, !TextOf(inputUsernameNew).empty()); }

// The name on the device changes only once the web backend has taken the new one (UpdateUserLast): storing
// it first would leave the device with a name the backend does not know when the change is refused.
void OnlinePages::SaveAccountSettings() {
  garage* g = hub();
  if (!g) return;
  if (userRecord) userRecord->LoadRecordOffline(TextOf(inputUsernameOld), nullptr, nullptr);
  g->SwitchMode(GarageMode::Online);
  if (updated_avatar) UploadAvatarToServer();
  UpdateUser();
}

void OnlinePages::UpdateUser() {
  if (KorServer* client = server()) {
    client->UpdateUser(TextOf(inputUsernameOld), TextOf(inputUsernameNew), TextOf(inputPasswordOld),
                       TextOf(inputPasswordNew));
  }
}

void OnlinePages::UpdateUserLast(int flag) {
  platform::SetActiveIfAny(lbUpdateUserIcorrect, flag == 0);
  if (flag == 0) return;
  garage* g = hub();
  if (!g) return;
  user().username = TextOf(inputUsernameNew);
  user().password = TextOf(inputPasswordNew);
  StoreCredentials();  // the backend has the new ones now; the old ones would no longer open the account
  g->SwitchMode(GarageMode::login);
}

void OnlinePages::UploadAvatarToServer() {
  const garage* g = hub();
  KorServer* client = server();
  if (!g || !client || !userImage || !userImage->texture) return;
  StartRoutine(client->PostUserImage(g->saved_username, g->saved_password, userImage->texture->EncodePng(),
                                     Later(&OnlinePages::UserImagePostComplete)));
}

// --- Deleting the account's data, logging out ---

void OnlinePages::DeleteUserDataLast(int flag) {
  garage* g = hub();
  if (!g) return;
  if (flag == 0) {
    Message("There is an error while delete profile data. Please try again later.",
            "Возникла ошибка при удалении записи пользователя, попробуйте повторить еще раз");
    return;
  }
  user().Unlogin();  // both stored credentials go with the record
  g->saved_username.clear();
  g->saved_password.clear();
  g->FadeOut("garage");
}

void OnlinePages::Unlogin() { user().Unlogin(); }

// --- Small controls of the pages ---

void OnlinePages::ShowHidePassword() { ToggleMasked(inputPasswordOld); }

void OnlinePages::ShowHidePassword2() { ToggleMasked(mPassword); }

void OnlinePages::ShowUsernameHelp() { OpenHelp(lang() == "EN" ? "nameeng.html" : "namerus.html"); }

void OnlinePages::ShowClanNameHelp() { OpenHelp(lang() == "EN" ? "clannameeng" : "clannamerus"); }

void OnlinePages::OpenHelp(std::string_view page) const {
  // The help pages on names live on the game's web site.
  std::string address(kMakerSite);
  address.append("/").append(page);
  world().device().OpenUrl(address);
}

std::string OnlinePages::GetUniqueIdentifier() const {
  const platform::Device& device = world().device();
  std::string joined =
      device.DeviceModel() + device.DeviceName() + device.GraphicsDeviceName() + device.DeviceUniqueIdentifier();
  std::erase_if(joined, [](char c) { return c == '&' || c == ' '; });
  return joined;
}

void OnlinePages::UpdateClanLast(int) {
  if (garage* g = hub()) g->SwitchMode(GarageMode::OnlineCheckHasClan);
}

}  // namespace talvyn
