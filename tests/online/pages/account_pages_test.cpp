#include <gtest/gtest.h>

#include "garage/hub/hub_fixture.h"
#include "online/pages/online_pages.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "online/web/user_record.h"
#include "online/web/user_record_simple.h"
#include "platform/http/http_client.h"
#include "platform/storage/credentials.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn::testing {
namespace {

constexpr const char* kLeaderRow = "Test/LeaderRow";

// The hub with its online side, its account pages' controls and a web client whose every request fails in
// transit, as with the server down.
class AccountPagesTest : public HubTest {
 protected:
  AccountPagesTest() {
    world.SetHttp(
        platform::OpenNullHttpClient([this](std::function<void()> action) { queued.push_back(std::move(action)); }));
    server = &world.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
    world.resources().AddScene("garage", [](platform::World&) {});
    world.resources().AddTemplate(kLeaderRow, [](platform::Object& root) {
      // Sized under its parent, as the game's row is: the rect holds the place the row is then put at.
      platform::RectTransform::Of(root).SetSizeDelta({600, 48});
      root.AddComponent<UserRecordSimple>();
    });
  }

  // Beside the hub, before it wakes, as the scene builds it.
  OnlinePages& MakePages() {
    MakeHub([this](platform::Object& hub_object) {
      pages = &hub_object.AddComponent<OnlinePages>();
      pages->mUsername = &Field("mUsername");
      pages->mPassword = &Field("mPassword");
      pages->inputUsernameOld = &Field("inputUsernameOld");
      pages->inputUsernameNew = &Field("inputUsernameNew");
      pages->inputPasswordOld = &Field("inputPasswordOld");
      pages->inputPasswordNew = &Field("inputPasswordNew");
      pages->btnLogin = &world.CreateObject("btnLogin");
      pages->btnCreateAccount = &world.CreateObject("btnCreateAccount");
      pages->lblUsernameResult = &world.CreateObject("lblUsernameResult").AddComponent<platform::Text>();
      pages->lbUpdateUserIcorrect = &world.CreateObject("lbUpdateUserIcorrect");
      pages->lbUpdateUserIcorrect->SetActive(false);
      pages->SaveAccountParams = &world.CreateObject("SaveAccountParams");
      pages->userRecord = &world.CreateObject("userRecord").AddComponent<UserRecord>();
      pages->userRecord->custom_load = true;
      pages->ContentLeaders = &platform::RectTransform::Of(world.CreateObject("ContentLeaders"));
      pages->LeaderRecordPrefab = kLeaderRow;
    });
    return *pages;
  }

  platform::InputField& Field(const char* name) {
    return world.CreateObject(name).AddComponent<platform::InputField>();
  }

  // A saved account, as a login earlier left it on the device.
  void SaveAccount(const std::string& name, const std::string& password) {
    settings().SetString("username", name);
    world.credentials().Save("password", password);
  }

  void OnMenu() {
    plainSettings().SetInt("FirstControlSetup", 1);
    plainSettings().SetInt("SubsInfoShow", 1);
    MakePages();
    Settle();
  }

  // Frames until every failed request has been answered and the pages have faded in.
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) {
      for (auto& action : std::exchange(queued, {})) action();
      world.RunFrame(kFrame);
    }
  }

  std::vector<std::function<void()>> queued;
  KorServer* server = nullptr;
  OnlinePages* pages = nullptr;
};

TEST_F(AccountPagesTest, WithTheServerDownANewAccountIsProposedAndNothingIsCreated) {
  settings().SetInt("offline_stars", 40);
  OnMenu();
  hub->ButonClick("online");
  Settle();
  // "maxid" failed: -1, and the name check says the network is down, offering the creation.
  ASSERT_EQ(hub->mode, GarageMode::OnlineAccountCreate);
  EXPECT_EQ(pages->mUsername->text(), "T_User-1");
  EXPECT_EQ(pages->mPassword->text().size(), 10u);
  EXPECT_EQ(pages->lblUsernameResult->text(), "Network not reachable");
  EXPECT_TRUE(pages->btnCreateAccount->activeSelf());
  EXPECT_FALSE(pages->btnLogin->activeSelf());

  hub->ButonClick("create_account");
  Settle();
  EXPECT_EQ(hub->mode, GarageMode::ModalMessage);
  EXPECT_EQ(hub->ModalMessage_text_en, "Network not reachable");
  EXPECT_EQ(hub->saved_username, "");
  EXPECT_EQ(settings().GetInt("offline_stars", 0), 40);  // the stars stay until an account really is made
}

TEST_F(AccountPagesTest, ALoginThatCannotReachTheServerKeepsTheSavedAccount) {
  SaveAccount("Pilot", "secret-1");
  OnMenu();
  EXPECT_EQ(hub->saved_username, "Pilot");
  hub->ButonClick("online");
  Settle();
  ASSERT_EQ(hub->mode, GarageMode::ModalMessage);
  EXPECT_EQ(hub->ModalMessage_text_en, "Network not reachable");
  EXPECT_EQ(hub->saved_username, "Pilot");
  EXPECT_EQ(hub->saved_password, "secret-1");
  EXPECT_EQ(settings().GetString("username"), "Pilot");
  EXPECT_EQ(world.credentials().Load("password"), "secret-1");
  // Closing the message goes back to the menu, not on to a new account that would replace this one.
  hub->ButonClick("back_from_message");
  Settle();
  EXPECT_EQ(hub->mode, GarageMode::Menu);

  // The stars page's login check says the same, and keeps the account too.
  pages->GoToStars();
  Settle();
  EXPECT_EQ(hub->ModalMessage_text_en, "Network not reachable");
  EXPECT_EQ(settings().GetString("username"), "Pilot");
}

TEST_F(AccountPagesTest, ARefusedLoginProposesANewAccount) {
  SaveAccount("Pilot", "wrong");
  OnMenu();
  hub->saved_username = "Pilot";
  pages->user().username = "Pilot";
  pages->user()._getInfoFinish(0, 0, 0, 0, 0, 0);  // the backend answered: no such account
  pages->OnConnectedAccount();
  Settle();
  ASSERT_EQ(hub->mode, GarageMode::ModalMessage);
  EXPECT_EQ(hub->ModalMessage_text_en, "The user exists but the password is incorrect");
  EXPECT_EQ(hub->saved_username, "");
  EXPECT_EQ(pages->user().username, "");
  EXPECT_EQ(pages->user().status, Tuser::TuserStatus::tuDefault);
  hub->ButonClick("back_from_message");  // on to a new account
  Settle();
  EXPECT_EQ(hub->mode, GarageMode::OnlineAccountCreate);
}

TEST_F(AccountPagesTest, TheNameFieldsRefuseTheReplySeparatorsAndTheCheckShowsLoginOrCreation) {
  OnMenu();
  for (platform::InputField* field : {pages->mUsername, pages->inputUsernameNew}) {
    field->ActivateInputField();
    field->OnTextInput("Pi|lo,t");
    EXPECT_EQ(field->text(), "Pilot");
  }
  struct Case {
    const char* reply;
    const char* label;
    bool taken;
  };
  for (const Case& c :
       {Case{"1", "Username already exists", true}, Case{"", "Network not reachable", false}, Case{"0", "", false}}) {
    pages->SetUsernameResult(c.reply);
    EXPECT_EQ(pages->lblUsernameResult->text(), c.label) << c.reply;
    EXPECT_EQ(pages->btnLogin->activeSelf(), c.taken) << c.reply;
    EXPECT_EQ(pages->btnCreateAccount->activeSelf(), !c.taken) << c.reply;
  }
}

TEST_F(AccountPagesTest, TheStoredNameChangesOnlyWhenTheServerHasTakenTheNewOne) {
  SaveAccount("Pilot", "secret-1");
  OnMenu();
  hub->SwitchMode(GarageMode::OnlineAccountSettings);
  EXPECT_EQ(pages->inputUsernameOld->text(), "Pilot");
  EXPECT_EQ(pages->inputPasswordNew->text(), "secret-1");
  EXPECT_TRUE(pages->SaveAccountParams->activeSelf());
  pages->inputUsernameNew->SetText("");
  pages->CheckCanSaveUser();
  EXPECT_FALSE(pages->SaveAccountParams->activeSelf());

  pages->inputUsernameNew->SetText("Renamed");
  hub->ButonClick("update_account");
  EXPECT_EQ(hub->mode, GarageMode::Online);
  Settle();  // "updateuser" failed: 0
  EXPECT_TRUE(pages->lbUpdateUserIcorrect->activeSelf());
  EXPECT_EQ(settings().GetString("username"), "Pilot");
  EXPECT_EQ(hub->saved_username, "Pilot");

  pages->UpdateUserLast(1);  // taken: the new name is the one that opens the account now
  EXPECT_FALSE(pages->lbUpdateUserIcorrect->activeSelf());
  EXPECT_EQ(settings().GetString("username"), "Renamed");
  EXPECT_EQ(hub->saved_username, "Renamed");
  EXPECT_EQ(world.credentials().Load("password"), "secret-1");
  EXPECT_EQ(hub->mode, GarageMode::login);
}

TEST_F(AccountPagesTest, DeletingAndLoggingOutForgetTheAccount) {
  SaveAccount("Pilot", "secret-1");
  OnMenu();
  hub->ButonClick("DeleteProfileNow");
  Settle();  // refused in transit: the message, the account kept
  EXPECT_EQ(hub->ModalMessage_text_en, "There is an error while delete profile data. Please try again later.");
  EXPECT_EQ(settings().GetString("username"), "Pilot");

  pages->DeleteUserDataLast(1);  // done: the garage starts again without the account
  EXPECT_EQ(settings().GetString("username"), "");
  EXPECT_FALSE(world.credentials().Load("password").has_value());
  EXPECT_EQ(hub->saved_username, "");

  SaveAccount("Other", "secret-2");
  pages->LoadLoginDataFromDevice();
  hub->ButonClick("unlogin");
  EXPECT_EQ(settings().GetString("username"), "");
  EXPECT_FALSE(world.credentials().Load("password").has_value());
  EXPECT_EQ(pages->user().username, "");
}

TEST_F(AccountPagesTest, AFailedLeaderRequestLetsThePageAskAgain) {
  OnMenu();
  hub->SwitchMode(GarageMode::OnlineLeaders);
  EXPECT_TRUE(pages->loadedLeaders);
  EXPECT_TRUE(pages->RefreshingLeaders);
  Settle();
  EXPECT_FALSE(pages->RefreshingLeaders);
}

TEST_F(AccountPagesTest, LeaderRowsStandByPlaceOnceEach) {
  OnMenu();
  // Place 3 and 1, place 1 again, and two records that are no leaders (too few fields, a place that is no number).
  server->DisplayText =
      "3|||Cara|||700|||0|||0&&&1|||Anna|||900|||2|||7&&&&&&1|||Anna|||900|||2|||7&&&"
      "2|||Boris|||800|||0&&&x|||Dan|||10|||0|||0";
  pages->RefreshingLeaders = true;
  pages->WriteServerTextToLeaders();
  EXPECT_FALSE(pages->RefreshingLeaders);
  const platform::Transform& content = pages->ContentLeaders->transform();
  ASSERT_EQ(content.childCount(), 2);
  EXPECT_EQ(content.child(0).object().name(), "1.Player");
  EXPECT_EQ(content.child(1).object().name(), "3.Player");
  EXPECT_EQ(content.Find("1.Player")->localPosition().y, 0);
  EXPECT_EQ(content.Find("3.Player")->localPosition().y, -96);
  EXPECT_GE(pages->ContentLeaders->sizeDelta().y, 3 * 48);
}

// The next twenty places are asked for only once the list has been scrolled to where its last row shows.
TEST_F(AccountPagesTest, TheNextLeaderPageIsAskedForOnceTheLastRowIsNearTheView) {
  OnMenu();
  std::string records;
  for (int place = 1; place <= 10; ++place) {
    records += std::to_string(place) + "|||Player" + std::to_string(place) + "|||100|||0|||0&&&";
  }
  server->DisplayText = records;
  pages->WriteServerTextToLeaders();  // the last row stands at -432
  pages->RefreshLeaders();
  EXPECT_EQ(pages->LeadersListStartPos, 0) << "the last row is out of sight: the first page again";
  Settle();
  pages->ContentLeaders->SetAnchoredPosition({0, 200});
  pages->RefreshLeaders();
  EXPECT_EQ(pages->LeadersListStartPos, 20);
}

}  // namespace
}  // namespace talvyn::testing
