/*
 * Taps buttons that carry a command and checks which recording hub hears it. The hub is picked by
 * object name: "garage" wins over "factory", and with neither in the world the tap still lands but
 * sends nothing. Each hub keeps its commands in order, so a test sees both who was called and how
 * often.
 */
#include "core/ui/menu_button.h"

#include <gtest/gtest.h>

#include "core/helpers/menu_dispatcher.h"
#include "core/ui/ui_fixture.h"

namespace talvyn::testing {
namespace {

class RecordingHub : public platform::Component, public MenuDispatcher {
 public:
  std::vector<std::string> commands;
  void ButonClick(std::string_view command) override { commands.emplace_back(command); }
};

class MenuButtonTest : public UiGameTest {
 protected:
  RecordingHub& Hub(const char* name) { return world.CreateObject(name).AddComponent<RecordingHub>(); }
  // The command doubles as the object's name. Both tests settle which hubs exist before calling
  // this, because it runs a frame.
  platform::Button& Key(const char* command) {
    platform::Button& button = MakeButton(command, nullptr, {200, 200});
    button.object().AddComponent<MenuButton>().command = command;
    Frame();
    return button;
  }
};

TEST_F(MenuButtonTest, ATapSendsTheCommandToTheGarageBeforeTheFactoryMenu) {
  RecordingHub& factory = Hub("factory");
  RecordingHub& garage = Hub("garage");
  ASSERT_TRUE(Tap(Key("options").object()));
  EXPECT_EQ(garage.commands, std::vector<std::string>{"options"});
  EXPECT_TRUE(factory.commands.empty());
}

TEST_F(MenuButtonTest, WithoutAGarageTheFactoryMenuGetsItAndWithoutBothNobody) {
  RecordingHub& factory = Hub("factory");
  ASSERT_TRUE(Tap(Key("start_mission").object()));
  EXPECT_EQ(factory.commands, std::vector<std::string>{"start_mission"});
  world.Destroy(factory.object());
  Frame();
  platform::Button& lonely = Key("exit");
  EXPECT_EQ(lonely.GetComponent<MenuButton>()->dispatcher(), nullptr);
  // The result is the pointer's hit on the button, which doesn't depend on a dispatcher.
  EXPECT_TRUE(Tap(lonely.object()));  // nothing to send to; nothing breaks
}

}  // namespace
}  // namespace talvyn::testing
