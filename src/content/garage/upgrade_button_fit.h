#pragma once
// Grows a part or wheel button of the upgrade screen to its text: the header wraps at the button's width and
// the button is as tall as the header or the picture, whichever is taller, plus the price row.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class LayoutElement;
class RectTransform;
class Text;
}  // namespace platform

namespace talvyn::content {

class UpgradeButtonFit : public platform::Component {
 public:
  void LateUpdate() override;

  platform::Handle<platform::Text> header;
  platform::Handle<platform::LayoutElement> element;  // on the button's root
  float headerScale = 1;                              // the header's local scale: its size tags are small
  float headerWidth = 0;                              // units, in the button
  float pictureSide = 0;                              // units
  float padding = 0;                                  // units, around the button's contents
  float priceRow = 0;                                 // units, under the header

 private:
  std::string fitted_;  // the header text the height was last fitted to
  bool done_ = false;
};

}  // namespace talvyn::content
