#pragma once
// The paint screen as the garage hub drives it: sits beside KorTuning on the object "Tuning" and hands the
// hub's calls on to it.

#include <string>
#include <string_view>

#include "garage/hub/garage_links.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/scene/component.h"

namespace talvyn {

class TuningScreenLink : public platform::Component, public TuningScreen {
 public:
  void UpdatePlayerCar() override {
    if (KorTuning* t = tuning()) t->UpdatePlayerCar();
  }
  void SetGarageCommand(std::string_view command) override {
    if (KorTuning* t = tuning()) t->SetGarageCommand(command);
  }
  bool more() const override {
    const KorTuning* t = tuning();
    return t && t->more;
  }
  void HideNeedMore() override {
    if (KorTuning* t = tuning()) t->HideNeedMore();
  }
  void ShowSelPartStyles() override {
    if (KorTuning* t = tuning()) t->ShowSelPartStyles();
  }
  void ShowTuningLevel() override {
    if (KorTuning* t = tuning()) t->ShowTuningLevel();
  }
  void ShowCarColorToHSBSquare() override {
    if (KorTuning* t = tuning()) t->ShowCarColorToHSBSquare();
  }
  void ShaderParameter(const std::string& property) override {
    if (KorTuning* t = tuning()) t->ShaderParameter = property;
  }

 private:
  KorTuning* tuning() const { return GetComponent<KorTuning>(); }
};

}  // namespace talvyn
