#pragma once
// Coefficient sets of the tyre curves (the 1989 layout). Every wheel owns full-length copies.

#include <array>

namespace talvyn {

using TireCoefficientsA = std::array<float, 15>;  // lateral force
using TireCoefficientsB = std::array<float, 11>;  // longitudinal force
using TireCoefficientsC = std::array<float, 18>;  // aligning moment

// The set a new wheel starts with.
inline constexpr TireCoefficientsA kBaseA = {1.5f,   -40,      1600,   2600,  8.7f,   0.014f, -0.24f, 1.0f,
                                             -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
inline constexpr TireCoefficientsB kBaseB = {1.5f, -80, 1950, 23.3f, 390, 0.05f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
inline constexpr TireCoefficientsC kBaseC = {2.2f,  -3.9f,  -3.9f,  -1.26f,   -8.2f,  0.025f, 0,       0.044f, -0.58f,
                                             0.18f, 0.043f, 0.048f, -0.0035f, -0.18f, 0.14f,  -1.029f, 0.27f,  -1.1f};

}  // namespace talvyn
