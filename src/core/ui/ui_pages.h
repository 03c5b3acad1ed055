#pragma once
// Menu pages that wait off screen until shown, and a page that moves itself on screen once enabled.

#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

class UIPageHidden : public platform::Component {
 public:
  std::vector<platform::Object*> pages;

  void Awake() override;
  void Show(platform::Object& page, bool shown);
};

class UIPageAlignToScreen : public platform::Component {
 public:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float enabled_time_ = 0;  // s, game clock
  bool placed_ = true;
};

}  // namespace talvyn
