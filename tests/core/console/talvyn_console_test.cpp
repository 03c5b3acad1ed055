/*
 * Drives the console the way a player does: a scene with a canvas, a text list and an input field
 * is loaded, entries are tapped, typed and submitted as events, and the lines the list gained are
 * compared. Open stores the language and loads the scene, and must come before Enter or Reply,
 * which look the field up in the loaded scene. Effects are then read from the world's settings,
 * its scene name, a part holder that records its calls, or the list of programs asked to start.
 */
#include "core/console/talvyn_console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/console/part_installer.h"
#include "core/game/game_scope.h"
#include "core/graphics/quality_level.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/kor_debug.h"
#include "core/helpers/menu_dispatcher.h"
#include "core/helpers/t4.h"
#include "platform/render/null_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/input_field.h"
#include "support/temp_folder.h"

namespace talvyn {
namespace {

constexpr float kFrame = 1.0f / 60;  // s
// Begins with a newline because the note takes a line of its own in the list; Reply joins the two
// lines again, so a reply and this note can be compared as one string.
const std::string kRestartNote = "\n<color=#ff0000>Requires a restart of the game</color>";
const std::string kError = "<color=#ff0000>Error command processing</color>";
const std::string kDone = "<color=#ff0000>Command executed</color>";

// A car's part holder as the garage has it: the parts are the children of its "Upgradable" object.
class PartHolder : public platform::Component, public PartInstaller {
 public:
  // Only the call is written down, no part changes. A remote call would leave "install turbo1
  // remotely", so comparing the strings also checks the flag.
  void InstallUpgrade(platform::Object& part, bool remotely) override {
    calls.push_back("install " + part.name() + (remotely ? " remotely" : ""));
  }
  void UnistallUpgrade(platform::Object& part, bool remotely) override {
    calls.push_back("remove " + part.name() + (remotely ? " remotely" : ""));
  }
  std::vector<std::string> calls;
};

// The garage's hub, by which the console knows it runs in the garage.
class Hub : public platform::Component, public MenuDispatcher {
 public:
  void ButonClick(std::string_view) override {}
};

// Both anchors and the pivot sit at (0, 0), so the size delta is the whole size and the position
// is the offset of that same corner. The field then covers heights 0 to 80 and the list 100 to
// 700, with no overlap to catch the tap meant for the field.
void Place(platform::Object& object, glm::vec2 position, glm::vec2 size) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors(glm::vec2(0), glm::vec2(0));
  rect.SetPivot(glm::vec2(0));
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    platform::UiSystem::Of(world).SetScreenSize({1280, 720});
    // The builders run at each load, not here, so garage_hub is read at that moment and a test can
    // change it between two calls of Open.
    world.resources().AddScene("garage", [this](platform::World& w) { BuildConsoleScene(w, true, garage_hub); });
    world.resources().AddScene("polygon", [this](platform::World& w) { BuildConsoleScene(w, false); });
    world.resources().AddScene("map", [](platform::World& w) { w.CreateObject("map"); });
  }

  // The hub flag counts only together with garage; the polygon never gets the object "garage" at
  // all.
  void BuildConsoleScene(platform::World& w, bool garage, bool hub = true) {
    if (garage) {
      platform::Object& object = w.CreateObject("garage");
      if (hub) object.AddComponent<Hub>();
    }
    platform::Object& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::Object& list = w.CreateObject("ConsoleText", &canvas.transform());
    Place(list, {0, 100}, {1280, 600});
    platform::Object& field = w.CreateObject("ConsoleInput", &canvas.transform());
    Place(field, {0, 0}, {1280, 80});
    field.AddComponent<platform::Image>();
    auto& input = field.AddComponent<platform::InputField>();
    input.textComponent = &w.CreateObject("Typed", &field.transform()).AddComponent<platform::Text>();
    console = &field.AddComponent<TalvynConsole>();
    console->textList = &list.AddComponent<platform::Text>();
    // The one-letter word at the end is listed on purpose: when "ж 5" is refused, the reason
    // cannot be that the word is missing from this list.
    console->vars = {"quality",        "factorymission", "steerbuttons", "autodetail",
                     "mincutdistance", "trees",          "farclip",      "sky",
                     "mirrorquality",  "mirror",         "fps",          "ж"};
  }

  void Open(const std::string& scene = "garage", const std::string& lang = "EN") {
    world.plainSettings().SetString("Lang", lang);
    world.LoadScene(scene);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  // Taps the input field, types the text and presses enter, as a player would; returns the lines added.
  std::vector<std::string> Enter(const std::string& typed) {
    platform::Object& field = *world.Find("Canvas/ConsoleInput");
    // Counted before the tap, so that the banner and earlier replies can be cut off the result.
    const std::size_t before = Lines().size();
    EXPECT_TRUE(driver.Tap(field));
    Frames(1);
    platform::UiSystem::Of(world).events().FeedText(typed);
    platform::UiSystem::Of(world).events().FeedKey(platform::EditKey::kSubmit);
    Frames(1);
    std::vector<std::string> lines = Lines();
    // An entry that leaves the scene takes the console with it, and Lines is then empty. With 6
    // lines before and 0 after, the smaller number keeps the erase within the vector.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())));
    return lines;
  }
  // The reply to one entry, its restart note folded back in.
  std::string Reply(const std::string& typed) {
    // No added line and one empty added line both come out as "" here, so tests that must tell
    // them apart call Enter.
    std::string joined;
    for (const std::string& line : Enter(typed)) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    if (!console) return lines;
    const std::string& text = console->textList->text();
    // The condition includes the end of the text so that a last empty line counts. A text of just
    // "\n" splits into two empty pieces, the first is dropped below, and one empty line remains;
    // an empty text gives no lines.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return {lines.begin() + 1, lines.end()};  // every line starts with a newline
  }
  const std::string& inputText() {
    return world.Find("Canvas/ConsoleInput")->GetComponent<platform::InputField>()->text();
  }

  // The order of the members matters: the world takes the folder's path while it is built and its
  // start callback writes to the list of started programs, so both come before it and outlive it.
  // The scope and the pointer driver refer to the world and come after.
  test_support::TempFolder folder;
  std::vector<std::vector<std::string>> started;
  platform::World world{{.dataFolder = folder.path(), .startProgram = [this](const std::vector<std::string>& argv) {
                           // Records the command line and reports success without starting
                           // anything.
                           started.push_back(argv);
                           return true;
                         }}};
  GameScope scope{world};
  platform::PointerDriver driver{world};
  platform::Handle<TalvynConsole> console;  // gone once its scene is left
  bool garage_hub = true;                   // false: the garage's object "garage" lacks the hub
};

TEST_F(ConsoleTest, OpensWithTheBannerOfItsLanguage) {
  Open("garage", "EN");
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Talvyn 4 Console.");
  EXPECT_EQ(lines[1], "Version " + T4::VersionText() + ".");
  EXPECT_EQ(lines[2], "Total Memory:" + std::to_string(world.device().SystemMemoryMb()));
  EXPECT_EQ(lines[4], "Type \"help\" to get online help.");
  EXPECT_EQ(lines[5], "Application folder: " + folder.path().string());

  // Loading the garage again builds a new list, so the count is 6 once more and not 12.
  Open("garage", "RU");
  lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Тарвинка 3 Консоль.");
  EXPECT_EQ(lines[3], "Объем памяти графического чипа:" + std::to_string(world.device().GraphicsMemoryMb()));
  EXPECT_EQ(Reply("nonsense"), "<color=#ff0000>Ошибка обработки команды</color>");
  EXPECT_EQ(Reply("reset"), "<color=#ff0000>Команда выполнена</color>");
}

TEST_F(ConsoleTest, AnotherLanguageHasNoBannerAndEmptyReplies) {
  Open("garage", "DE");
  EXPECT_TRUE(Lines().empty());
  // The refusal still adds its line, only with nothing in it, whereas the missing banner adds no
  // lines.
  EXPECT_EQ(Enter("nonsense"), std::vector<std::string>{""});
  // In a language other than the two with a banner, the restart note and the word for "is" come in
  // Russian.
  EXPECT_EQ(Reply("quality 2"), "quality=2\n<color=#ff0000>Требуется перезапуск игры</color>");
  EXPECT_EQ(Reply("quality"), "quality равно 2");
}

struct SettingCase {
  std::string typed;
  std::string reply;
  std::string key;
  int stored;
};

TEST_F(ConsoleTest, ValuesAreHeldToTheirRangesStoredAndEchoed) {
  Open();
  // The reply echoes the value as held, not as typed. For mirrorquality 5 is raised to 16 and 5000
  // lowered to 1024, yet 300, which lies between them, still becomes 256, so being within the
  // bounds is not enough there.
  const SettingCase cases[] = {
      {"quality 9", "quality=6" + kRestartNote, "quality", 6},
      {"quality -3", "quality=0" + kRestartNote, "quality", 0},
      {"mirrorquality 300", "mirrorquality=256", "mirrorquality", 256},
      {"mirrorquality 5", "mirrorquality=16", "mirrorquality", 16},
      {"mirrorquality 5000", "mirrorquality=1024", "mirrorquality", 1024},
      {"farclip -5", "farclip=-1", "farclip", -1},
      {"farclip 1500", "farclip=1200", "farclip", 1200},
      {"sky 7", "sky=4", "sky", 4},
      {"autodetail 3", "autodetail=1", "autodetail", 1},
      {"mirror -2", "mirror=0", "mirror", 0},
      {"factorymission 20", "factorymission=15", "factorymission", 15},
      {"mincutdistance  +150 ", "mincutdistance=150", "mincutdistance", 150},
      // Clamped by the list's entry, stored under the spelling typed.
      {"Trees 5000", "Trees=2000", "Trees", 2000},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Reply(c.typed), c.reply);
    // The default -99 is not the expected value of any case, so a key that was never written fails
    // the check.
    EXPECT_EQ(world.settings().GetInt(c.key, -99), c.stored);
  }
  EXPECT_FALSE(world.settings().HasKey("trees"));
  EXPECT_EQ(inputText(), "");
}

TEST_F(ConsoleTest, MalformedEntriesAreRefusedAndChangeNothing) {
  Open();
  // Neither 0 nor 2 would do as the starting value: a parser that read "high" as 0 or cut 2.5 to 2
  // would change the 3 and be noticed.
  world.settings().SetInt("quality", 3);
  for (const char* typed : {"q 5", "ж 5", "quality high", "quality 2.5", "unknown 3", "colour", "color", "xyz"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(Reply(typed), kError);
  }
  EXPECT_EQ(world.settings().GetInt("quality", -1), 3);
  EXPECT_FALSE(world.settings().HasKey("unknown"));
}

TEST_F(ConsoleTest, AWordAloneShowsItsStoredValue) {
  Open();
  world.settings().SetInt("quality", 3);
  EXPECT_EQ(Reply("quality"), "quality is 3");
  // A setting never stored reads as 0, and the reply keeps the spelling typed. The next two words
  // are answered from the device, not from the settings.
  EXPECT_EQ(Reply("SKY"), "SKY is 0");
  EXPECT_EQ(Reply("version"), world.device().Version());
  EXPECT_EQ(Reply("installer"), world.device().InstallerName());
}

TEST_F(ConsoleTest, BlankEntriesAreIgnoredAndNothingTypedIsEchoed) {
  Open();
  EXPECT_TRUE(Enter("   ").empty());
  EXPECT_EQ(Enter("  quality  "), std::vector<std::string>{"quality is 0"});
}

TEST_F(ConsoleTest, ShowlogRepliesWithTheInGameLog) {
  Open();
  platform::Object& log = world.CreateObject("KorDebug");
  log.AddComponent<KorDebug>();
  // No frame runs between adding the component and these calls, so the log must keep entries
  // without waiting for its first frame.
  T4::Log("first");
  T4::Log("second");
  EXPECT_EQ(Enter("showlog"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ConsoleTest, ResetWipesTheSettingsButKeepsTheLanguage) {
  Open();
  // These two keys lie in settings(), while Open wrote the language to plainSettings(), which the
  // reset has to leave with that key intact.
  world.settings().SetInt("quality", 5);
  world.settings().SetString("CarName", "Niva");
  EXPECT_EQ(Reply("reset"), kDone);
  EXPECT_FALSE(world.settings().HasKey("quality"));
  EXPECT_FALSE(world.settings().HasKey("CarName"));
  EXPECT_EQ(world.plainSettings().GetString("Lang"), "EN");
}

TEST_F(ConsoleTest, SetAndDelChangeTheCurrentCarsParts) {
  Open();
  platform::Object& car = world.CreateObject("Uaz");
  auto& holder = car.AddComponent<PartHolder>();
  platform::Object& parts = world.CreateObject("Upgradable", &car.transform());
  world.CreateObject("turbo1", &parts.transform()).SetActive(false);  // parts not installed may be inactive
  world.CreateObject("exhaust2", &parts.transform());

  EXPECT_EQ(Reply("set turbo1"), kDone);
  EXPECT_EQ(Reply("del  exhaust2 "), kDone);
  EXPECT_EQ(Reply("set nitro"), kError);
  EXPECT_EQ(Reply("del nitro"), kError);
  // The exact list also shows that the two refused commands for "nitro" never reached the holder.
  EXPECT_EQ(holder.calls, (std::vector<std::string>{"install turbo1", "remove exhaust2"}));

  world.DestroyImmediate(car);
  EXPECT_EQ(Reply("set turbo1"), kError);
}

TEST_F(ConsoleTest, SceneCommandsLoadRestartAndQuit) {
  Open();
  EXPECT_EQ(Reply("load nowhere"), kError);
  EXPECT_EQ(world.sceneName(), "garage");

  Enter("load map");  // the console goes with the garage
  EXPECT_EQ(world.sceneName(), "map");

  Open("polygon");
  // The scene's name is the same after a restart, so an object that the builder does not make is
  // needed to show that the scene was really built again.
  world.CreateObject("left behind");
  Enter("restart");
  Frames(1);  // the new scene's console starts
  EXPECT_EQ(world.sceneName(), "polygon");
  EXPECT_EQ(world.Find("left behind"), nullptr);
  EXPECT_EQ(Lines().size(), 6u);  // a fresh console, with only its banner

  EXPECT_TRUE(Enter("exit").empty());
  // Leaving only raises a request in the world, which goes on existing and can still be asked.
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(ConsoleTest, TheCarAndColourCommandsActOnlyInTheGarage) {
  Open("polygon");
  // Outside the garage the reply is the same as for success, so the settings have to be checked as
  // well. The colour's text is not even judged there: "nonsense" is accepted, while in the garage
  // four digits or a letter beyond f are refused.
  EXPECT_EQ(Reply("setpcar Niva"), kDone);
  EXPECT_FALSE(world.settings().HasKey("CarName"));
  EXPECT_EQ(Reply("color nonsense"), kDone);

  // A garage hall whose object "garage" does not carry the hub yet is not the garage either.
  garage_hub = false;
  Open("garage");
  EXPECT_EQ(Reply("setpcar Niva"), kDone);
  EXPECT_FALSE(world.settings().HasKey("CarName"));
  EXPECT_EQ(Reply("color nonsense"), kDone);

  garage_hub = true;
  Open("garage");
  EXPECT_EQ(Reply("setpcar  Niva "), kDone);
  EXPECT_EQ(world.settings().GetString("CarName"), "Niva");
  EXPECT_EQ(Reply("color ff80C0"), kDone);
  EXPECT_EQ(Reply("color ff80"), kError);
  EXPECT_EQ(Reply("color ff80zz"), kError);
}

TEST_F(ConsoleTest, UpdateAppliesTheStoredGraphicsSettings) {
  Open();
  platform::NullRenderer renderer;
  InstallQualityLevel(world, renderer);
  auto& graphics = world.CreateObject("TalvynSettings").AddComponent<TalvynSettings>();
  EXPECT_EQ(Reply("fps 1"), "fps=1");
  EXPECT_EQ(Reply("quality 9"), "quality=6" + kRestartNote);
  EXPECT_FALSE(graphics.showFPS);
  EXPECT_EQ(Reply("update"), kDone);
  EXPECT_TRUE(graphics.showFPS);
  EXPECT_EQ(renderer.quality(), 6);
  // The renderer is local to this test and goes before the world, a member of the fixture, so the
  // object is destroyed while the renderer still exists.
  world.DestroyImmediate(*world.Find(kGraphicsObjectName));
}

TEST_F(ConsoleTest, HelpAcknowledgesAndOpensOnlyAWebPage) {
  Open();
  EXPECT_EQ(Reply("help"), kDone);
  // The check holds for no start at all as well as for several: whatever was started must be a
  // program with one argument, the build's English help page.
  for (const std::vector<std::string>& argv : started) {
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[1], world.build().web.console_help_english);
  }
}

}  // namespace
}  // namespace talvyn
