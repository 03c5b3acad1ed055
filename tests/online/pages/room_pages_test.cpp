/*
 * Tests the garage's online room pages without a network: the room list, the choice of map and
 * style, creating a room and joining one. Tests press hub buttons or tap rows, and OnlinePages
 * answers by writing settings, changing widgets and calling the room client. That client is
 * FakeLobby, which supplies the rooms to list and logs calls, so a test can compare their exact
 * order. Settings carry state between the pages, so tests write them before the click that reads
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "garage/hub/hub_fixture.h"
#include "online/pages/game_style_option.h"
#include "online/pages/online_pages.h"
#include "online/pages/room_entry.h"
#include "online/pages/server_names.h"
#include "online/room/room_lobby.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "platform/http/http_client.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn::testing {
namespace {

constexpr const char* kRoomRow = "Test/RoomRow";
// The position in this list is the map number found in settings and room records: 1 is
// polygon_online, 4 smotra, 7 sochi and 8 kosa. Reordering it would change the numbers expected
// below.
const std::vector<std::string> kMaps = {"mrw", "polygon_online", "myachkovo", "bridge", "smotra", "blackhole",
                                        "rs",  "sochi",          "kosa"};

// The room client as the pages see it: a room list it was given, and a record of what it was asked.
class FakeLobby : public platform::Component, public RoomLobby {
 public:
  void RefreshRoomLabels(std::function<void()> doLast) override {
    ++refreshes;
    if (doLast) doLast();
  }
  std::vector<LobbyUtils::RoomInfo> ListedRooms() const override { return listed; }
  // A choice is kept apart from the call log, so a test that taps a row can still expect calls to
  // be empty.
  void ChooseRoom(const Choice& room) override { chosen = room; }
  Choice ChosenRoom() const override { return chosen; }
  void ConnectRoom(const std::string& address, std::uint16_t port) override {
    calls.push_back("connect " + address + ":" + std::to_string(port));
  }
  void PrepareHosting(const Choice& room) override {
    calls.push_back("prepare " + room.name + " " + room.map + " " + room.address + ":" + std::to_string(room.port));
  }
  std::optional<std::string> StartHosting(bool host) override {
    calls.push_back(host ? "host" : "server");
    return refusal;
  }
  void KeepListed(const RoomListing::Room& room, int players) override {
    calls.push_back("list " + room.name + " on map " + std::to_string(room.map) + " with " + std::to_string(players) +
                    " of " + std::to_string(room.maxPlayers));
  }
  void RegisterRoom() override { calls.push_back("register"); }
  void LoadRace() override { calls.push_back("race"); }
  void LoadRoomObjects() override { calls.push_back("objects"); }

  std::vector<LobbyUtils::RoomInfo> listed;
  Choice chosen;
  std::optional<std::string> refusal;
  std::vector<std::string> calls;
  int refreshes = 0;
};

// Address and port are derived from the id, so a test can tell which room was chosen: id 3 gets
// port 7003. A version of 0 is replaced by the game's own in ShowList.
LobbyUtils::RoomInfo Room(int id, const std::string& name, int players, int max_players, int map = 1,
                          std::string password = "", int version = 0) {
  LobbyUtils::RoomInfo room;
  room.id = id;
  room.address = "10.0.0." + std::to_string(id);
  room.port = 7000 + id;
  room.roomName = name;
  room.players = players;
  room.maxPlayers = max_players;
  room.map = map;
  room.password = std::move(password);
  room.version = version;
  return room;
}

class RoomPagesTest : public HubTest {
 protected:
  RoomPagesTest() {
    world.resources().AddTemplate(kRoomRow, [](platform::Object& root) {
      auto& entry = root.AddComponent<RoomEntry>();
      entry.background = &root.AddComponent<platform::Image>();
      auto label = [&root](const char* name) {
        return &root.world().CreateObject(name, &root.transform()).AddComponent<platform::Text>();
      };
      entry.lblRoomName = label("lblRoomName");
      entry.lblRoomPlayers = label("lblRoomPlayers");
      entry.lbMap = label("lbMap");
      entry.lbVersion = label("lbVersion");
    });
    // polygon_online is the one map given a background and a race here, so it can be hosted. Sochi
    // has neither and counts as a map the game does not carry.
    world.resources().AddTemplate("Backgrounds/polygon_online/Background", [](platform::Object&) {});
    world.resources().AddTemplate("Race/polygon_online/RaceFree", [](platform::Object&) {});
    lobby = &world.CreateObject(OnlinePages::kRoomClientObject).AddComponent<FakeLobby>();
    // Every web request is counted and fails in transit.
    world.SetHttp(platform::OpenNullHttpClient([this](std::function<void()>) { ++requests; }));
    world.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
    MakeHub([this](platform::Object& hub_object) {
      pages = &hub_object.AddComponent<OnlinePages>();
      pages->maps = kMaps;
      pages->RoomListContent = &world.CreateObject("RoomListContent");
      pages->RoomListEntryPrefab = kRoomRow;
      pages->btnConnect = &world.CreateObject("btnConnect");
      pages->btnConnect->AddComponent<platform::Button>();
      pages->txtPlayersOnline = {&world.CreateObject("txtPlayersOnline").AddComponent<platform::Text>()};
      pages->inputServerName = &Field("inputServerName");
      pages->inputRoomPassword = &Field("inputRoomPassword");
      pages->inputIpAddress = &Field("inputIpAddress");
      pages->inputPort = &Field("inputPort");
      pages->inputLockedPassword = &Field("inputLockedPassword");
      pages->CreateRoomError = &world.CreateObject("CreateRoomError");
      pages->lbWrongPassword = &world.CreateObject("lbWrongPassword");
      pages->lbLaps = &world.CreateObject("lbLaps");
      for (int value = 0; value < 4; ++value) {
        auto& option = world.CreateObject("style").AddComponent<GameStyleOption>();
        option.Value = value;
        option.label = &option.object().AddComponent<platform::Text>();
        option.pages = pages;
        pages->gameStyleOptions.push_back(&option);
      }
    });
    plainSettings().SetInt("FirstControlSetup", 1);
    plainSettings().SetInt("SubsInfoShow", 1);
    Run(0.5f);
  }

  platform::InputField& Field(const char* name) {
    return world.CreateObject(name).AddComponent<platform::InputField>();
  }

  // The rows as they stand under the list, top first.
  std::vector<RoomEntry*> Rows() const {
    std::vector<RoomEntry*> rows;
    platform::Transform& content = pages->RoomListContent->transform();
    for (int i = 0; i < content.childCount(); ++i) rows.push_back(content.child(i).object().GetComponent<RoomEntry>());
    return rows;
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const RoomEntry* row : Rows()) names.push_back(row->roomName);
    return names;
  }

  // Rooms left at version 0 get the running game's version and so can be joined; a version set by
  // the test is kept. The list goes to the lobby first, because the view takes its rooms from
  // there.
  void ShowList(std::vector<LobbyUtils::RoomInfo> rooms) {
    for (LobbyUtils::RoomInfo& room : rooms) {
      if (room.version == 0) room.version = T4C::Version();
    }
    lobby->listed = std::move(rooms);
    pages->UpdateRoomListView();
  }

  FakeLobby* lobby = nullptr;
  OnlinePages* pages = nullptr;
  int requests = 0;
};

TEST_F(RoomPagesTest, RowsStandByPlayersThenSeatsTheLaterOfEqualsFirst) {
  // C leads with 5 players. A, B and D have 3 each: B and D offer 10 seats against A's 8, and D
  // was listed after B, so D goes first. The online total is 3 + 3 + 5 + 3 + 0 = 14.
  ShowList({Room(1, "A", 3, 8), Room(2, "B", 3, 10), Room(3, "C", 5, 6), Room(4, "D", 3, 10), Room(5, "E", 0, 4)});
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"C", "D", "B", "A", "E"}));
  EXPECT_EQ(pages->txtPlayersOnline[0]->text(), "14");

  settings().SetInt("sortRooms", 0);
  // Sorted, B with its 6 players would come first, so this order shows that the switch works.
  ShowList({Room(1, "A", 0, 8), Room(2, "B", 6, 10)});
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B"}));  // as the list gave them
}

TEST_F(RoomPagesTest, AFullRoomOrOneOfAnotherVersionIsFaintAndCannotBeChosen) {
  ShowList({Room(1, "Full", 8, 8), Room(2, "Old", 1, 8, 1, "", T4C::Version() - 1), Room(3, "Open", 2, 8)});
  for (RoomEntry* row : Rows()) {
    const bool open = row->roomName == "Open";
    EXPECT_FLOAT_EQ(row->lblRoomName->color.a, open ? 1.0f : 0.5f) << row->roomName;
    row->OnClick();
    EXPECT_EQ(pages->cant_connect, !open) << row->roomName;
    EXPECT_EQ(row->selected, open);
  }
  // Rows stand by players, so Old was tapped after Open, yet the lobby still holds Open: a refused
  // tap shows in cant_connect and does not overwrite the stored room.
  EXPECT_EQ(lobby->chosen.name, "Open");
  EXPECT_EQ(lobby->chosen.address, "10.0.0.3");
  EXPECT_EQ(lobby->chosen.port, 7003);
  EXPECT_EQ(lobby->chosen.map, "polygon_online");

  // A tap on a row that cannot be chosen drops the choice too; the list's next refresh keeps a choice.
  for (RoomEntry* row : Rows()) {
    if (row->roomName == "Open") row->OnClick();
  }
  ShowList({Room(3, "Open", 2, 8), Room(4, "Other", 1, 8)});
  EXPECT_FALSE(pages->cant_connect);
  int chosen = 0;
  for (RoomEntry* row : Rows()) chosen += row->selected ? 1 : 0;
  EXPECT_EQ(chosen, 1);
  ShowList({Room(4, "Other", 1, 8)});
  EXPECT_TRUE(pages->cant_connect);  // the chosen room has gone
}

TEST_F(RoomPagesTest, RowShowsClampedMapCountsAsBytesAndItsVersion) {
  ShowList({Room(1, "Far", 1, 300, 99), Room(2, "Below", 300, 2, -3)});
  // With sorting off the rows keep the given order, so index 0 is Far and index 1 is Below.
  settings().SetInt("sortRooms", 0);
  ShowList({Room(1, "Far", 1, 300, 99), Room(2, "Below", 300, 2, -3)});
  const std::vector<RoomEntry*> rows = Rows();
  // Map 99 lies past the last index, 8, and becomes kosa; -3 is raised to 0, which is mrw.
  EXPECT_EQ(rows[0]->mapname, "kosa");
  EXPECT_EQ(rows[1]->mapname, "mrw");
  // Counts are cut to a byte: 300 - 256 = 44.
  EXPECT_EQ(rows[0]->lblRoomPlayers->text(), "1 / 44");
  EXPECT_EQ(rows[1]->lblRoomPlayers->text(), "44 / 2");
  EXPECT_EQ(rows[0]->lbMap->text(), "Bugaz spit");

  // The first number is the one printed, as hundredths without trailing zeros: 120 gives 1.2. When
  // it is behind the second, an update notice goes in front, in English or Russian by the flag.
  EXPECT_EQ(RoomEntry::VersionText(123, 123, true), "1.23");
  EXPECT_EQ(RoomEntry::VersionText(120, 120, true), "1.2");
  EXPECT_EQ(RoomEntry::VersionText(122, 123, true), "<color=#ff8000>Need update to play here </color>1.22");
  EXPECT_EQ(RoomEntry::VersionText(122, 123, false),
            "<color=#ff8000>Необходимо обновление чтобы играть здесь </color>1.22");
}

TEST_F(RoomPagesTest, StyleFollowsTheMapToTheLastOfferedOne) {
  // One row stores a style, presses a map button and tells which style must be stored afterwards.
  // A style the new map offers stays, as 0 does on sochi; otherwise the last offered one is taken,
  // so 1 becomes 3 there and 0 becomes 2 on polygon_online. The laps label shows for 3 and is
  // hidden for the others.
  struct Step {
    const char* command;
    int stored_before;
    int stored_after;
    bool laps;
  };
  // sochi offers 0 and 3, smotra 0 and 1, polygon_online (the style table's "polygon") 1 and 2, an unknown map
  // none.
  const Step steps[] = {
      {"map:sochi", 1, 3, true},
      {"map:sochi", 0, 0, false},
      {"map:smotra", 3, 1, false},
      {"map:polygon_online", 0, 2, false},
  };
  for (const Step& step : steps) {
    settings().SetInt("gamestyle", step.stored_before);
    hub->ButonClick(step.command);
    EXPECT_EQ(settings().GetInt("gamestyle", -1), step.stored_after) << step.command << " from " << step.stored_before;
    EXPECT_EQ(pages->lbLaps->activeSelf(), step.laps) << step.command;
  }
  // Number 0 now leads to a name that the style table does not know, and the style falls back to
  // 1.
  pages->maps[0] = "nowhere";
  settings().SetInt("CreateOnlineMap", 0);
  settings().SetInt("gamestyle", 0);
  pages->CheckAvialableGameStyleForMap();
  EXPECT_EQ(settings().GetInt("gamestyle", -1), 1);
  // A style the map does not offer cannot be picked; an offered one turns green.
  hub->ButonClick("map:sochi");
  // The stored style is 3 here: the map button has just moved it from 1, which sochi lacks. The
  // tap on style 2 must leave it so.
  pages->gameStyleOptions[2]->OnClick();
  EXPECT_EQ(settings().GetInt("gamestyle", -1), 3);
  EXPECT_EQ(pages->gameStyleOptions[2]->label->color, platform::Color(0.6f, 0.6f, 0.6f, 0.5f));
  pages->gameStyleOptions[0]->OnClick();
  EXPECT_EQ(settings().GetInt("gamestyle", -1), 0);
  EXPECT_EQ(pages->gameStyleOptions[0]->label->color, platform::Color(0, 1, 0, 1));
  EXPECT_EQ(pages->gameStyleOptions[3]->label->color, platform::Color(1, 1, 1, 1));
  EXPECT_EQ(settings().GetInt("CreateOnlineMap", -1), 7);
}

TEST_F(RoomPagesTest, SuggestedNameIsAWordOfTheLanguageAndANumber) {
  auto& names = world.CreateObject(ServerNames::kObjectName).AddComponent<ServerNames>();
  names.names_en = {"Falcon", "Comet", "Turbo"};
  names.names_ru = {"Сокол"};
  std::set<std::string> words;
  std::set<int> numbers;
  // If numbers are drawn evenly, 600 draws give each of the 100 about six chances, enough to
  // expect both ends, 0 and 99.
  for (int i = 0; i < 600; ++i) {
    const std::string name = names.GetName();
    const std::size_t space = name.find(' ');
    ASSERT_NE(space, std::string::npos) << name;
    words.insert(name.substr(0, space));
    numbers.insert(std::stoi(name.substr(space + 1)));
  }
  EXPECT_EQ(words, (std::set<std::string>{"Falcon", "Comet", "Turbo"}));
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 99);
  plainSettings().SetString("Lang", "RU");
  // With position 0, rfind can match only at the start, so a result of 0 means the name begins
  // with this word. The same component now draws from names_ru, so the language is read when a
  // name is asked for.
  EXPECT_EQ(names.GetName().rfind("Сокол ", 0), 0u);
  pages->SetServerRandomName();
  EXPECT_EQ(pages->inputServerName->text().rfind("Сокол ", 0), 0u);
}

TEST_F(RoomPagesTest, ARoomThatCannotOpenShowsTheErrorAndKeepsTheGarage) {
  settings().SetInt("CreateOnlineMap", 1);
  pages->inputServerName->SetText("Night run");
  pages->inputIpAddress->SetText("127.0.0.1");
  // The first three cases fail before the lobby is asked, so calls stays empty: a map without
  // templates, text that is no number, and 70000, which is above the largest port, 65535. In the
  // last the lobby itself refuses, after prepare and server, and nothing is registered.
  struct Case {
    const char* port;
    std::optional<std::string> refusal;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"7777 on a map not in the game", std::nullopt, {}},
      {"seventy", std::nullopt, {}},
      {"70000", std::nullopt, {}},
      {"7777", "address in use", {"prepare Night run polygon_online 127.0.0.1:7777", "server"}},
  };
  for (const Case& c : cases) {
    lobby->calls.clear();
    lobby->refusal = c.refusal;
    // A space in port marks the case about the map: it selects map 7 and types the valid port
    // 7777, so the map alone can cause the refusal.
    const bool elsewhere = std::string_view(c.port).find(' ') != std::string_view::npos;
    settings().SetInt("CreateOnlineMap", elsewhere ? 7 : 1);
    pages->inputPort->SetText(elsewhere ? "7777" : c.port);
    // Hidden again for each case, or an error left by the one before would satisfy the check.
    pages->CreateRoomError->SetActive(false);
    requests = 0;
    hub->ButonClick("create_room");
    Run(0.1f);
    EXPECT_EQ(requests, 0) << c.port << ": a room that did not open is never announced";
    EXPECT_EQ(lobby->calls, c.calls) << c.port;
    EXPECT_TRUE(pages->CreateRoomError->activeSelf()) << c.port;
    EXPECT_EQ(hub->mode, GarageMode::Menu) << c.port;
    EXPECT_NE(hub->car.get(), nullptr) << c.port;
  }
}

TEST_F(RoomPagesTest, TheCreatePageOpensOnAMapTheGameCarries) {
  settings().SetInt("CreateOnlineMap", 7);  // sochi: no room map yet
  hub->ButonClick("go_create_room");
  Run(1);
  EXPECT_EQ(hub->mode, GarageMode::OnlineCreateRoom);
  EXPECT_EQ(settings().GetInt("CreateOnlineMap", -1), 1);
}

TEST_F(RoomPagesTest, AnOpenedRoomIsRegisteredAndTheGarageBecomesIt) {
  settings().SetInt("CreateOnlineMap", 1);
  // With ishost set the lobby is asked to start as host; the failing cases above leave it unset
  // and log server.
  settings().SetBool("ishost", true);
  T4::SetOnline(true);
  pages->inputServerName->SetText("Night run");
  pages->inputIpAddress->SetText("127.0.0.1");
  pages->inputPort->SetText("7777");
  // A stored playerscount of 6 is announced as 8 seats, so the setting is not the seat count
  // itself.
  settings().SetInt("playerscount", 6);
  hub->ButonClick("create_room");
  Run(0.1f);
  // The room is listed before it is registered, and the race and room objects load last.
  EXPECT_EQ(lobby->calls,
            (std::vector<std::string>{"prepare Night run polygon_online 127.0.0.1:7777", "host",
                                      "list Night run on map 1 with 1 of 8", "register", "race", "objects"}));
  EXPECT_FALSE(pages->CreateRoomError->activeSelf());
  EXPECT_EQ(hub->mode, GarageMode::OnlineGame);
  EXPECT_EQ(hub->online_map_name, "polygon_online");
  EXPECT_EQ(hub->car.get(), nullptr);
}

TEST_F(RoomPagesTest, ALockedRoomJoinsOnlyWithItsPassword) {
  // Stands for a loaded account; without an id the join ends in a message instead, as the next
  // test shows.
  pages->user().id = 12;
  ShowList({Room(3, "Locked", 2, 8, 1, "pw")});
  Rows()[0]->OnClick();
  hub->ButonClick("connect_room");
  Run(1);
  EXPECT_EQ(hub->mode, GarageMode::EnterLockedRoom);
  EXPECT_TRUE(lobby->calls.empty());

  pages->inputLockedPassword->SetText("guess");
  hub->ButonClick("enter_locked_room");
  EXPECT_TRUE(pages->lbWrongPassword->activeSelf());
  EXPECT_TRUE(lobby->calls.empty());

  T4::SetOnline(true);
  pages->inputLockedPassword->SetText("pw");
  hub->ButonClick("enter_locked_room");
  // A joining player loads the race and objects before registering, while a hosting one registers
  // first.
  EXPECT_EQ(lobby->calls, (std::vector<std::string>{"connect 10.0.0.3:7003", "race", "objects", "register"}));
  EXPECT_EQ(hub->mode, GarageMode::OnlineGame);
}

TEST_F(RoomPagesTest, JoiningWithoutAnAccountOnlySaysSo) {
  ShowList({Room(3, "Open", 2, 8)});
  Rows()[0]->OnClick();
  hub->ButonClick("connect_room");
  Run(1);
  EXPECT_EQ(hub->mode, GarageMode::ModalMessage);
  EXPECT_EQ(hub->ModalMessage_text_en, "Account not loaded, check pass or network");
  EXPECT_TRUE(lobby->calls.empty());

  // Nor does Connect do anything before a row is chosen.
  pages->user().id = 12;
  // GrayButton(true) takes back the choice made by the tap above. The account id is set first, so
  // the empty log is due to the missing choice and not to the account.
  pages->GrayButton(true);
  hub->ButonClick("connect_room");
  EXPECT_TRUE(lobby->calls.empty());
}

}  // namespace
}  // namespace talvyn::testing
