// Choosing a tyre type for a wheel.

#include <algorithm>

#include "vehicle/body/car_dynamics.h"
#include "vehicle/tyre/tire_parameters.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr int kIdealSlipTableSize = 20;  // entries of 0.5 kN: 0.5 … 10 kN

// Copies as much of `from` as the wheel's own array holds.
template <std::size_t N>
void CopyInto(std::array<float, N>& to, const std::vector<float>& from) {
  std::copy_n(from.begin(), std::min(N, from.size()), to.begin());
}

}  // namespace

void CarDynamics::LoadTiresData(Wheel& w, std::string_view tires) {
  const TireParameters::Set* set = TireParameters::Find(tires);
  tiresFound = set != nullptr;
  if (set) {
    CopyInto(w.a, set->a);
    CopyInto(w.b, set->b);
    if (!set->c.empty()) CopyInto(w.c, set->c);
  }
  w.CalculateIdealSlipRatioIdealSlipAngle(kIdealSlipTableSize);
}

}  // namespace talvyn
