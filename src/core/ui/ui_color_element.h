#pragma once
// Gives the graphic on its object the theme colour of its kind, or grey for a disabled button.

#include "core/ui/ui_theme.h"
#include "platform/scene/component.h"

namespace talvyn {

class UIThemeManager;

class UIColorElement : public platform::Component {
 public:
  using uiType = UiColorKind;

  uiType UIType = uiType::uitPanel;
  bool isGray = false;
  bool HideWhenHasTransparency = false;  // an image whose theme colour is partly clear vanishes
  bool force_image_transparency = false;
  float transparency = 1;
  UIThemeManager* manager = nullptr;

  void Awake() override { FindManager(); }
  void Start() override;

  void UpdateColor();

 private:
  void FindManager();
  float ImageAlpha(const platform::Color& color) const;
};

}  // namespace talvyn
