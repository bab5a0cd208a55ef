// Constants shared by the stages: pi, angle conversions and the unit factors
// between the input units and the internal units of a run.
#pragma once

#include <numbers>

namespace tarvex {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterPi = kPi / 4;

// An angle of the input, in degrees, as the radians the analysis works in.
constexpr double fn_Radians(double degrees) { return degrees * kPi / 180.0; }

// An angle of the analysis, in radians, in degrees.
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr double fn_Degrees(double radians) { return radians * kDegreesPerRadian; }

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;   // psf -> psi
constexpr double kCubicInchesPerCubicFoot = 1728.0;    // pcf -> pci
constexpr double kPoundsPerKip = 1000.0;     // section tables of US problems are in kips
constexpr double kKipsPerPound = 1.0E-3;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMetresPerInch = double(0.0254f);  // single precision, widened

}  // namespace tarvex
