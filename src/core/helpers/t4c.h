#pragma once
// More shared helpers: the build version that online play compares, the highway scene of a route point, the
// plant templates, the control mode of a touch element, the size limit on player-written rich text and the
// replies of the backend's user-name check.

#include <array>
#include <string>
#include <string_view>

#include "core/helpers/control_element_type.h"

namespace talvyn {

class T4C {
 public:
  T4C() = delete;

  // The two modes a touch element can belong to, and the game's own.
  enum class ceTypeToControl : int { cttGame = 0, cttCar = 1, cttMan = 2 };

  // The plant templates that scene plants are baked from, in their numbering (plants.cpp).
  static const std::array<std::string_view, 36> plants;

  // --- Version (version.cpp) ---

  // The build version times 100 ("1.62" is 162), as rooms and the backend compare it.
  static int Version();
  // The same for any version text; 0, with an error logged, for one that is no decimal number.
  static int VersionNumber(std::string_view version_text);

  // --- Route points (route_points.cpp) ---

  // The highway scene that a route point of the route map leads to; "way1" for an unknown point.
  static std::string WayFromPoint(std::string_view route_point);

  // --- Plants (plants.cpp) ---

  // The plant's place in `plants`, or -1.
  static int GetPlantNumber(std::string_view template_name);

  // --- Control modes and menu scenes (control_modes.cpp) ---

  // The camera and chat elements belong to whichever mode is active, getting in and the on-foot area to
  // cttMan, every other element to cttCar.
  static ceTypeToControl ControlElementIsFor(ceType kind, ceTypeToControl active);
  // The scene is the garage or the factory mission menu.
  static bool IsGarageOrFactoryNow();

  // --- Player texts (player_texts.cpp) ---

  // The first rich-text size tag ("size=" in any case, up to the next ">") rewritten with its number capped at
  // 16; a tag whose digits read as no int (none, or too many) becomes 16. Later tags stay.
  static std::string HtmlTagFontSizeLimit(std::string_view text);
  // The decimal digits of the text, in order.
  static std::string GetDigitalPartOf(std::string_view text);
  static bool isDigitalChar(std::string_view character);
  // The message for a reply of the user-name check: empty is the network down, "1" a name taken, any other "".
  static std::string SetUsernameResultFrom01(std::string_view reply);
};

}  // namespace talvyn
