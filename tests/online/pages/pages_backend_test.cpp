// The garage's account operations against the real web backend: the settings page's picture, saved with the
// settings, shows wherever a row of that user is drawn; an account the backend made by itself becomes the login.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "garage/hub/hub_fixture.h"
#include "garage/tuning/kor_tuning.h"
#include "online/pages/online_pages.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "online/web/user_record.h"
#include "online/web/web_fixture.h"
#include "platform/render/texture.h"
#include "platform/storage/credentials.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/widgets/input_field.h"
#include "support/temp_folder.h"
#include "web_support/backend_process.h"

namespace talvyn::testing {
namespace {

constexpr const char* kName = "Avatar_Owner";
constexpr const char* kPassword = "pict0re-Pass";
constexpr int kPictureWidth = 12;  // pixels; a size no default picture has
constexpr int kPictureHeight = 6;

// Started before the world, which takes its address.
struct RunningBackend {
  // Declared before the backend, whose directory lies inside it. Members are destroyed in reverse
  // order, so the backend goes first and the folder last.
  test_support::TempFolder folder;
  web_test::BackendProcess backend{folder.path() / "backend"};

  platform::WorldOptions WorldOptions() const {
    platform::WorldOptions options;
    options.backend = backend.address();
    options.caFile = backend.certificate();
    return options;
  }
};

// The order of the bases matters: RunningBackend is listed first, so its backend exists when
// HubTest's constructor receives the options, and it outlives the world at the end.
class PagesWithBackendTest : private RunningBackend, public HubTest {
 protected:
  PagesWithBackendTest() : HubTest(RunningBackend::WorldOptions()) {
    // An ASSERT returns and so cannot stand in a constructor; a backend that did not start is
    // recorded here and the constructor goes on.
    EXPECT_GT(backend.port(), 0) << "the backend did not start";
    server = &world.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
    // At 2 x 2 this default cannot be mistaken for the 12 x 6 picture that the upload test looks
    // for.
    world.resources().AddAsset<platform::Texture>("GUI/Textures/no_avatar",
                                                  [] { return std::make_shared<platform::Texture>(2, 2); });
    world.resources().AddTemplate(kRow, [](platform::Object& root) {
      auto& row = root.AddComponent<UserRecord>();
      row.custom_load = true;
      row.imgUser = &root.world().CreateObject("picture", &root.transform()).AddComponent<platform::RawImage>();
    });
  }

  // Builds the garage with an OnlinePages on its hub object, wired to fields made on the spot, and
  // lets the web requests settle. A login that the hub should start with must be in the settings
  // and credentials before this call.
  OnlinePages& MakePages() {
    plainSettings().SetInt("FirstControlSetup", 1);
    plainSettings().SetInt("SubsInfoShow", 1);
    MakeHub([this](platform::Object& hub_object) {
      pages = &hub_object.AddComponent<OnlinePages>();
      pages->inputUsernameOld = &Field("inputUsernameOld");
      pages->inputUsernameNew = &Field("inputUsernameNew");
      pages->inputPasswordOld = &Field("inputPasswordOld");
      pages->inputPasswordNew = &Field("inputPasswordNew");
      pages->userImage = &world.CreateObject("userImage").AddComponent<platform::RawImage>();
    });
    web_test::Settle(world);
    return *pages;
  }

  platform::InputField& Field(const char* name) {
    return world.CreateObject(name).AddComponent<platform::InputField>();
  }

  static constexpr const char* kRow = "Test/AvatarRow";
  KorServer* server = nullptr;
  OnlinePages* pages = nullptr;
};

TEST_F(PagesWithBackendTest, SavingTheSettingsWithANewPictureUploadsItForEveryRowOfTheUser) {
  world.settings().SetString("username", kName);
  world.credentials().Save("password", kPassword);
  OnlinePages& online = MakePages();
  // The account gets the name and password that the device already holds; the ASSERT below ends
  // the test if the hub does not have that login.
  server->AddUser(kName, kPassword);
  web_test::Settle(world);
  ASSERT_EQ(hub->saved_username, kName);

  hub->ButonClick("account");
  Run(1);  // the page fades in
  ASSERT_EQ(online.inputUsernameOld->text(), kName);
  auto picture = std::make_shared<platform::Texture>(kPictureWidth, kPictureHeight);
  picture->Fill(platform::Color{0.9f, 0.2f, 0.1f, 1});
  online.userImage->texture = picture;
  online.updated_avatar = true;
  hub->ButonClick("update_account");
  web_test::Settle(world);

  // Made after the save, this row has held no earlier picture; it loads by user name alone.
  auto& row = *world.Instantiate(kRow)->GetComponent<UserRecord>();
  row.LoadRecord(kName, nullptr, nullptr);
  web_test::Settle(world);
  ASSERT_TRUE(row.imgUser->texture);
  EXPECT_EQ(row.imgUser->texture->width(), kPictureWidth);
  EXPECT_EQ(row.imgUser->texture->height(), kPictureHeight);
}

TEST_F(PagesWithBackendTest, AnAccountTheBackendMadeBecomesTheLoginAndGetsThePaintScreensRespect) {
  MakePages();
  auto& tuning = world.CreateObject("Tuning").AddComponent<KorTuning>();
  // This amount comes back at the end as the new account's respect of 25, after PCUserAdded has
  // run.
  tuning.pval = 25;
  tuning.wndNeedMore = platform::Handle<platform::Object>(world.CreateObject("wndNeedMore"));
  web_test::Settle(world);
  tuning.StartRoutine(server->ieAddUserAuto([&tuning] { tuning.PCUserAdded(); }));
  web_test::Settle(world);

  // Without this check the comparisons below could pass on two empty strings.
  ASSERT_FALSE(hub->saved_username.empty());
  EXPECT_EQ(hub->saved_username, server->new_user);
  EXPECT_EQ(hub->saved_password, server->new_pass);
  EXPECT_EQ(world.settings().GetString("username", ""), server->new_user);
  EXPECT_EQ(world.credentials().Load("password"), server->new_pass);
  EXPECT_FALSE(tuning.wndNeedMore->activeSelf());
  // A fresh Tuser takes the login from the device and asks the server for the account, so the id
  // and respect below show that the stored login works and that the 25 reached the backend.
  Tuser account(world, server);
  account.LoadLoginDataFromDevice();
  account.GetInfo(nullptr);
  web_test::Settle(world);
  EXPECT_EQ(account.id, server->new_user_id);
  EXPECT_EQ(account.respect, 25);
}

}  // namespace
}  // namespace talvyn::testing
