#pragma once
// The garage's speech bubble: it opens by growing in height, types its text one character at a time while its
// width follows the typed text, stays until told to go, and then fades out. Found on the object
// "HelpMessage"; the colour themes give it its colours.

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
class Text;
class TextLayout;
}  // namespace platform

namespace talvyn {

class HelpMessage : public platform::Component {
 public:
  enum class HelpMessageMode { ammHidden = 0, ammOpen = 1, ammTypeText = 2, ammStay = 3, ammDeactivate = 4 };
  static constexpr const char* kObjectName = "HelpMessage";

  platform::Text* label = nullptr;
  platform::Image* image = nullptr;
  float w = 260;  // bubble width while opening, from the scene
  float h = 30;   // bubble height when open
  std::string message;
  int allchars = 0;
  int visiblechars = 0;
  float StartMessageTime = 0;     // s, game clock
  float MessageShowingTime = -1;  // s since the show; -1 while hidden
  float lastCharPlusTime = 0;     // s, game clock
  platform::Color startImageColor = platform::kWhite;
  platform::Color startLabelColor = platform::kWhite;
  HelpMessageMode mode = HelpMessageMode::ammHidden;
  float startDeactivationTime = 0;  // s, game clock

  void Awake() override;
  void Update() override;

  void ShowMessage(const std::string& text);
  void Deactivate();
  void OnUpdatedImageColor(platform::Color color);
  void OnUpdatedLabelColor(platform::Color color);

  // The typed width of `text` in the label's font, size and style.
  float CalculateTextWidth(const platform::Text& text_label, const std::string& text) const;
  float CalculateLineHeight(const platform::Text& text_label) const;

 private:
  float now() const;
  const platform::TextLayout* Layout() const;
  void Open();
  void TypeText();
  void FadeOut();
  void ApplyColors();
  void SetSize(float width, float height);
};

}  // namespace talvyn
