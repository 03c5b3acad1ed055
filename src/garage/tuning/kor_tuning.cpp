/*
 * Routes the garage menu commands that concern painting. SetGarageCommand runs the first matching
 * row of a table, which toggles the colour panel, chooses the shader property to edit, selects a
 * part or applies a style. The choices stay in `part` and ShaderParameter for later steps, so a
 * style lands on the part selected last.
 */
#include "garage/tuning/kor_tuning.h"

#include <functional>

#include "garage/hub/garage.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"

namespace talvyn {

namespace {

enum class Match { kExact, kContains };

struct CommandRow {
  std::string_view text;
  Match match;
  std::function<void(KorTuning&, std::string_view command)> run;
};

std::function<void(KorTuning&, std::string_view)> EditProperty(std::string_view property) {
  // The function keeps only a view, so the text of `property` must outlive it; the table passes
  // string literals, which do.
  return [property](KorTuning& tuning, std::string_view) {
    tuning.ShaderParameter = std::string(property);
    tuning.ShowCarColorToHSBSquare();
  };
}

// Both offsets count from the start of the command: "csmRims" leaves "Rims".
constexpr std::size_t kLabelStart = 3;  // "csm" + the part label
constexpr std::size_t kStyleStart = 7;  // "Shader:" + the material name
constexpr int kSpraySounds = 2;         // "spray1" and "spray2"

struct PartLabel {
  std::string_view label;
  PaintPartType part;
};
constexpr PartLabel kPartLabels[] = {
    {"Rims", PaintPartType::ptRims},   {"Windows", PaintPartType::ptWindows}, {"Chrome", PaintPartType::ptChrome},
    {"Shade", PaintPartType::ptShade}, {"Shade2", PaintPartType::ptShade2},   {"Neon", PaintPartType::ptNeon},
    {"Racer", PaintPartType::ptRacer},
};

}  // namespace

void KorTuning::Awake() {
  for (std::size_t i = 0; i < kBars; ++i) {
    if (imRates[i]) imRatesColors[i] = imRates[i]->color;
  }
}

void KorTuning::Start() {
  if (!g) {
    if (auto* hub = world().Find<garage>("garage")) g = *hub;
  }
}

void KorTuning::SetGarageCommand(std::string_view command) {
  static const CommandRow kCommands[] = {
      {"Switch color panel", Match::kExact,
       [](KorTuning& t, std::string_view) {
         t.Color_panel_opened = !t.Color_panel_opened;
         if (t.color_panel) t.color_panel->SetActive(t.Color_panel_opened);
       }},
      {"ColorOption1", Match::kExact, EditProperty("_Color")},
      {"ColorOption2", Match::kExact, EditProperty("_SpecColor")},
      {"ColorOption3", Match::kExact, EditProperty("_Reflection")},
      {"ColorOption4", Match::kExact, EditProperty("_HighlightColor")},
      {"ColorOption5", Match::kExact, EditProperty("_HighlightColor2")},
      {"ColorOption6", Match::kExact, EditProperty("_HighlightColor3")},
      {"csm", Match::kContains,
       [](KorTuning& t, std::string_view c) { t.SelectPart(c.size() > kLabelStart ? c.substr(kLabelStart) : ""); }},
      {"Shader:", Match::kContains,
       [](KorTuning& t, std::string_view c) { t.ApplyStyle(c.size() > kStyleStart ? c.substr(kStyleStart) : ""); }},
  };
  // Order matters, since the first match ends the search: a command holding both "csm" and
  // "Shader:" selects a part.
  for (const CommandRow& row : kCommands) {
    const bool applies = row.match == Match::kExact ? command == row.text : command.find(row.text) != std::string::npos;
    if (!applies) continue;
    row.run(*this, command);
    return;
  }
}

void KorTuning::SelectPart(std::string_view label) {
  // Body is the fallback: an empty or unlisted label, "Body" included, selects it.
  part = PaintPartType::ptBody;
  for (const PartLabel& row : kPartLabels) {
    if (row.label == label) part = row.part;
  }
  ShowSelPartStyles();
  ShowCarColorToHSBSquare();
}

void KorTuning::ApplyStyle(std::string_view material_name) {
  SetPaintStyleToPart(material_name, part);
  ShowCarColorToHSBSquare();
  // The upper end is exclusive, so 3 is passed to draw 1 or 2.
  const int n = world().random().Range(1, kSpraySounds + 1);
  if (auto* spray = world().Find<platform::AudioSource>("spray" + std::to_string(n))) spray->Play();
  // Must precede Play: it switches the emitters off, then binds, colours and re-enables those that
  // have a freshly painted mesh.
  UpdatePlayerCar();
  for (const auto& smoke : paint_smokes) {
    if (smoke) smoke->Play();
  }
  // ShowCarColorToHSBSquare refreshes only sliders and markers, so the swatches need their own
  // call.
  ShowColorsToImages();
}

}  // namespace talvyn
