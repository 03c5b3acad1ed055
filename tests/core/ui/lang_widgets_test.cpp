/*
 * Tests the widgets that depend on the stored language, from labels and dropdowns to language
 * buttons, and the first-run page that stores steering and time of day. Tests set the language in
 * the plain store, build widgets by hand, fill their public fields and run a frame before reading
 * what is shown. Button tests bind the handler to onClick and tap the object, so the click path is
 * covered as well. Order matters: fields have to be filled before the frame in which the widget
 * reads them.
 */
#include "core/ui/lang_widgets.h"

#include <gtest/gtest.h>

#include "core/ui/first_run_buttons.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/bound_call.h"
#include "platform/ui/widgets/dropdown.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

class LangWidgetsTest : public UiGameTest {
 protected:
  // Builds the parts a dropdown needs: an image, a caption label as its child, the options and a
  // starting choice. The choice is set without notifying, so it does not count as one made by the
  // player.
  platform::Dropdown& MakeDropdown(const std::string& name, std::vector<std::string> options, int value) {
    platform::Object& object = MakeUi(name, nullptr, {100, 400}, {300, 40});
    object.AddComponent<platform::Image>();
    platform::Dropdown& dropdown = object.AddComponent<platform::Dropdown>();
    dropdown.captionText = &MakeUi("caption", &object).AddComponent<platform::Text>();
    dropdown.AddOptions(options);
    dropdown.SetValueWithoutNotify(value);
    return dropdown;
  }
  void SetLang(const char* lang) { plainSettings().SetString("Lang", lang); }
};

TEST_F(LangWidgetsTest, ALabelShowsItsLanguagesTextWithLineBreaksAndKeepsTheSceneTextForAnyOther) {
  struct Case {
    const char* lang;
    const char* shown;
  };
  // The same on the interface and in the world.
  for (bool in_world : {false, true}) {
    // The two characters "/n" in a label's field stand for a line break, so "First/nsecond" shows
    // as two lines. With "DE" neither field applies, and the scene's single line stays.
    for (const Case& c : {Case{"EN", "First\nsecond"}, Case{"RU", "Первая\nвторая"}, Case{"DE", "scene text"}}) {
      SCOPED_TRACE(std::string(c.lang) + (in_world ? " in the world" : " on the interface"));
      SetLang(c.lang);
      platform::Object& object = MakeUi("label");
      platform::Text* text = in_world ? nullptr : &object.AddComponent<platform::Text>();
      platform::TextMesh* mesh = in_world ? &object.AddComponent<platform::TextMesh>() : nullptr;
      if (text) text->SetText("scene text");
      if (mesh) mesh->SetText("scene text");
      // The label is added while its fields are still empty and filled just after, so its text has
      // to come from the frame below and not from the moment it was added.
      LangLabel& label = object.AddComponent<LangLabel>();
      label.EN = "First/nsecond";
      label.RU = "Первая/nвторая";
      Frame();
      EXPECT_EQ(text ? text->text() : mesh->text(), c.shown);
      if (mesh) {
        EXPECT_EQ(mesh->lineCount(), c.lang == std::string("DE") ? 1 : 2);
      }
      // Removed so that the next round starts without an earlier label of the same name.
      world.DestroyImmediate(object);
    }
  }
}

TEST_F(LangWidgetsTest, DropdownsTakeTheItemsOfTheLanguageAndKeepTheirChoice) {
  SetLang("RU");
  platform::Dropdown& popup = MakeDropdown("popup", {"a", "b", "c"}, 2);
  LangPopup& lang_popup = popup.object().AddComponent<LangPopup>();
  lang_popup.itemsEN = {"Sprint", "Circuit", "Drift"};
  lang_popup.itemsRU = {"Спринт", "Круг", "Дрифт"};

  // The stored 1 differs from the dropdown's starting value 0, so the result shows that the
  // setting wins.
  settings().SetInt("RaceKind", 1);
  platform::Dropdown& race = MakeDropdown("race", {"a", "b", "c"}, 0);
  race.object().SetActive(false);  // as in a scene: enabled once its fields are set
  DropDownRaceKind& race_kind = race.object().AddComponent<DropDownRaceKind>();
  race_kind.KeyName = "RaceKind";
  race_kind.itemsEN = lang_popup.itemsEN;
  race_kind.itemsRU = lang_popup.itemsRU;
  race.object().SetActive(true);

  Frame();
  SetLang("DE");  // a language other than "EN" names the options in Russian
  platform::Dropdown& captions = MakeDropdown("captions", {"a", "b"}, 1);
  DropDownLang& lang_captions = captions.object().AddComponent<DropDownLang>();
  lang_captions.enCaptions = {"Day", "Night"};
  lang_captions.ruCaptions = {"День", "Ночь"};
  Frame();

  EXPECT_EQ(popup.options.size(), 3u);
  // Replacing the items must not reset the choice: 2 still selects the third item, now "Дрифт".
  // The caption has to be refreshed too, or it would go on showing the old text.
  EXPECT_EQ(popup.value(), 2);
  EXPECT_EQ(popup.captionText->text(), "Дрифт");
  EXPECT_EQ(race.value(), 1);
  EXPECT_EQ(race.captionText->text(), "Круг");
  EXPECT_EQ(captions.captionText->text(), "Ночь");
}

TEST_F(LangWidgetsTest, TheLanguageButtonStoresItsLanguageAndReloadsTheGarageAtOnce) {
  world.resources().AddScene("garage", [](platform::World&) {});
  SetLang("EN");
  platform::Button& button = MakeButton("russian", nullptr, {500, 300});
  LangButton& lang = button.object().AddComponent<LangButton>();
  lang.lang = "RU";
  button.onClick.AddListener(platform::BindCall(lang, &LangButton::OnClick));
  platform::Object& only_russian = MakeUi("vk");
  // Meant for "RU" while the language is "EN", so its object has to be switched off by the frame
  // below.
  only_russian.AddComponent<BtnFromLang>().usedLang = "RU";
  Frame();
  EXPECT_FALSE(only_russian.activeSelf());

  ASSERT_TRUE(Tap(button.object()));
  EXPECT_EQ(plainSettings().GetString("Lang"), "RU");
  // The test runs no frame of its own after the tap, so the garage must already be loaded here.
  EXPECT_EQ(world.sceneName(), "garage");
  // The language belongs in the plain store, where T4 reads it. A copy under the same key in the
  // other store would have no effect.
  EXPECT_FALSE(settings().HasKey("Lang"));
}

// The first-run page: steering, then the time of day, then the follow-up panel of the language.
TEST_F(LangWidgetsTest, FirstRunChoicesAreStoredAndTheFollowUpPanelOfTheLanguageReplacesTheTimePanel) {
  SetLang("RU");
  platform::Object& en_panel = MakeUi("en");
  platform::Object& ru_panel = MakeUi("ru");
  platform::Object& time_panel = MakeUi("time");
  platform::Object& options_panel = MakeUi("options");
  // The Russian panel starts hidden and the English one shown, the opposite of the expected end
  // state, so both have to be switched.
  ru_panel.SetActive(false);

  platform::Button& gyro = MakeButton("gyro", nullptr, {100, 100});
  BtnControl& control = gyro.object().AddComponent<BtnControl>();
  control.useGyro = true;
  gyro.onClick.AddListener(platform::BindCall(control, &BtnControl::OnClick));
  platform::Button& evening = MakeButton("evening", nullptr, {300, 100});
  BtnTime& time = evening.object().AddComponent<BtnTime>();
  time.time = 21.5f;
  // The cast selects the FirstRunPanels part that both buttons inherit, so the assignment fills
  // the three panels and leaves useGyro and time as set above.
  for (FirstRunPanels* panels : {static_cast<FirstRunPanels*>(&control), static_cast<FirstRunPanels*>(&time)}) {
    *panels = {&en_panel, &ru_panel, &time_panel};
  }
  evening.onClick.AddListener(platform::BindCall(time, &BtnTime::OnClick));
  Frame();

  ASSERT_TRUE(Tap(gyro.object()));
  EXPECT_TRUE(settings().GetBool("UseGyro"));
  // Shown explicitly, so that finding it hidden later is the work of the evening button and not of
  // the steering button.
  time_panel.SetActive(true);
  ASSERT_TRUE(Tap(evening.object()));
  // The time of day goes to the plain store, whereas the steering choice above went to the other
  // one. Reading either from the wrong store would find no key.
  EXPECT_FLOAT_EQ(plainSettings().GetFloat("DayTime"), 21.5f);
  EXPECT_FALSE(settings().HasKey("DayTime"));
  EXPECT_FALSE(en_panel.activeSelf());
  EXPECT_TRUE(ru_panel.activeSelf());
  EXPECT_FALSE(time_panel.activeSelf());

  BtnTimeSelMode& to_options = MakeUi("to options").AddComponent<BtnTimeSelMode>();
  to_options.showOptions = true;
  to_options.EnPanel = &en_panel;
  to_options.RuPanel = &ru_panel;
  to_options.OptionsPanel = &options_panel;
  // The handler is called directly, without a tap. With showOptions set, the options replace the
  // language's panel; with it cleared, the second call brings back the Russian panel because the
  // language is "RU".
  to_options.OnClick();
  EXPECT_FALSE(ru_panel.activeSelf());
  EXPECT_TRUE(options_panel.activeSelf());
  to_options.showOptions = false;
  to_options.OnClick();
  EXPECT_TRUE(ru_panel.activeSelf());
  EXPECT_FALSE(options_panel.activeSelf());
}

}  // namespace
}  // namespace talvyn::testing
