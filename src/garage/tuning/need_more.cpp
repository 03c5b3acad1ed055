// The upgrade screen's "need more" window: it covers the part list and the markers while it offers something
// for stars. An account that the web backend made by itself closes it once its respect is set.

#include <utility>

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/tuning/kor_tuning.h"
#include "garage/upgrades/garage_upgrades.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_pass.h"

namespace talvyn {

namespace {

constexpr const char* kCanvas = "Canvas";
constexpr const char* kUpgradeScreen = "garageUpgrades";

}  // namespace

void KorTuning::LayOut() {
  if (platform::Object* canvas = world().Find(kCanvas)) platform::RunLayout(*canvas);
}

// Shared by both ShowNeedMore overloads; it leaves the price and the layout to them.
void KorTuning::OpenNeedMore(const std::string& text, std::shared_ptr<platform::Texture> picture, float aspect) {
  more = true;
  if (needMoreTxt) needMoreTxt->SetText(text);
  if (needMoreImage) {
    // The fitter is optional: without one the picture is still replaced, only `aspect` goes
    // unused.
    if (auto* fitter = needMoreImage->object().GetComponent<platform::AspectRatioFitter>()) {
      fitter->aspectRatio = aspect;
    }
    needMoreImage->texture = std::move(picture);
  }
  platform::SetActiveIfAny(upgradesList, false);
  platform::SetActiveIfAny(panelCarbon, false);
  platform::SetActiveIfAny(wndNeedMore, true);
}

// The price follows from the offered object's name, so renaming that object can change what is
// asked. This overload also calls HideEtShPanels, which the one with a given price does not.
void KorTuning::ShowNeedMore(platform::Object& offered, const std::string& text,
                             std::shared_ptr<platform::Texture> picture, float aspect) {
  if (auto* screen = world().Find<GarageUpgrades>(kUpgradeScreen)) {
    screen->HideUpgradePoints();
    screen->HideEtShPanels();
  }
  OpenNeedMore(text, std::move(picture), aspect);
  needMorePrice = T4::UpgradePriceStars(offered.name());
  // Layout comes last, once the text, picture and active flags have changed, so that it measures
  // the window as it will be shown.
  LayOut();
}

void KorTuning::ShowNeedMore(int price, const std::string& text, std::shared_ptr<platform::Texture> picture,
                             float aspect) {
  if (auto* screen = world().Find<GarageUpgrades>(kUpgradeScreen)) screen->HideUpgradePoints();
  OpenNeedMore(text, std::move(picture), aspect);
  needMorePrice = price;
  LayOut();
}

// Brings back the lists and markers hidden on opening. needMorePrice keeps the last offer's value
// until the next one replaces it.
void KorTuning::HideNeedMore() {
  more = false;
  if (auto* screen = world().Find<GarageUpgrades>(kUpgradeScreen)) screen->RestoreUpgradePoints();
  platform::SetActiveIfAny(upgradesList, true);
  platform::SetActiveIfAny(panelCarbon, true);
  platform::SetActiveIfAny(wndNeedMore, false);
  LayOut();
}

// Works in two stages: the new login is adopted and stored at once, then a routine sends the
// respect, and its callback refreshes the rating and closes the window.
void KorTuning::PCUserAdded() {
  if (!g || !g->online) return;
  GarageOnline::NewAccount added = g->online->AddedAccount();
  if (added.username.empty()) return;  // the backend has made none
  g->saved_username = added.username;
  g->saved_password = added.password;
  g->online->StoreLogin(added.username, added.password);
  // The password is moved out of `added` here, so the copies above must be made first. The
  // callback holds a handle, so nothing is called if the component is gone when the request ends.
  StartRoutine(
      g->online->SetUserRespect(added.id, std::move(added.password), pval, [self = platform::Handle<KorTuning>(*this)] {
        if (self) self->PCValToNUAdded();
      }));
}

void KorTuning::PCValToNUAdded() {
  if (g) g->stars.ShowMyRating();
  platform::SetActiveIfAny(wndNeedMore, false);
}

}  // namespace talvyn
