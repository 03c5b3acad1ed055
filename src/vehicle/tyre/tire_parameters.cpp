/*
 * Builds the tyre families' coefficient vectors at program start and looks them up by type name.
 * Most are a shared base set with a few entries replaced; the sport family is written out in full.
 * Find returns a set of references to these vectors, which CarDynamics::LoadTiresData copies into
 * the wheel's own arrays. Vectors are initialised from top to bottom, so one that copies another
 * must stay below it.
 */
#include "vehicle/tyre/tire_parameters.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "vehicle/tyre/tyre_coefficients.h"

namespace talvyn {

namespace {

using Changes = std::initializer_list<std::pair<int, float>>;

// A base set with some entries changed.
template <std::size_t N>
std::vector<float> Changed(const std::array<float, N>& base, Changes changes) {
  std::vector<float> set(base.begin(), base.end());
  // Indices count from 0 and are not checked, so each must be below the base's length. If an index
  // is listed twice, the later value wins.
  for (auto [index, value] : changes) set[static_cast<std::size_t>(index)] = value;
  return set;
}

}  // namespace

using T = TireParameters;

// Entry 1 becomes 0 and entry 10 becomes -0.15; the rest stay as in the base.
const std::vector<float> T::aCompetitionFront = Changed(kBaseA, {{1, 0}, {10, -0.15f}});
const std::vector<float> T::aCompetitionRear = Changed(kBaseA, {{1, 0}, {2, 1800}});
const std::vector<float> T::bCompetitionFront = Changed(kBaseB, {{1, -10}});
const std::vector<float> T::bCompetitionRear = Changed(kBaseB, {{1, -12}, {2, 1700}, {4, 370}, {5, 0.1f}});
// No changes still gives a full copy of the base, which overwrites the wheel's coefficients. That
// differs from the empty vectors further down, which leave them alone.
const std::vector<float> T::cCompetitionFront = Changed(kBaseC, {});
const std::vector<float> T::cCompetitionRear = Changed(kBaseC, {{1, -4.1f}, {3, -1.36f}, {4, -8.1f}});

// The a and b sets of this family differ from the competition ones in entry 1 alone, front and
// rear.
const std::vector<float> T::aSuperSportFront = Changed(kBaseA, {{1, -20}, {10, -0.15f}});
const std::vector<float> T::aSuperSportRear = Changed(kBaseA, {{1, -27}, {2, 1800}});
const std::vector<float> T::bSuperSportFront = Changed(kBaseB, {{1, -40}});
const std::vector<float> T::bSuperSportRear = Changed(kBaseB, {{1, -55}, {2, 1700}, {4, 370}, {5, 0.1f}});
const std::vector<float> T::cSuperSportFront = {};
const std::vector<float> T::cSuperSportRear = {};

// All fifteen entries are spelled out, so an edit to the base set does not reach this family.
const std::vector<float> T::aSportFront = {1.4f, 0,         1800,     2600, 8.726f, 0, -0.359f, 1.0f,
                                           0,    -0.00611f, -0.0322f, 0,    0,      0, 0};
// A separate copy made at start-up: front and rear are equal until one of them is given its own
// values.
const std::vector<float> T::aSportRear = T::aSportFront;
// Two entries longer than a wheel's set: only the first eleven are copied.
const std::vector<float> T::bSportFront = {1.65f, 0, 1690, 0, 229, 0, 0, 0, -1.0f, 0, 0, 0, 0};
const std::vector<float> T::bSportRear = T::bSportFront;
const std::vector<float> T::cSportFront = {};
const std::vector<float> T::cSportRear = {};

// Six entries replaced, the most of any set built from the base.
const std::vector<float> T::aTouringFront =
    Changed(kBaseA, {{0, 1.55f}, {1, -27}, {2, 1750}, {3, 1900}, {4, 7.2f}, {10, -0.15f}});
const std::vector<float> T::aTouringRear = T::aTouringFront;
const std::vector<float> T::bTouringFront = Changed(kBaseB, {{0, 1.65f}, {1, -55}, {2, 1800}, {4, 410}, {5, 0.075f}});
const std::vector<float> T::bTouringRear = T::bTouringFront;
const std::vector<float> T::cTouringFront = {};
const std::vector<float> T::cTouringRear = {};

const std::vector<float> T::aOffRoadFront = Changed(kBaseA, {{0, 1.4f}, {1, 0}, {2, 1800}});
const std::vector<float> T::aOffRoadRear = T::aOffRoadFront;
const std::vector<float> T::bOffRoadFront = Changed(kBaseB, {{1, 0}, {2, 1700}, {4, 370}, {5, 0.1f}});
const std::vector<float> T::bOffRoadRear = T::bOffRoadFront;
const std::vector<float> T::cOffRoadFront = {};
const std::vector<float> T::cOffRoadRear = {};

// The truck a and b sets match the off-road ones except for entry 2: 2000 against 1800 here, and
// 2300 against 1700 in b.
const std::vector<float> T::aTruckFront = Changed(kBaseA, {{0, 1.4f}, {1, 0}, {2, 2000}});
const std::vector<float> T::aTruckRear = T::aTruckFront;
const std::vector<float> T::bTruckFront = Changed(kBaseB, {{1, 0}, {2, 2300}, {4, 370}, {5, 0.1f}});
const std::vector<float> T::bTruckRear = T::bTruckFront;
const std::vector<float> T::cTruckFront = {};
const std::vector<float> T::cTruckRear = {};

// Matches the whole name, case included, so "sport_front" does not pick "supersport_front". On
// null, LoadTiresData leaves the wheel's coefficients as they were, clears tiresFound and still
// recomputes the ideal slip.
const TireParameters::Set* TireParameters::Find(std::string_view tires) {
  struct Named {
    std::string_view name;
    // Holds references, not copies, so the table built on the first call costs little and the
    // vectors must outlive it. A call from another file's static initialiser could come before
    // they are filled.
    Set set;
  };
  // In the order of the tyre types; the first match wins.
  static const std::array<Named, 12> kSets = {{
      {"competition_front", {aCompetitionFront, bCompetitionFront, cCompetitionFront}},
      {"competition_rear", {aCompetitionRear, bCompetitionRear, cCompetitionRear}},
      {"supersport_front", {aSuperSportFront, bSuperSportFront, cSuperSportFront}},
      {"supersport_rear", {aSuperSportRear, bSuperSportRear, cSuperSportRear}},
      {"sport_front", {aSportFront, bSportFront, cSportFront}},
      {"sport_rear", {aSportRear, bSportRear, cSportRear}},
      {"touring_front", {aTouringFront, bTouringFront, cTouringFront}},
      {"touring_rear", {aTouringRear, bTouringRear, cTouringRear}},
      {"offroad_front", {aOffRoadFront, bOffRoadFront, cOffRoadFront}},
      {"offroad_rear", {aOffRoadRear, bOffRoadRear, cOffRoadRear}},
      {"truck_front", {aTruckFront, bTruckFront, cTruckFront}},
      {"truck_rear", {aTruckRear, bTruckRear, cTruckRear}},
  }};
  for (const Named& named : kSets) {
    // Points into the static table: it stays valid until the program ends, and the caller must not
    // free it.
    if (named.name == tires) return &named.set;
  }
  return nullptr;
}

}  // namespace talvyn
