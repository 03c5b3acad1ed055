#pragma once
// A one-line (or multi-line) text box. A click gives it focus; while focused it takes typed text and
// editing keys, and the game's keys wait. Text is edited by characters, never by bytes.

#include <functional>
#include <string>

#include "platform/ui/callback_list.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/character_filter.h"
#include "platform/ui/widgets/selectable.h"

namespace platform {

class InputField : public Selectable, public PointerClickHandler, public TextInputReceiver {
 public:
  enum class ContentType {
    kStandard,
    kIntegerNumber,
    kDecimalNumber,
    kAlphanumeric,
    kName,
    kEmailAddress,
    kPassword,
    kPin,
  };
  enum class InputType { kStandard, kPassword };
  enum class LineType { kSingleLine, kMultiLineSubmit, kMultiLineNewline };

  CallbackList<const std::string&> onValueChanged;
  CallbackList<const std::string&> onEndEdit;  // focus lost, submitted or not
  CallbackList<const std::string&> onSubmit;
  // Sees each typed character with the text and the character position it goes to; returns the character
  // to insert, or 0 to reject it.
  std::function<char32_t(const std::u32string& text, std::size_t position, char32_t c)> onValidateInput;
  Handle<Text> textComponent;   // shows the text, masked for passwords, and the caret
  Handle<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;       // characters; 0: no limit
  LineType lineType = LineType::kSingleLine;
  char32_t asteriskChar = U'*';
  bool readOnly = false;
  float caretBlinkRate = 0.85f;  // blinks per second

  void Start() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  // Filtered and cut to the limit like typed text.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  ContentType contentType() const { return content_type_; }
  void SetContentType(ContentType type);
  CharacterValidation characterValidation() const { return validation_; }
  void SetCharacterValidation(CharacterValidation validation) { validation_ = validation; }
  InputType inputType() const { return input_type_; }
  void SetInputType(InputType type);

  bool isFocused() const { return focused_; }
  // The unscaled game clock when it took focus or was last edited; the caret blinks from then, lit first.
  double blinkStart() const { return blink_start_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Characters before the caret.
  std::size_t caretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t position);
  // What the text component shows: the text, or one mask character per character.
  std::string DisplayedText() const;

  void OnPointerClick(const PointerEventData& event) override;
  void OnDeselect() override;
  bool hasTextFocus() const override { return focused_ && isActiveAndEnabled(); }
  void OnTextInput(std::string_view utf8) override;
  void OnEditKey(EditKey key) override;

 private:
  // Inserts at the caret what the filter and the limit let through; false when nothing was.
  bool Insert(std::u32string_view typed);
  void Changed(bool notify);
  void ShowText();
  void End();

  std::string text_;
  std::u32string characters_;  // the text decoded, for editing
  std::size_t caret_ = 0;
  ContentType content_type_ = ContentType::kStandard;
  CharacterValidation validation_ = CharacterValidation::kNone;
  InputType input_type_ = InputType::kStandard;
  bool focused_ = false;
  double blink_start_ = 0;  // s
};

}  // namespace platform
