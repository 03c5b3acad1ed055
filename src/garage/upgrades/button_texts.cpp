/*
 * Builds the rich-text strings that the part and wheel buttons show, choosing English or Russian
 * through T4. A part's text comes in two pieces, a header and a requirements block, which the
 * caller joins. Each required part becomes a line coloured by looking among the part's siblings
 * for an installed part of that name. The wheel line compares a radius with limits derived from
 * the car's default one. Nothing here keeps state or changes a part, so the texts must be built
 * again after an install or a removal.
 */
#include "garage/upgrades/button_texts.h"

#include <string>
#include <vector>

#include "core/helpers/t4.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

constexpr const char* kMet = "green";
constexpr const char* kUnmet = "red";
constexpr float kArchRoom = 1.05f;  // an arch is this much larger than the car's own wheel
constexpr float kSmallest = 1.07f;  // a wheel this much smaller than the arch still fits

std::string Colored(std::string_view color, std::string_view text) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string Red(std::string_view english, std::string_view russian) {
  return Colored(kUnmet, T4::LangStr(english, russian));
}

// The title is looked up with the car's parts when the holder has them, and by code alone
// otherwise.
std::string TitleOf(const Upgrade& upgrade, std::string_view code) {
  const platform::Transform* holder = upgrade.transform().parent();
  const Upgradable* parts = holder ? holder->object().GetComponent<Upgradable>() : nullptr;
  return parts ? T4::GetUpgradeTitle(code, *parts) : T4::GetUpgradeTitle(code);
}

std::string RequiredLine(const Upgrade& upgrade, std::string_view code) {
  return Colored(UpgradeColor(upgrade, code), TitleOf(upgrade, code)) + "\n";
}

// `require_one` decides how the list reads: any one entry will do, with "or" between entries, or
// all are needed. For codes A and B it gives A, or, B; the index test keeps an "or" from following
// the last entry.
std::string OneOfList(const Upgrade& upgrade) {
  std::string text = "\n";
  text += upgrade.require_one ? Red("To install, you need something from:", "Необходимо что-то одно из:")
                              : Red("Part reqired:", "Необходимо для установки:");
  text += "\n";
  const std::vector<std::string>& codes = upgrade.requireList;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    text += RequiredLine(upgrade, codes[i]);
    if (upgrade.require_one && i + 1 < codes.size()) text += Red("or", "или") + "\n";
  }
  return text;
}

std::string AllOfList(const Upgrade& upgrade) {
  std::string text = "\n";
  // The heading says "also" only when the other list is present, because RequirementsText puts
  // that list first.
  text += upgrade.requireList.empty() ? Red("Reqired:", "Обязательно для установки:")
                                      : Red("Also reqired:", "И обязательно для установки:");
  text += "\n";
  for (const std::string& code : upgrade.requireAll) text += RequiredLine(upgrade, code);
  return text;
}

}  // namespace

std::string UpgradeColor(const Upgrade& sibling, std::string_view upg) {
  const platform::Transform* holder = sibling.transform().parent();
  if (!holder) return kUnmet;
  for (const platform::Transform* child : holder->children()) {
    // The first child with this name settles the answer; later children of the same name are not
    // looked at.
    if (child->object().name() != upg) continue;
    const Upgrade* part = child->object().GetComponent<Upgrade>();
    // A child of the right name that carries no Upgrade counts as unmet.
    return part && part->installed ? kMet : kUnmet;
  }
  return kUnmet;
}

std::string PartHeaderText(const Upgrade& upgrade) {
  // The object's name doubles as the part's code, so renaming the object changes which title and
  // description are found.
  const std::string& code = upgrade.object().name();
  const std::string title =
      upgrade.custom_caption ? T4::LangStr(upgrade.cap_eng, upgrade.cap_rus) : T4::GetUpgradeTitle(code);
  std::string text = "<size=15>" + title + "</size> \n ";
  if (upgrade.custom_description) {
    text += "<size=11>" + T4::LangStr(upgrade.desc_eng, upgrade.desc_rus) + "</size> \n ";
  } else {
    text += "<size=11>" + T4::GetUpgradeDescription(code) + "</size>";
  }
  return text;
}

std::string RequirementsText(const Upgrade& upgrade) {
  std::string text;
  if (!upgrade.requireList.empty()) text += OneOfList(upgrade);
  if (!upgrade.requireAll.empty()) text += AllOfList(upgrade);
  return text;
}

// Both limits scale with the car's default radius. For a default of 0.30 the arch is 0.315 and the
// lower limit about 0.294, so 0.29 is too small, 0.30 fits and 0.32 is larger than the arches.
std::string WheelFitText(float radius, float default_wheel_radius) {
  const float arch = default_wheel_radius * kArchRoom;
  const float lower = arch / kSmallest;
  std::string text;
  const char* color = kUnmet;
  if (radius < lower) {
    text = T4::LangStr("The wheels are too small for this car", "Колеса слишком малы для этой машины");
  } else if (radius > lower && radius < arch) {
    text = T4::LangStr("Ok to setup", "Подходят");
    color = kMet;
  } else if (radius > arch) {
    text = T4::LangStr("The wheels are larger than the arches. May be installed on spacers",
                       "Колеса больше размера арок. Возможно , будут установлены на проставках");
  }
  return "<color=" + std::string(color) + "><size=10>" + text + "</size></color>";
}

}  // namespace talvyn
