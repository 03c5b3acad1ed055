/*
 * Drives an input field as a player would: text and edit keys are fed to the event system, a frame
 * runs so that the focused field takes them, and the stored text, the shown text and the callbacks
 * are checked. The fixture keeps the reported changes in order.
 */
#include "platform/ui/widgets/input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixed_width_text_layout.h"
#include "platform/text/utf8.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    Object& object = MakeImage("field", {100, 100}, {300, 40}).object();
    field = &object.AddComponent<InputField>();
    shown = &MakeRect("shown", {0, 0}, {300, 40}, &object).object().AddComponent<Text>();
    field->textComponent = shown;
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
  }
  void Type(std::string text) {
    // A field that already has focus is not activated again, so a second Type goes in where the
    // keys left the caret.
    if (!field->isFocused()) field->ActivateInputField();
    events().FeedText(std::move(text));
    Frame();
  }
  // Each key gets a frame of its own, so its effect can be checked before the next one.
  void Key(EditKey key) {
    events().FeedKey(key);
    Frame();
  }

  // Both point at components owned by objects in the world.
  InputField* field = nullptr;
  Text* shown = nullptr;
  std::vector<std::string> changes;
};

// A limit of 0 means no limit; kept is the text the field should hold after typing.
struct FilterCase {
  InputField::ContentType type;
  int limit;
  std::string typed;
  std::string kept;
};

// GoogleTest finds this by name and uses it to describe a failing case.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << '"' << c.typed << "\" limit " << c.limit; }

class InputFieldFilter : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFieldFilter, KeepsOnlyWhatTheContentTypeAndLimitAllow) {
  // The type and the limit are set before typing, since the filter works on characters as they
  // come in.
  field->SetContentType(GetParam().type);
  field->characterLimit = GetParam().limit;
  Type(GetParam().typed);
  EXPECT_EQ(field->text(), GetParam().kept);
  EXPECT_TRUE(IsValidUtf8(field->text()));
}

using Type = InputField::ContentType;
// A minus stays only in front, so "-12a-3.5" loses the letter, the second minus and the dot. A
// decimal keeps its first dot, a name one space of two, an address one @ and one dot of a pair.
// The "c" literal stands apart because the \x01 escape would otherwise swallow it as a hex digit.
// In the last case the first \xD0 has no second byte and becomes one replacement character, and
// \xD0\x96 is "Ж", so three characters just fit the limit.
INSTANTIATE_TEST_SUITE_P(
    Types, InputFieldFilter,
    ::testing::Values(FilterCase{Type::kIntegerNumber, 0, "-12a-3.5", "-1235"},
                      FilterCase{Type::kDecimalNumber, 0, "3.1.4-", "3.14"},
                      FilterCase{Type::kAlphanumeric, 0, "Ника_2007!", "Ника2007"},
                      FilterCase{Type::kName, 0, "Иван  Petrov1", "Иван Petrov"},
                      FilterCase{Type::kEmailAddress, 0, "me@@mail..ru", "me@mail.ru"},
                      FilterCase{Type::kPin, 4, "12345", "1234"},
                      // The limit counts characters: five Cyrillic letters are ten bytes, none split.
                      FilterCase{Type::kStandard, 5, "Привет мир", "Приве"},
                      FilterCase{Type::kStandard, 0,
                                 "a\tb\x01"
                                 "c",
                                 "abc"},
                      // A broken byte comes in as the replacement character, never as half a letter.
                      FilterCase{Type::kStandard, 3, "\xD0\xD0\x96ж", "\xEF\xBF\xBDЖж"}));

TEST_F(InputFieldTest, EditsWholeCharactersAroundTheCaret) {
  Type("Ёжик");
  Key(EditKey::kLeft);
  Key(EditKey::kBackspace);  // removes "и", both of its bytes
  EXPECT_EQ(field->text(), "Ёжк");
  // Counted in characters: two letters lie before the caret, though they take four bytes.
  EXPECT_EQ(field->caretPosition(), 2u);
  Type("ё");
  Key(EditKey::kHome);
  Key(EditKey::kDelete);
  EXPECT_EQ(field->text(), "жёк");
  // One entry for each edit; the Left and Home keys moved the caret and reported nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"Ёжик", "Ёжк", "Ёжёк", "жёк"}));
  EXPECT_EQ(shown->text(), "жёк");
}

TEST_F(InputFieldTest, TheCaretBlinksAtItsCharacterWhileTheFieldHasFocus) {
  ui().SetTextLayout(std::make_shared<FixedWidthTextLayout>());
  shown->settings.fontSize = 10;
  Frame();
  auto caret_quads = [&] {
    std::vector<UiQuad> quads;
    const std::vector<DrawList> lists = ui().BuildDrawLists();
    for (const UiQuad& quad : lists[0].quads) {
      // Glyphs carry the "font" texture and the field's box starts at y 100, so what is left is
      // the caret.
      if (quad.texture.empty() && quad.position[0].y > 100) quads.push_back(quad);  // not the field's box
    }
    return quads;
  };
  EXPECT_TRUE(caret_quads().empty());
  Type("abc");
  Key(EditKey::kLeft);
  std::vector<UiQuad> lit = caret_quads();
  ASSERT_EQ(lit.size(), 1u);
  // The field's left edge is 100 and two cells of 10 lead to 120, with the caret 2 wide around it.
  // The top line hangs from 140, so it starts at 130.
  EXPECT_EQ(lit[0].position[0], glm::vec2(119, 130));  // two cells in, on the top line
  EXPECT_EQ(lit[0].position[2], glm::vec2(121, 140));

  // 0.85 blinks a second: dark from 0.59 s after the last key to 1.18 s, then lit again.
  for (int frame = 0; frame < 40; ++frame) Frame();
  EXPECT_TRUE(caret_quads().empty());
  // At 60 frames a second the first 40 frames end at 0.67 s, in the dark span, and these 35 bring
  // it to 1.25 s, in the lit one.
  for (int frame = 0; frame < 35; ++frame) Frame();
  EXPECT_EQ(caret_quads().size(), 1u);
  // The caret was lit just now, so its absence comes from the lost focus and not from the blink.
  field->DeactivateInputField();
  EXPECT_TRUE(caret_quads().empty());
}

TEST_F(InputFieldTest, APasswordShowsOneMaskPerCharacterAndKeepsTheText) {
  field->SetContentType(InputField::ContentType::kPassword);
  Type("пароль1");
  EXPECT_EQ(field->text(), "пароль1");
  // Seven characters give seven masks, although the six Cyrillic letters take two bytes each.
  EXPECT_EQ(shown->text(), "*******");
  // Shown plainly again on request.
  field->SetInputType(InputField::InputType::kStandard);
  EXPECT_EQ(shown->text(), "пароль1");
}

TEST_F(InputFieldTest, AValidatorRejectsWithZeroOrReplacesCharacters) {
  // The return type is spelled out because 0 and a char32_t would not deduce to one type.
  field->onValidateInput = [](const std::u32string&, std::size_t, char32_t c) -> char32_t {
    if (c == U'<' || c == U'>') return 0;
    return c == U'ё' ? U'е' : c;
  };
  Type("<b>ёлка</b>");
  EXPECT_EQ(field->text(), "bелка/b");
}

TEST_F(InputFieldTest, WhileFocusedItTakesTheKeysAndLosesThemWhenThePlayerTapsElsewhere) {
  std::vector<std::string> ended, submitted;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  field->onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
  Frame();
  EXPECT_FALSE(events().keyboardCaptured());
  // Must not turn up later: the field holds just "hi" once it has been focused and typed into.
  events().FeedText("lost");  // no field has focus: nothing takes it
  ASSERT_TRUE(driver.Tap(field->object()));
  Frame();
  EXPECT_TRUE(events().keyboardCaptured());
  events().FeedText("hi");
  Frame();
  EXPECT_EQ(field->text(), "hi");

  // Well outside the field, which covers x 100 to 400 and y 100 to 140.
  driver.PressAt({800, 600});
  driver.Release();
  Frame();
  EXPECT_FALSE(events().keyboardCaptured());
  EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));

  // Typing focuses the field again, and the new character joins the text kept from before.
  Type("!");
  Key(EditKey::kSubmit);
  EXPECT_EQ(submitted, (std::vector<std::string>{"hi!"}));
  EXPECT_FALSE(events().keyboardCaptured());
  // Submitting ends the edit as well, which adds the second entry.
  EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace ui_test
