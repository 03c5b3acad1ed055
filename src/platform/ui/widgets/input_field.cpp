/*
 * Edits a text as decoded characters with a caret index, and derives the UTF-8 copy and the shown
 * text from them after each edit. Typed text and SetText both pass through Insert, which applies
 * limit, filter and the validation callback, then through Changed, which brings the derived state
 * up to date before notifying. Focus starts in ActivateInputField, and each way of losing it goes
 * through End, which runs onEndEdit. Keys and typed text are ignored without focus.
 */
#include "platform/ui/widgets/input_field.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/text/utf8.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/input_caret.h"

namespace platform {
namespace {

struct ContentRule {
  CharacterValidation validation;
  InputField::InputType input;
};

ContentRule RuleFor(InputField::ContentType type) {
  using Type = InputField::ContentType;
  using Input = InputField::InputType;
  switch (type) {
    case Type::kIntegerNumber:
      return {CharacterValidation::kInteger, Input::kStandard};
    case Type::kDecimalNumber:
      return {CharacterValidation::kDecimal, Input::kStandard};
    case Type::kAlphanumeric:
      return {CharacterValidation::kAlphanumeric, Input::kStandard};
    case Type::kName:
      return {CharacterValidation::kName, Input::kStandard};
    case Type::kEmailAddress:
      return {CharacterValidation::kEmailAddress, Input::kStandard};
    case Type::kPassword:
      return {CharacterValidation::kNone, Input::kPassword};
    case Type::kPin:
      return {CharacterValidation::kInteger, Input::kPassword};
    case Type::kStandard:
      break;
  }
  return {CharacterValidation::kNone, Input::kStandard};
}

}  // namespace

void InputField::Start() {
  Selectable::Start();
  // A caret already on the text's object is kept, so there is one per text. Its colour is copied
  // once here and does not follow later changes of the text's colour.
  if (Text* shown = textComponent.get(); shown && !shown->GetComponent<InputCaret>()) {
    InputCaret& caret = shown->object().AddComponent<InputCaret>();
    caret.color = shown->color;
    caret.Attach(*this, *shown);
  }
  ShowText();
}

void InputField::OnDisable() {
  if (focused_) End();
  Selectable::OnDisable();
}

// Sets filter and masking together, replacing what SetCharacterValidation or SetInputType chose
// before. Text already in the field is not filtered again; only the way it is shown is refreshed.
void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  const ContentRule rule = RuleFor(type);
  validation_ = rule.validation;
  input_type_ = rule.input;
  ShowText();
}

void InputField::SetInputType(InputType type) {
  input_type_ = type;
  ShowText();
}

void InputField::SetText(std::string_view text) {
  // A copy, since the call below overwrites text_. Comparing afterwards means that listeners hear
  // of the filtered result, and only when it differs.
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  characters_.clear();
  caret_ = 0;
  // Insert works at the caret, which was set to 0 above and ends up behind the last character
  // taken.
  Insert(DecodeUtf8(text));
  Changed(false);
}

bool InputField::Insert(std::u32string_view typed) {
  bool inserted = false;
  for (char32_t c : typed) {
    // A full field ends the loop, while a refused character is merely skipped: "a1b2" in an
    // integer field gives "12".
    if (characterLimit > 0 && characters_.size() >= static_cast<std::size_t>(characterLimit)) break;
    // The filter refuses all control characters, so a line break is let past it here. The limit
    // and onValidateInput still apply.
    if (c == U'\n' && lineType == LineType::kMultiLineNewline) {
      // A line break is a character of its own in a multi-line field.
    } else if (!AcceptsCharacter(validation_, characters_, caret_, c)) {
      continue;
    }
    // Runs after the filter, and its result is not filtered again, so it may put in a character
    // the filter would refuse.
    if (onValidateInput) c = onValidateInput(characters_, caret_, c);
    if (c == 0) continue;
    characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(caret_), c);
    ++caret_;
    inserted = true;
  }
  return inserted;
}

void InputField::Changed(bool notify) {
  text_ = EncodeUtf8(characters_);
  // The caret must stay within 0 to the character count, as Insert and the erasing keys index with
  // it.
  caret_ = std::min(caret_, characters_.size());
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::DisplayedText() const {
  if (input_type_ != InputType::kPassword) return text_;
  // Masking by characters, not bytes, keeps the caret index valid for the shown text too: "né" is
  // three bytes but gives two mask characters.
  return EncodeUtf8(std::u32string(characters_.size(), asteriskChar));
}

void InputField::ShowText() {
  if (Text* shown = textComponent.get()) shown->SetText(DisplayedText());
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(characters_.empty());
}

void InputField::SetCaretPosition(std::size_t position) { caret_ = std::min(position, characters_.size()); }

void InputField::ActivateInputField() {
  // A disabled or non-interactable field refuses focus silently.
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  blink_start_ = world().time().unscaledTime;
  caret_ = characters_.size();
  UiSystem::Of(world()).events().SetSelected(&object());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  End();
  EventSystem& events = UiSystem::Of(world()).events();
  // The field's focus has already ended here, so an OnDeselect caused by clearing the selection
  // does not run onEndEdit twice. The check leaves alone a selection that an onEndEdit listener
  // moved elsewhere.
  if (events.selected() == &object()) events.SetSelected(nullptr);
}

void InputField::End() {
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
  // A click on a field that already has focus leaves the caret where it is; activating again would
  // send it to the end.
  if (!focused_) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  if (focused_) End();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (readOnly || !focused_) return;
  // Restarting the blink keeps the caret lit while the player types.
  blink_start_ = world().time().unscaledTime;
  std::u32string typed = DecodeUtf8(utf8);
  if (lineType == LineType::kSingleLine) std::erase(typed, U'\n');
  if (Insert(typed)) Changed(true);
}

void InputField::OnEditKey(EditKey key) {
  if (!focused_) return;
  blink_start_ = world().time().unscaledTime;
  const bool editable = !readOnly;
  switch (key) {
    case EditKey::kBackspace:
      if (editable && caret_ > 0) {
        // The caret steps back first, then the character now behind it goes: with the caret at 3
        // in "abcd", "c" is removed and the caret ends at 2.
        characters_.erase(--caret_, 1);
        Changed(true);
      }
      break;
    case EditKey::kDelete:
      if (editable && caret_ < characters_.size()) {
        characters_.erase(caret_, 1);
        Changed(true);
      }
      break;
    case EditKey::kLeft:
      // Moving needs no Changed, since the text stays the same, and it works in a read-only field
      // too. The test keeps the unsigned index from wrapping below 0.
      caret_ = caret_ > 0 ? caret_ - 1 : 0;
      break;
    case EditKey::kRight:
      caret_ = std::min(caret_ + 1, characters_.size());
      break;
    case EditKey::kHome:
      caret_ = 0;
      break;
    case EditKey::kEnd:
      caret_ = characters_.size();
      break;
    case EditKey::kSubmit:
      if (lineType == LineType::kMultiLineNewline) {
        if (editable && Insert(U"\n")) Changed(true);
        break;
      }
      // Listeners of onSubmit run before focus ends, so onSubmit comes ahead of onEndEdit.
      onSubmit.Invoke(text_);
      DeactivateInputField();
      break;
    case EditKey::kCancel:
      DeactivateInputField();
      break;
  }
}

}  // namespace platform
