#pragma once
// The coefficient sets of the tyre families, front and rear, and the tyre type names that pick them.

#include <string_view>
#include <vector>

namespace talvyn {

struct TireParameters {
  static const std::vector<float> aCompetitionFront, aCompetitionRear, bCompetitionFront, bCompetitionRear,
      cCompetitionFront, cCompetitionRear;
  static const std::vector<float> aSuperSportFront, aSuperSportRear, bSuperSportFront, bSuperSportRear,
      cSuperSportFront, cSuperSportRear;
  static const std::vector<float> aSportFront, aSportRear, bSportFront, bSportRear, cSportFront, cSportRear;
  static const std::vector<float> aTouringFront, aTouringRear, bTouringFront, bTouringRear, cTouringFront, cTouringRear;
  static const std::vector<float> aOffRoadFront, aOffRoadRear, bOffRoadFront, bOffRoadRear, cOffRoadFront, cOffRoadRear;
  static const std::vector<float> aTruckFront, aTruckRear, bTruckFront, bTruckRear, cTruckFront, cTruckRear;

  struct Set {
    const std::vector<float>& a;
    const std::vector<float>& b;
    const std::vector<float>& c;  // empty: the wheel keeps its aligning coefficients
  };
  // The set of a tyre type by its name ("competition_front" … "truck_rear"); null for an unknown name.
  static const Set* Find(std::string_view tires);
};

}  // namespace talvyn
