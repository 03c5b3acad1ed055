/*
 * Holds the constant table that ties each upgrade point's code to its two captions and its list of
 * part kinds. FindUpgradePoint searches it in order, and both T4 functions build their answers on
 * that search, each with its own fallback for an unknown code. The rows only refer to the kind
 * lists, which live as long as the program, while callers of the T4 functions receive copies.
 */
#include "garage/parts/upgrade_points.h"

#include <algorithm>

#include "core/helpers/t4.h"

namespace talvyn {

namespace {

using Kinds = std::string_view;

constexpr Kinds kEngine[] = {"block", "cams",    "lpack", "ecu",   "ecu2",        "valve",   "nozzles",  "fuel_pump",
                             "gbc",   "reflash", "rods",  "rods2", "injector",    "oilpump", "engine",   "flywheel",
                             "carb",  "carb1",   "carb2", "carb3", "intercooler", "bigbore", "fuelpump", "metanol"};
constexpr Kinds kWheel[] = {"wheels"};
constexpr Kinds kIntake[] = {"receiver", "intake", "turbo", "rrc", "snorkel", "intake2"};
constexpr Kinds kExhaust[] = {"muffler"};
constexpr Kinds kXenon[] = {"xenon"};
constexpr Kinds kGearbox[] = {"shifter", "shortgear"};
constexpr Kinds kSuspension[] = {"suspension"};
// A kind may belong to two points: "rule", "dash" and "speedo" are also in kStyling, so a change
// here does not take them off the styling point.
constexpr Kinds kLightening[] = {"lightbody", "rule", "dash", "speedo", "tacho", "boost_gauge", "l1", "l2", "l3"};
constexpr Kinds kBrakes[] = {"brakes"};
constexpr Kinds kManifold[] = {"manifold", "pauk"};
constexpr Kinds kStyling[] = {"p1",   "p2",     "p3",   "p4",       "p5",      "p6",       "p7",   "p8",
                              "p9",   "p10",    "p11",  "reshetka", "arki",    "bagajnik", "dash", "rule",
                              "navi", "speedo", "neon", "neon2",    "kenguru", "decal"};
constexpr Kinds kEmotor[] = {"emotor"};
constexpr Kinds kWires[] = {"wires"};
constexpr Kinds kBattery[] = {"battery"};

}  // namespace

// The size must match the rows. With fewer rows the rest would be filled with empty codes, and a
// search for an empty code would then find one; more rows do not compile. constinit has the table
// ready before any dynamic initialisation, so other globals may read it while they are being set
// up.
constinit const std::array<UpgradePointRow, 14> kUpgradePoints = {{
    {"Engine", "ENGINE", "ДВИГАТЕЛЬ", kEngine},
    {"Wheel", "WHEELS", "КОЛЕСА", kWheel},
    {"Intake", "INTAKE", "ВПУСК", kIntake},
    {"Exhaust", "EXHAUST", "ВЫХЛОП", kExhaust},
    {"Xenon", "LIGHT", "СВЕТ", kXenon},
    {"Gearbox", "GEARBOX", "КОРОБКА ПЕРЕДАЧ", kGearbox},
    {"Suspension", "SUSPENSION", "ПОДВЕСКА", kSuspension},
    {"Lightening", "LIGHTENING AND INTERIOR", "СНИЖЕНИЕ ВЕСА И САЛОН", kLightening},
    {"Brakes", "BRAKES", "ТОРМОЗА", kBrakes},
    {"Manifold", "MANIFOLD", "КОЛЛЕКТОР", kManifold},
    {"Styling", "STYLING", "СТАЙЛИНГ", kStyling},
    {"Emotor", "MOTOR", "МОТОР", kEmotor},
    {"Wires", "WIRES", "ПРОВОДА", kWires},
    {"Battery", "BATTERY", "БАТАРЕЯ", kBattery},
}};

// The comparison is exact, case included. The pointer leads into the constant table, so it stays
// valid and must not be freed.
const UpgradePointRow* FindUpgradePoint(std::string_view code) {
  auto found = std::find_if(kUpgradePoints.begin(), kUpgradePoints.end(),
                            [&](const UpgradePointRow& point) { return point.code == code; });
  return found == kUpgradePoints.end() ? nullptr : &*found;
}

std::string T4::GetUpgradePointCaption(std::string_view code) {
  const UpgradePointRow* point = FindUpgradePoint(code);
  return point ? LangStr(point->caption_eng, point->caption_rus) : std::string();
}

std::vector<std::string> T4::AutopartSubtypesFrom(std::string_view mainType) {
  const UpgradePointRow* point = FindUpgradePoint(mainType);
  // An unknown point gives a list of one empty string, not an empty list, so a caller's loop still
  // runs once. "Wheel" gives {"wheels"}, while "wheel" gives {""}.
  if (!point) return {std::string()};
  return {point->kinds.begin(), point->kinds.end()};
}

}  // namespace talvyn
