#pragma once
// The garage's paint page component, on the scene object "Tuning": it hears every garage menu command, picks
// the part kind to paint and the colour property to edit, applies paint styles, and shows the chosen kind's
// colours. It also draws the tuning-level bars of the car settings page and owns the upgrade screen's "need
// more" window.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "garage/paint/paint_kinds.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class Image;
class Material;
class MeshRenderer;
class ParticleSystem;
class RawImage;
class Slider;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {

class garage;
class Paint;
class UIThemeManager;

// How many of `bars` tuning bars a level lights: bar 0 always, one more per level, all of them from the last
// bar's level up (levels 10 and 11 of ten bars light all ten). `corners` further caps the level.
int LitTuningBars(int level, int corners, int bars);

class KorTuning : public platform::Component {
 public:
  static constexpr std::size_t kBars = 10;

  void Awake() override;
  void Start() override;

  // Every garage menu command comes here too; those that match none of the paint commands are ignored.
  void SetGarageCommand(std::string_view command);

  // --- Car settings page ---
  void ShowTuningLevel();

  // --- Need-more window ---
  void ShowNeedMore(platform::Object& part, const std::string& text, std::shared_ptr<platform::Texture> picture,
                    float aspect);
  void ShowNeedMore(int price, const std::string& text, std::shared_ptr<platform::Texture> picture, float aspect);
  void HideNeedMore();
  // The web backend made an account by itself: it becomes the garage's login, kept on the device, and gets
  // `pval` as its respect.
  void PCUserAdded();
  void PCValToNUAdded();
  void PCValToOldAdded() { PCValToNUAdded(); }

  // --- Paint page ---
  void ShowSelPartStyles();
  void ShowCarColorToHSBSquare();
  void ShowHue(float h);
  void ShowColorsToImages();
  void SetPaintStyleToPart(std::string_view material_name, PaintPartType kind);
  void UpdatePlayerCar();
  // Emitter i (when there is one) blows from the renderer's mesh.
  void SetSmokeRenderer(std::size_t i, platform::MeshRenderer& renderer);
  static void UpdateBtnColor(platform::Button* button, bool bright);

  // --- Colour pickers and sliders (tuning_colors.cpp): each applies to every paint of the kind and saves ---
  void SetAndSaveCarColor();
  void SetAndSaveColorsForAllpaintsInObject(platform::Object& object);
  platform::Hsb GetActivePartColor() const;
  void SetActivePartColor(const platform::Color& rgb);
  void SetHue(float h);
  void SetTransparency(float t);   // every head-lamp tint of the car
  void SetTransparency2(float t);  // every tail-lamp tint of the car
  void SetAlpha1(float t);         // reflection strength of the chosen kind
  void SetAlpha2(float t);         // specular strength of the chosen kind
  void LEDControllerClick();

  // --- State ---
  platform::Hsb color{0, 1, 1, 1};  // the colour being edited
  PaintPartType part = PaintPartType::ptBody;
  bool Color_panel_opened = false;
  std::string ShaderParameter = "_Color";
  bool more = false;
  int needMorePrice = 0;  // stars
  int pval = 0;           // the respect an account made by the backend starts with; set by the scene

  // --- Set on the scene object ---
  platform::Handle<garage> g;
  std::shared_ptr<platform::Material> backgroundMaterial;  // under the colour square, tinted with the pure hue
  platform::Handle<platform::Object> color_panel;
  platform::Handle<platform::Image> HueSquare, ColorSquare;  // markers of the hue bar and of the square
  platform::Handle<platform::Image> HSBImage, HueImage;
  platform::Handle<platform::Object> stylesBody, stylesGlass, stylesWindows, stylesRims, stylesChrome;
  platform::Handle<platform::Slider> tr_slider, tr_slider2, tr_sliderSpecular, tr_sliderReflection;
  platform::Handle<platform::Button> btnBody, btnRims, btnWindows, btnShade, btnShade2, btnChrome, btnNeon;
  platform::Handle<platform::Text> needMoreTxt;
  platform::Handle<platform::RawImage> needMoreImage;
  platform::Handle<platform::Object> wndNeedMore, upgradesList, panelCarbon;
  std::vector<platform::Handle<platform::ParticleSystem>> paint_smokes;
  std::array<platform::Handle<platform::Image>, kBars> imRates;
  std::array<platform::Color, kBars> imRatesColors{};
  std::vector<float> level_corner;
  platform::Handle<UIThemeManager> themeManager;
  platform::Handle<platform::Text> lbInstalled;
  platform::Handle<platform::Image> imgMainColor, imgReflectionColor, imgSpecColor, imgShift1, imgShift2, imgShift3;

 private:
  platform::Object* Car() const;
  std::vector<Paint*> PaintsOfPart() const;
  void SelectPart(std::string_view label);
  void ApplyStyle(std::string_view material_name);
  void OpenNeedMore(const std::string& text, std::shared_ptr<platform::Texture> picture, float aspect);
  void LayOut();
  void SetAlphaOf(PaintPartType kind, std::string_view property, float alpha);
  void ShowPickerMarkers();
};

}  // namespace talvyn
